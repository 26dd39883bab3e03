/*
 * Fades a mesh between two packed colours. The start colour and the signed channel differences are
 * captured once, and each step computes the colour afresh from them. When the time is used up, or
 * on a stop, Finish writes the exact target and fires the record.
 */
#include "engine/gui/bots/tween_color.h"

#include "engine/core/result_codes.h"
#include "engine/graphics/mesh.h"
#include "engine/platform/app/frame_clock.h"

namespace ZOR {

namespace {

// Channel i of an ARGB word: 0 alpha, 1 red, 2 green, 3 blue.
int32_t Channel(uint32_t argb, int i) { return static_cast<int32_t>((argb >> (24 - 8 * i)) & 0xFFu); }

}  // namespace

ZC_BOT_COLOR::ZC_BOT_COLOR(ZC_MESH* tinted, uint32_t targetColor, float tweenTime, float startDelay)
    : ZC_TWEEN_BOT("bot_color", startDelay), mesh(tinted), target(targetColor), timeLeft(tweenTime), time(tweenTime) {
    // Done here and not in the base constructor, where a virtual call would not reach this class's
    // CaptureStart.
    if (!(delay > 0.0f)) CaptureStart();
}

void ZC_BOT_COLOR::CaptureStart() {
    // Without a mesh the differences all become 0, and the bot still runs its time and fires its
    // record.
    start = mesh != nullptr ? mesh->GetVertexColor(0) : target;
    for (int i = 0; i < 4; ++i) difference[i] = Channel(target, i) - Channel(start, i);
}

int32_t ZC_BOT_COLOR::Step() {
    // timeLeft starts equal to time, so a time of 0 goes straight to Finish and is never divided
    // by.
    if (timeLeft > 0.0f) {
        uint32_t color = 0;
        for (int i = 0; i < 4; ++i) {
            // Truncated towards zero, as the channels pass from start to target.
            const auto part = static_cast<int32_t>(static_cast<float>(difference[i]) * elapsed / time);
            // A channel going from 200 to 100 has difference -100; halfway, part is -50 and the
            // channel 150.
            color |= (static_cast<uint32_t>(part + Channel(start, i)) & 0xFFu) << (24 - 8 * i);
        }
        if (mesh != nullptr) mesh->SetColor(color);
        elapsed += gFrameDelta;
        timeLeft -= gFrameDelta;
        return 0;
    }
    Finish();
    return RESULT_FINISHED;
}

void ZC_BOT_COLOR::Finish() {
    // Set before the record is invoked, so a MSG_STOP sent from the receiver cannot finish the bot
    // twice.
    finished = true;
    timeLeft = 0.0f;
    if (mesh != nullptr) mesh->SetColor(target);
    ZCDelegate::Invoke(&finishRecord, 0);
}

}  // namespace ZOR
