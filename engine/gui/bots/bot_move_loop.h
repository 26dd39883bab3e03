#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "engine/gui/bots/bot.h"
#include "engine/gui/bots/bot_move.h"

// Moves a transform back and forth between two points for ever: legs of
// ZCBot_Move in the own list, with a pause between legs. The finish callback
// is called at the end of every leg; the loop ends only when stopped.
//
// A leg made when another ends joins the own list after that list's update,
// not within it: the frame in which a leg arrives was spent moving, so the
// pause between legs counts from the next frame.
class ZCBot_MoveLoop : public ZCBot {
public:
    ZCBot_MoveLoop(ZS_TRANSFORM* transform, const ZS_VECTOR3& begin, const ZS_VECTOR3& end, float legTime,
                   float delay, float legDelay);

    // The first leg, begin to end, without a pause.
    void OnStart() override;
    // Puts the next leg in place; RESULT_FINISHED once no leg is left (after
    // a stop).
    int32_t Tick(float delta) override;
    // Drops the legs: the loop ends on its next tick.
    void Finish() override;

    ZS_VECTOR3 begin;
    ZS_VECTOR3 end;
    float legTime = 0.0f;
    float legDelay = 0.0f;
    ZS_VECTOR3 currentTarget;
    ZS_TRANSFORM* transform = nullptr;

private:
    static void OnLegEnd(intptr_t loop);
    ZCBot_Move* MakeLeg(const ZS_VECTOR3& from, float delay);

    std::unique_ptr<ZCBot_Move> nextLeg_;
};
