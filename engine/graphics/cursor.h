#pragma once

#include <memory>
#include <string>

#include "engine/graphics/sprite.h"

// The game's own mouse cursor: a sprite anchored at its upper-left corner,
// drawn last in every frame at the pointer while the visible flag is set.
// The game object owns one, sets the flag from the player's option and
// reads and writes both fields directly. Main thread only.
class gCursor {
public:
    gCursor() = default;
    gCursor(const gCursor&) = delete;
    gCursor& operator=(const gCursor&) = delete;

    // Reads the description (a root element whose child "file" names the
    // image): a new sprite the first time, a new texture path afterwards.
    // False when the resource manager cannot give the description.
    bool Load(const std::string& name);
    // The sprite loads or gives back its texture; nothing without a sprite.
    void LoadTexture();
    void ReleaseTexture();
    // Draws the sprite at the input's mouse position, unturned and
    // unscaled, when the flag is set and there is a sprite.
    void Draw();

    bool visible = true;
    std::unique_ptr<ZOR::G_SPRITE> sprite;
};
