#pragma once

#include <cstdint>

#include "engine/gui/bots/bot.h"

namespace ZOR {
class G_ANIMATION;
}

// Plays a frame animation once its start delay has passed and ends when the
// animation stops playing; a looping animation keeps the bot running.
class ZCBot_Animation : public ZCBot {
public:
    // The animation is not owned.
    ZCBot_Animation(ZOR::G_ANIMATION* animation, float delay);

    // Plays the animation from its start, with no start delay of its own.
    void OnStart() override;
    // Advances the animation; RESULT_FINISHED once it no longer plays.
    int32_t Tick(float delta) override;
    // Stopping changes nothing: the animation runs on.
    void Finish() override {}

    ZOR::G_ANIMATION* animation = nullptr;
};
