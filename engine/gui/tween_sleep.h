#pragma once

#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/core/delegate.h"

namespace ZOR {

// Waits for a time, then writes a value into an int (when there is one) and
// invokes its finish record. Windows end their transitions with one.
class ZC_BOT_SLEEP : public ZC_BASE {
public:
    // The target may be null; the record, when given, is copied.
    ZC_BOT_SLEEP(int32_t* target, const ZCDelegate* finish, float time, int32_t value);

    // MSG_TICK, MSG_SET_CALLBACK (the finish record), MSG_STOP (fire now).
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    int32_t* target = nullptr;
    int32_t value = 0;
    float timeLeft = 0.0f;
    ZCDelegate finishRecord;
    bool finished = false;  // later ticks answer RESULT_FINISHED and touch nothing

private:
    int32_t OnTick();
    void Fire();
};

}  // namespace ZOR
