#pragma once

#include <cstdint>

#include "engine/core/transform.h"
#include "engine/core/vector3.h"
#include "engine/gui/bots/tween_bot.h"

namespace ZOR {

// Moves a transform's position (x, y and z) to a point, after a start delay,
// either in a given time or, for time 0, at a speed. The first tick after the
// delay shows the start position; the point is reached one tick after the
// elapsed time passes the time.
class ZC_BOT_MOVE : public ZC_TWEEN_BOT {
public:
    // The transform is not owned and must outlive the bot or be stopped
    // first. Time 0 means distance / speed, or 1 second when speed is 0 too.
    // MSG_STOP jumps to the end.
    ZC_BOT_MOVE(ZS_TRANSFORM* transform, float time, float speed, float x, float y, float z, float delay);

    ZS_TRANSFORM* transform = nullptr;  // dropped when the bot finishes
    ZS_VECTOR3 start;
    ZS_VECTOR3 target;
    float elapsed = 0.0f;
    float time = 0.0f;

private:
    void CaptureStart() override;
    int32_t Step() override;
    void Finish() override;
};

}  // namespace ZOR
