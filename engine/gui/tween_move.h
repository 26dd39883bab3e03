#pragma once

#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/core/delegate.h"
#include "engine/core/transform.h"
#include "engine/core/vector3.h"

namespace ZOR {

// Moves a transform's position (x, y and z) to a point, after a start delay,
// either in a given time or, for time 0, at a speed. The first tick after the
// delay shows the start position; the point is reached one tick after the
// elapsed time passes the time.
class ZC_BOT_MOVE : public ZC_BASE {
public:
    // The transform is not owned and must outlive the bot or be stopped
    // first. Time 0 means distance / speed, or 1 second when speed is 0 too.
    ZC_BOT_MOVE(ZS_TRANSFORM* transform, float time, float speed, float x, float y, float z, float delay);

    // MSG_TICK, MSG_SET_CALLBACK (the finish record), MSG_STOP (jump to the end).
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    ZS_TRANSFORM* transform = nullptr;  // dropped when the bot finishes
    ZS_VECTOR3 start;
    ZS_VECTOR3 target;
    float delay = 0.0f;
    float elapsed = 0.0f;
    float time = 0.0f;
    ZCDelegate finishRecord;
    bool finished = false;  // later ticks answer RESULT_FINISHED and touch nothing

private:
    int32_t OnTick();
    void CaptureStart();
    void Finish();
};

}  // namespace ZOR
