/*
 * Draws a single sprite repeatedly as a row of dots, picking the frame for each dot just before
 * drawing it. The row hangs from its own transform, so it follows the parent given to that
 * transform.
 */
#include "engine/gui/pages/page_dots.h"

#include "engine/graphics/hot_spot.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/render/texture.h"

ZCPageDots::ZCPageDots() : sprite(new ZOR::G_SPRITE()) {}

ZCPageDots::ZCPageDots(const std::string& texturePath) : sprite(new ZOR::G_SPRITE(texturePath)) {}

ZCPageDots::~ZCPageDots() = default;

void ZCPageDots::SetTexture(const std::string& path) { sprite->SetTexturePath(path); }

void ZCPageDots::LoadTexture() {
    sprite->LoadTexture();
    if (sprite->HasTexture()) sprite->SetWidth(static_cast<float>(sprite->texture->GetWidth() / 2));
    sprite->SetHotSpot(HS_ML);
}

void ZCPageDots::ReleaseTexture() { sprite->ReleaseTexture(); }

void ZCPageDots::SetCurrent(int32_t index) {
    // Compared in 64 bits because index is signed and count is not. With count 0 no index passes.
    if (index < 0 || static_cast<int64_t>(index) >= static_cast<int64_t>(count)) return;
    current = index;
}

float ZCPageDots::GetDotWidth() const { return sprite->GetWidth(); }

void ZCPageDots::Draw() {
    if (count < 2) return;
    ZS_TRANSFORM global;
    transform.GetGlobal(global);
    const float w = sprite->GetWidth();
    // count / 2 is a whole number: 4 dots of width 10 span -20 to 20 around the position, 5 dots
    // span -20 to 30.
    const float x0 = global.position.x - w * static_cast<float>(count / 2);
    for (uint32_t i = 0; i < count; ++i) {
        sprite->SetGridFrame(2, 1, static_cast<int64_t>(i) == current ? 0 : 1);
        sprite->DrawAt(x0 + w * static_cast<float>(i), global.position.y, 0.0f, 1.0f);
    }
}
