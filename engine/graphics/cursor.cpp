/*
 * Shows a sprite in place of the pointer. Load turns a description name into an image path and
 * keeps one sprite for it; the texture is loaded and released by separate calls, and Draw reads
 * the input's mouse position anew each time.
 */
#include "engine/graphics/cursor.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/graphics/hot_spot.h"
#include "engine/platform/app/input.h"

bool gCursor::Load(const std::string& name) {
    pugi::xml_document* description = gResourceManager ? gResourceManager->GetXml(name.c_str()) : nullptr;
    if (!description) return false;
    const std::string path = description->document_element().child("file").child_value();
    if (sprite) {
        // A later Load keeps the same sprite object, so pointers to it stay valid.
        sprite->SetTexturePath(path);
    } else {
        sprite = std::make_unique<ZOR::G_SPRITE>(path);
    }
    // The image's corner is the pointer's tip.
    sprite->SetHotSpot(HS_UL, 0.0f, 0.0f);
    // The path is a copy of its own, so the document can go back here.
    gResourceManager->Release(description);
    return true;
}

void gCursor::LoadTexture() {
    if (sprite) sprite->LoadTexture();
}

void gCursor::ReleaseTexture() {
    if (sprite) sprite->ReleaseTexture();
}

void gCursor::Draw() {
    if (!visible || !sprite || !gMousePosition) return;
    sprite->DrawAt(static_cast<float>(gMousePosition->x), static_cast<float>(gMousePosition->y), 0.0f, 1.0f);
}
