/*
 * Copies an animation's texture path and texel rectangle to an image widget's sprite.
 */
#include "game/screens/trophy/trophy_image.h"

#include "engine/graphics/animation.h"
#include "engine/gui/widgets/gui_image.h"

void ShowTrophyImage(ZOR::ZC_GUI_IMAGE* image, ZOR::G_ANIMATION& animation) {
    if (image == nullptr) return;
    ZOR::G_ANIMATION* sprite = image->GetSprite();
    if (sprite->HasTexture()) {
        image->SetTexture(animation.GetTexturePath());
    } else {
        sprite->SetTexturePath(animation.GetTexturePath());
    }
    // The rectangle starts as the whole texture, 0 to 1 on both axes, before GetTexel receives it
    // by reference.
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    animation.GetTexel(u0, v0, u1, v1);
    sprite->SetTexel(u0, v0, u1, v1);
}
