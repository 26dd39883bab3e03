#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "engine/core/transform.h"
#include "engine/gui/bots/tween_bot.h"

namespace ZOR {

// Tweens a whole transform (pivot, rotation, scale, position) towards the
// global values another transform had at construction, after a start delay.
// The start state is taken from the target when the delay is over (at once
// for no delay), and the start record is invoked then.
class ZC_BOT_TRANSFORM : public ZC_TWEEN_BOT {
public:
    // The target is not owned and must outlive the bot or be stopped first.
    // MSG_STOP jumps to the end.
    ZC_BOT_TRANSFORM(ZS_TRANSFORM* target, const ZS_TRANSFORM& end, float time, float delay);

    void SetFinishCallback(const ZCDelegate& record);
    // Invoked at once when the bot has already started (no delay).
    void SetStartCallback(const ZCDelegate& record);

    ZS_TRANSFORM* target = nullptr;  // dropped when the bot finishes
    ZS_TRANSFORM start;
    ZS_TRANSFORM end;
    float elapsed = 0.0f;
    float time = 0.0f;
    ZCDelegate startRecord;

private:
    void CaptureStart() override;
    int32_t Step() override;
    void Finish() override;
};

}  // namespace ZOR
