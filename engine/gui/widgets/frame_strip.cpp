/*
 * Builds a quad over a strip cut into five columns and one row, and later switches which column it
 * shows.
 */
#include "engine/gui/widgets/frame_strip.h"

#include "engine/graphics/hot_spot.h"

namespace frame_strip {

std::unique_ptr<ZCMeshQuad> Make(ZCTexture* texture, ZS_TRANSFORM* transform) {
    auto mesh = std::make_unique<ZCMeshQuad>(texture, transform);
    mesh->SetGridFrame(kFrames, 1, 0, true);
    mesh->SetHotSpot(HS_MID, 0, 0);
    return mesh;
}

void Show(ZCMeshQuad& mesh, int frame) { mesh.SetGridFrame(kFrames, 1, frame, false); }

}  // namespace frame_strip
