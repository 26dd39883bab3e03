/*
 * Builds a resizable panel from nine textured quads and lays them out around the widget's origin.
 * The first LoadResources runs Make, which records the texture sizes, derives the minimum size and
 * calls LayOut; from then on SetSize clamps and lays out again. Before that, a requested size is
 * only stored. The piece order is shared by the names, meshes, sizes and constant tables, so they
 * must change together.
 */
#include "engine/gui/widgets/gui_panel9.h"

#include <algorithm>

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/widget_texture.h"
#include "engine/platform/render/render_state.h"

namespace ZOR {

namespace {

enum Piece { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTRE, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };

// Which way each piece repeats its texture: corners not at all, the top and
// bottom edges along u, the side edges along v, the centre along both.
constexpr uint32_t kWrap[ZC_GUI_PANEL9::kPieces] = {
    0, ZS_RENDER_STATE::WRAP_U, 0,
    ZS_RENDER_STATE::WRAP_V, ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V, ZS_RENDER_STATE::WRAP_V,
    0, ZS_RENDER_STATE::WRAP_U, 0,
};

// Each piece's hot spot, and the side of the centre (in half sizes) it sits on.
constexpr int kHotSpot[ZC_GUI_PANEL9::kPieces] = {HS_DR, 7, 6, 5, HS_MID, 3, 2, 1, HS_UL};
// Zero means the piece is centred on that axis, and LayOut also takes it as the sign to stretch
// the piece along it.
constexpr float kSideX[ZC_GUI_PANEL9::kPieces] = {1, 0, -1, 1, 0, -1, 1, 0, -1};
constexpr float kSideY[ZC_GUI_PANEL9::kPieces] = {1, 1, 1, 0, 0, 0, -1, -1, -1};

}  // namespace

// The base class put the hit area on the widget's transform; it moves to hitFrame, whose pivot can
// centre the rectangle without shifting the widget.
ZC_GUI_PANEL9::ZC_GUI_PANEL9(int32_t id, const Names& names) : ZC_GUI_PANEL_GRAB(id, false), textureNames(names) {
    typeCode = GUI_TYPE_PANEL9;
    hitFrame.parent = transform;
    hitArea.SetTransform(&hitFrame);
}

void ZC_GUI_PANEL9::Make() {
    for (int i = 0; i < kPieces; ++i) {
        auto& mesh = meshes[static_cast<size_t>(i)];
        mesh = MakeWidgetQuad(textureNames[static_cast<size_t>(i)], nullptr);
        mesh->transform->parent = transform;
        mesh->state.word = (mesh->state.word & ~static_cast<uint32_t>(ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V)) | kWrap[i];
        // Read before LayOut resizes the quads, since every later layout needs the texture's own
        // size.
        pieceSizes[static_cast<size_t>(i)] = mesh->GetSize();
    }
    minimumWidth = PieceSize(TOP_LEFT).x + PieceSize(TOP_RIGHT).x;
    minimumHeight = PieceSize(TOP_LEFT).y + PieceSize(BOTTOM_LEFT).y;
    // With corners 16 wide the minimum is 32: a stored width of 0 or 20 becomes 32, and 100 stays.
    width = width <= 0.0f ? minimumWidth : std::max(width, minimumWidth);
    height = height <= 0.0f ? minimumHeight : std::max(height, minimumHeight);
    made = true;
    LayOut();
}

void ZC_GUI_PANEL9::LayOut() {
    hitArea.SetWidth(width);
    hitArea.SetHeight(height);
    hitFrame.SetPivot(width * 0.5f, height * 0.5f, 0.0f);
    // A width of 100 with two 16 wide corners leaves 68, so the side pieces are placed with an
    // offset of 34. The clamping in Make and SetSize keeps this from going negative when the
    // corners match in size.
    const float innerWidth = width - PieceSize(TOP_LEFT).x - PieceSize(TOP_RIGHT).x;
    const float innerHeight = height - PieceSize(TOP_LEFT).y - PieceSize(BOTTOM_LEFT).y;
    for (int i = 0; i < kPieces; ++i) {
        ZCMeshQuad& mesh = *meshes[static_cast<size_t>(i)];
        ZS_VECTOR2 size = PieceSize(i);
        if (kSideX[i] == 0.0f) size.x = innerWidth;   // top, centre, bottom
        if (kSideY[i] == 0.0f) size.y = innerHeight;  // left, centre, right
        mesh.SetSize(size);
        mesh.SetPixelTexel();
    }
    // The centre sits on the widget's origin; every other piece touches its
    // matching side or corner.
    const float halfWidth = innerWidth * 0.5f;
    const float halfHeight = innerHeight * 0.5f;
    for (int i = 0; i < kPieces; ++i) {
        meshes[static_cast<size_t>(i)]->SetHotSpot(kHotSpot[i], kSideX[i] * halfWidth, kSideY[i] * halfHeight);
    }
}

// Before the pieces exist the minimum is unknown, so the raw size is stored and Make clamps it.
void ZC_GUI_PANEL9::SetSize(float w, float h) {
    width = w;
    height = h;
    if (!made) return;
    width = std::max(minimumWidth, w);
    height = std::max(minimumHeight, h);
    LayOut();
}

void ZC_GUI_PANEL9::Draw() {
    if (!made) return;
    for (auto& mesh : meshes) mesh->DrawWorld();
}

void ZC_GUI_PANEL9::LoadResources() {
    if (!made) {
        Make();
    } else {
        for (size_t i = 0; i < meshes.size(); ++i) RestoreWidgetTexture(*meshes[i], textureNames[i]);
    }
    OnAlphaChanged(alpha);
}

void ZC_GUI_PANEL9::ReleaseResources() {
    // The meshes are null until the first load, so a release or an alpha change may come earlier.
    for (auto& mesh : meshes) {
        if (mesh) GiveBackWidgetTexture(*mesh);
    }
}

void ZC_GUI_PANEL9::OnAlphaChanged(float a) {
    for (auto& mesh : meshes) {
        if (mesh) mesh->SetAlpha(a);
    }
}

}  // namespace ZOR
