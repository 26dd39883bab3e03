#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/vector2.h"

// Input for the scripted runs of the probe, pushed into SDL's event queue so
// that it reaches the game through the program's own message pump and input
// layer, as a person's would. Points are in the game's 1024 x 768 design
// space and mapped to the window (letterboxed on a desktop-sized full
// screen). Each queued event goes out at one frame's end, so the pump hands
// it to the game before the next frame's update.
class gcSyntheticInput {
public:
    // A move to the point, then a left press, then the release: three frames.
    void Click(const ZS_VECTOR2& point);
    void Move(const ZS_VECTOR2& point);
    // Letters and digits, each a key down then up, a frame apart; capitals
    // are typed with shift held.
    void Type(const std::string& text);

    // Pushes the next queued event; once a frame.
    void Pump();
    bool IsIdle() const { return frames_.empty(); }

private:
    std::deque<std::function<void()>> frames_;
};
