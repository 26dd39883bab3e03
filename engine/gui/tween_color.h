#pragma once

#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/core/delegate.h"

namespace ZOR {

class ZC_MESH;

// Tweens a mesh's colour, channel by channel, to a target after a start
// delay; window transitions fade with it. The colour is read from the
// mesh's first vertex and written to all of them.
class ZC_BOT_COLOR : public ZC_BASE {
public:
    // The mesh is not owned and must outlive the bot or be stopped first.
    // With no delay the start colour is read at once.
    ZC_BOT_COLOR(ZC_MESH* mesh, uint32_t target, float time, float delay);

    // MSG_TICK, MSG_SET_CALLBACK (the finish record), MSG_STOP (jump to the target).
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    ZC_MESH* mesh = nullptr;
    uint32_t target = 0;
    uint32_t start = 0;
    int32_t difference[4] = {};  // alpha, red, green, blue: target - start
    float delay = 0.0f;
    float elapsed = 0.0f;
    float timeLeft = 0.0f;
    float time = 0.0f;
    ZCDelegate finishRecord;
    bool finished = false;  // later ticks answer RESULT_FINISHED and touch nothing

private:
    int32_t OnTick();
    void CaptureStart();
    void Finish();
};

}  // namespace ZOR
