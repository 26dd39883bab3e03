#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_panel_grab.h"

namespace ZOR {

// A panel stretched from nine pieces: four corners kept at their size, four
// edges and a centre repeated to fill the rest. Pieces are numbered by row and
// column, 1_1 top left to 3_3 bottom right, and stored in that order. It can
// never be smaller than its corners; unless made movable it stays put.
class ZC_GUI_PANEL9 : public ZC_GUI_PANEL_GRAB {
public:
    static constexpr int kPieces = 9;
    using Names = std::array<std::string, kPieces>;

    ZC_GUI_PANEL9(int32_t id, const Names& textureNames);

    // The nine pieces, 1_1 to 3_3; drawn whether visible or not.
    void Draw() override;
    float GetWidth() override { return width; }
    float GetHeight() override { return height; }
    ZCTexture* GetTexture() override { return meshes[4] ? meshes[4]->texture : nullptr; }
    // Kept at least at the minimum once the pieces are made; before that
    // stored for them.
    void SetSize(float w, float h) override;
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    float GetMinimumWidth() const { return minimumWidth; }
    float GetMinimumHeight() const { return minimumHeight; }
    ZCMeshQuad* GetPiece(int index) const { return meshes[static_cast<size_t>(index)].get(); }

private:
    void Make();
    void LayOut();
    ZS_VECTOR2 PieceSize(int index) const { return pieceSizes[static_cast<size_t>(index)]; }

    Names textureNames;
    // The hit rectangle's frame: centred on the widget's origin like the
    // pieces, under the widget's transform.
    ZS_TRANSFORM hitFrame;
    std::array<std::unique_ptr<ZCMeshQuad>, kPieces> meshes;
    std::array<ZS_VECTOR2, kPieces> pieceSizes;  // each texture's own size
    float width = 0.0f;
    float height = 0.0f;
    float minimumWidth = 0.0f;
    float minimumHeight = 0.0f;
    bool made = false;
};

}  // namespace ZOR
