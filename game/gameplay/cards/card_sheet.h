#pragma once

#include "engine/core/vector2.h"

class ZCMeshQuad;
class ZCTexture;
struct ZS_TRANSFORM;

// The one texture every card layer is cut from: 13 columns and 6 rows of
// equal cells. Cell n lies in column n mod 13 and row n div 13: the 52 faces
// (cell = card value), the 13 backs, then the overlays.
class gcCardSheet {
public:
    enum : int {
        COLUMNS = 13,
        ROWS = 6,
        BACK_COUNT = 13,
        CELL_FIRST_BACK = 52,
        CELL_FACE = 65,
        CELL_SPECIAL_FACE = 66,
        CELL_SPECIAL_BACK = 67,
        CELL_HIGHLIGHT = 68,
        CELL_JOKER = 70,
        CELL_BONUS = 71,
    };

    gcCardSheet() = default;

    // Nothing for the current texture; otherwise stores it (not owned) and
    // sets the cell size to its pixel size divided by 13 and 6, whole
    // pixels. A null texture leaves the cell size as it is.
    void SetTexture(ZCTexture* texture);
    ZCTexture* GetTexture() const { return texture_; }
    ZS_VECTOR2 GetCellSize() const { return cellSize_; }

    // The chosen back, 0 to 12; any other index shows back 0.
    void SetBackIndex(int index) { backIndex_ = index; }
    int GetBackIndex() const { return backIndex_; }
    int GetBackCell() const;

    // The rank modulus of the match rules.
    int GetColumns() const { return COLUMNS; }

    // Each cuts its cell for a card layer: the sheet's texture, the cell
    // size, the cell's texture coordinates and the pivot at the centre, with
    // the layer sharing the given transform.
    void SetBack(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const;
    void SetFaceBackground(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const;
    void SetBonusMark(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const;
    void SetValue(ZCMeshQuad& layer, int cell, ZS_TRANSFORM* transform) const;
    void SetJoker(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const;
    void SetHighlight(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const;
    void SetSpecialBackMark(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const;
    void SetSpecialFace(ZCMeshQuad& layer, ZS_TRANSFORM* transform) const;

    // Any cell of the grid, as the setters above do it.
    void SetCell(ZCMeshQuad& layer, int cell, ZS_TRANSFORM* transform) const;

private:
    ZCTexture* texture_ = nullptr;
    ZS_VECTOR2 cellSize_;
    int backIndex_ = 0;
};
