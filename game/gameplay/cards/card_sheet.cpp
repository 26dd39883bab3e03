/*
 * Cuts single cells out of the shared card texture and puts them on the quads a card is drawn
 * with. Each named setter only picks a cell number; SetCell does the work, so texture, size, frame
 * and pivot stay consistent for all layers. SetTexture touches no layer, so a new texture reaches
 * a layer only when a setter runs for it again.
 */
#include "game/gameplay/cards/card_sheet.h"

#include "engine/graphics/hot_spot.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/platform/render/texture.h"

void gcCardSheet::SetTexture(ZCTexture* texture) {
    if (texture == texture_) return;
    texture_ = texture;
    if (texture == nullptr) return;
    // The division is done in integers before the cast: a texture 1000 pixels wide gives cells of
    // 76, not 76.9.
    cellSize_.Set(static_cast<float>(texture->GetWidth() / COLUMNS),
                  static_cast<float>(texture->GetHeight() / ROWS));
}

int gcCardSheet::GetBackCell() const {
    // Index 3 gives cell 55, which is column 3 of row 4; index -1 or 13 falls back to cell 52.
    const int index = backIndex_ >= 0 && backIndex_ < BACK_COUNT ? backIndex_ : 0;
    return CELL_FIRST_BACK + index;
}

void gcCardSheet::SetCell(ZCMeshQuad& layer, int cell, ZS_TRANSFORM* transform) const {
    if (texture_ != nullptr) {
        layer.SetTexture(texture_, transform);
    } else if (!layer.OwnsTransform()) {
        // Without a texture the layer keeps no region, but it stays on the
        // card's transform so that hit tests work before the sheet is loaded.
        layer.transform = transform;
    }
    layer.SetSize(cellSize_);
    layer.SetGridFrame(COLUMNS, ROWS, cell, false);
    layer.SetHotSpot(HS_MID, 0.0f, 0.0f);
}

void gcCardSheet::SetBack(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const {
    SetCell(layer, GetBackCell(), transform);
}
void gcCardSheet::SetFaceBackground(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const {
    SetCell(layer, CELL_FACE, transform);
}
void gcCardSheet::SetBonusMark(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const {
    SetCell(layer, CELL_BONUS, transform);
}
void gcCardSheet::SetValue(ZCMeshQuad& layer, int cell, ZS_TRANSFORM* transform) const {
    SetCell(layer, cell, transform);
}
void gcCardSheet::SetJoker(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const {
    SetCell(layer, CELL_JOKER, transform);
}
void gcCardSheet::SetHighlight(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const {
    SetCell(layer, CELL_HIGHLIGHT, transform);
}
void gcCardSheet::SetSpecialBackMark(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const {
    SetCell(layer, CELL_SPECIAL_BACK, transform);
}
void gcCardSheet::SetSpecialFace(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const {
    SetCell(layer, CELL_SPECIAL_FACE, transform);
}
