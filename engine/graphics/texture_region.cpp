/*
 * Describes a full image as a region; the default corners already span 0 to 1, so just texture and
 * size are filled in.
 */
#include "engine/graphics/texture_region.h"

#include "engine/platform/render/texture.h"

ZS_TEXTURE_REGION ZS_TEXTURE_REGION::Whole(ZCTexture* texture) {
    ZS_TEXTURE_REGION region;
    region.texture = texture;
    if (texture) {
        region.width = static_cast<float>(texture->GetWidth());
        region.height = static_cast<float>(texture->GetHeight());
    }
    return region;
}
