#pragma once

#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/core/delegate.h"
#include "engine/core/transform.h"

namespace ZOR {

// Tweens a whole transform (pivot, rotation, scale, position) towards the
// global values another transform had at construction, after a start delay.
// The start state is taken from the target when the delay is over (at once
// for no delay), and the start record is invoked then.
class ZC_BOT_TRANSFORM : public ZC_BASE {
public:
    // The target is not owned and must outlive the bot or be stopped first.
    ZC_BOT_TRANSFORM(ZS_TRANSFORM* target, const ZS_TRANSFORM& end, float time, float delay);

    // MSG_TICK, MSG_SET_CALLBACK (the finish record), MSG_STOP (jump to the end).
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    void SetFinishCallback(const ZCDelegate& record);
    // Invoked at once when the bot has already started (no delay).
    void SetStartCallback(const ZCDelegate& record);

    ZS_TRANSFORM* target = nullptr;  // dropped when the bot finishes
    ZS_TRANSFORM start;
    ZS_TRANSFORM end;
    float delay = 0.0f;
    float elapsed = 0.0f;
    float time = 0.0f;
    ZCDelegate startRecord;
    ZCDelegate finishRecord;
    bool finished = false;  // later ticks answer RESULT_FINISHED and touch nothing

private:
    int32_t OnTick();
    void CaptureStart();
    void Finish();
};

}  // namespace ZOR
