#pragma once

#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/core/delegate.h"

namespace ZOR {

// What the tween bots that end by invoking a finish record share: the kind
// name and priority of every tween bot, the finish record (set by
// MSG_SET_CALLBACK), the start delay counted down tick by tick, and the done
// flag that keeps a finished bot from firing its record or touching its
// target again.
class ZC_TWEEN_BOT : public ZC_BASE {
public:
    // MSG_TICK: RESULT_FINISHED once finished; while the delay runs, 0 (the
    // tick that ends it captures the start); otherwise the kind's step.
    // MSG_SET_CALLBACK: a copy of the record passed as data. MSG_STOP: the
    // kind's jump to the end, once. Anything else answers 0.
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) final;

    float delay = 0.0f;
    ZCDelegate finishRecord;
    bool finished = false;

protected:
    ZC_TWEEN_BOT(const char* kindName, float startDelay);

    // Reads the start state from the target; a kind's constructor calls it
    // itself when there is no delay.
    virtual void CaptureStart() {}
    // One tick after the delay, while not finished.
    virtual int32_t Step() = 0;
    // MSG_STOP: straight to the end state, finishing the bot.
    virtual void Finish() = 0;
};

}  // namespace ZOR
