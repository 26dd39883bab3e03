/*
 * Drives a frame animation from the bot's ticks, letting the animation itself decide when the bot
 * is over.
 */
#include "engine/gui/bots/bot_animation.h"

#include "engine/core/result_codes.h"
#include "engine/graphics/animation.h"

ZCBot_Animation::ZCBot_Animation(ZOR::G_ANIMATION* played, float delay) : ZCBot(delay), animation(played) {}

void ZCBot_Animation::OnStart() {
    if (animation != nullptr) animation->Play(0.0f);
}

int32_t ZCBot_Animation::Tick(float) {
    if (animation == nullptr) return ZOR::RESULT_FINISHED;
    animation->Update();
    // Asked after the update, so the tick in which the animation stops also ends the bot.
    return animation->IsPlaying() ? 0 : ZOR::RESULT_FINISHED;
}
