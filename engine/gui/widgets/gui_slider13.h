#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_baseslider.h"

namespace ZOR {

// The two-point slider drawn from a strip of 13 equal frames: start button,
// end button and knob (idle, hover, pressed each), start cap, track middle,
// end cap and the filled track. Every piece is turned to the track's
// direction; the middle and the filled track are frame-wide strips along the
// track whose frame repeats down its height, so the frames' artwork runs
// from their top along the track.
class ZC_GUI_SLIDER13 : public ZC_BASESLIDER {
public:
    enum Frame : int {
        START_IDLE = 0,
        END_IDLE = 3,
        KNOB_IDLE = 6,
        START_CAP = 9,
        MIDDLE = 10,
        END_CAP = 11,
        FILLED = 12,
        FRAME_COUNT = 13,
    };
    enum Piece : int { START_PIECE, END_PIECE, KNOB_PIECE, START_CAP_PIECE, END_CAP_PIECE, MIDDLE_PIECE, FILLED_PIECE };
    static constexpr int kPieceCount = 7;

    ZC_GUI_SLIDER13(int32_t id, const std::string& textureName, float startX, float startY, float endX, float endY,
                    float radius, float buttonDistance, float minimum, float maximum, float step, float value);

    // The click record once more when the release answered.
    ZS_GUI_EVENT* OnPointerUp() override;
    // Caps, middle, filled track, then the buttons and the knob; the visible
    // flag is not tested.
    void Draw() override;
    ZCTexture* GetTexture() override { return texture; }
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;
    void SetValue(float value) override;

    ZCMeshQuad* GetPiece(Piece piece) const { return pieces[piece].get(); }
    float GetRotation() const { return rotation; }
    bool IsMade() const { return made; }

protected:
    void OnChanged() override;

private:
    void MakePieces();
    void LayCaps();
    void LayFilled();
    // A frame-wide strip between two points, its frame repeated along it.
    void LayStrip(ZCMeshQuad& mesh, int frame, const ZS_VECTOR2& from, const ZS_VECTOR2& to);
    void ShowPartFrames();

    std::string textureName;
    ZCTexture* texture = nullptr;
    std::array<std::unique_ptr<ZCMeshQuad>, kPieceCount> pieces;
    float frameHeight = 0.0f;
    float rotation = 0.0f;
    bool made = false;
};

}  // namespace ZOR
