#pragma once

#include <cstdint>

#include "engine/gui/bots/tween_bot.h"

namespace ZOR {

class ZC_MESH;

// Tweens a mesh's colour, channel by channel, to a target after a start
// delay; window transitions fade with it. The colour is read from the
// mesh's first vertex and written to all of them.
class ZC_BOT_COLOR : public ZC_TWEEN_BOT {
public:
    // The mesh is not owned and must outlive the bot or be stopped first.
    // With no delay the start colour is read at once.
    // MSG_STOP jumps to the target.
    ZC_BOT_COLOR(ZC_MESH* mesh, uint32_t target, float time, float delay);

    ZC_MESH* mesh = nullptr;
    uint32_t target = 0;
    uint32_t start = 0;
    int32_t difference[4] = {};  // alpha, red, green, blue: target - start
    float elapsed = 0.0f;
    float timeLeft = 0.0f;
    float time = 0.0f;

private:
    void CaptureStart() override;
    int32_t Step() override;
    void Finish() override;
};

}  // namespace ZOR
