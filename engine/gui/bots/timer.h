#pragma once

#include <cstdint>

#include "engine/core/base_object.h"

// A one-shot timer in an object list: once the frame time it has counted
// reaches its delay it calls its function and answers RESULT_FINISHED, so the
// list deletes it. Bots use one as their start delay.
class ZCTimer : public ZOR::ZC_BASE {
public:
    using Function = void (*)(intptr_t user);

    ZCTimer(float delay, intptr_t user, Function fn);

    // MSG_TICK counts the frame time; MSG_STOP makes the next tick fire.
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    float delay = 0.0f;
    float elapsed = 0.0f;
    bool active = true;
    intptr_t user = 0;
    Function fn = nullptr;

private:
    int32_t OnTick();
};
