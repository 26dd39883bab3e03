#pragma once

#include <memory>
#include <string>

#include "engine/graphics/mesh_quad.h"

struct ZS_TRANSFORM;

// The five-frame strips of buttons and checkboxes: one texture with five equal
// frames side by side, shown through a centred quad one fifth as wide.
namespace frame_strip {

constexpr int kFrames = 5;

// A quad on the shared transform showing frame 0 of the strip, centred.
std::unique_ptr<ZCMeshQuad> Make(ZCTexture* texture, ZS_TRANSFORM* transform);
void Show(ZCMeshQuad& mesh, int frame);

}  // namespace frame_strip
