#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "engine/gui/bots/tween_bot.h"

namespace ZOR {

// Waits for a time, then writes a value into an int (when there is one) and
// invokes its finish record. Windows end their transitions with one.
class ZC_BOT_SLEEP : public ZC_TWEEN_BOT {
public:
    // The target may be null; the record, when given, is copied.
    // MSG_STOP fires at once.
    ZC_BOT_SLEEP(int32_t* target, const ZCDelegate* finish, float time, int32_t value);

    int32_t* target = nullptr;
    int32_t value = 0;
    float timeLeft = 0.0f;

private:
    int32_t Step() override;
    void Finish() override;
};

}  // namespace ZOR
