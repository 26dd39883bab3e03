/*
 * Draws a slider between two points with seven quads cut from one texture. The first LoadResources
 * measures the frame, creates the quads and lays them out; later calls only restore textures. The
 * buttons and the knob use the base's part transforms, so they move with the parts, while caps and
 * strips hang under the widget's transform. After that, SetValue and OnChanged redo only the
 * filled strip and the part frames.
 */
#include "engine/gui/widgets/gui_slider13.h"

#include <cmath>

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/widget_texture.h"
#include "engine/platform/render/render_state.h"
#include "engine/platform/render/texture.h"

namespace ZOR {

ZC_GUI_SLIDER13::ZC_GUI_SLIDER13(int32_t id, const std::string& textureNameValue, float startX, float startY,
                                 float endX, float endY, float radius, float buttonDistance, float minimum,
                                 float maximum, float step, float value)
    : ZC_BASESLIDER(id, startX, startY, endX, endY, radius, buttonDistance, minimum, maximum, step, value),
      textureName(textureNameValue) {
    typeCode = GUI_TYPE_SLIDER13;
}

ZS_GUI_EVENT* ZC_GUI_SLIDER13::OnPointerUp() {
    ZS_GUI_EVENT* answer = ZC_BASESLIDER::OnPointerUp();
    if (answer != nullptr) ZCDelegate::Invoke(clickRecord, 0);
    return answer;
}

void ZC_GUI_SLIDER13::LoadResources() {
    if (made) {
        for (auto& piece : pieces) RestoreWidgetTexture(*piece, textureName);
        texture = pieces[0]->texture;
        OnAlphaChanged(alpha);
        return;
    }
    texture = AcquireWidgetTexture(textureName);
    const int width = texture != nullptr ? texture->GetWidth() : 0;
    // Integer division drops leftover pixels: a 418-wide texture gives 32, not 32.15.
    frameSize = static_cast<float>(width / FRAME_COUNT);
    frameHeight = texture != nullptr ? static_cast<float>(texture->GetHeight()) : 0.0f;
    inset = buttonDistance * frameSize;
    SetGeometry();
    MakePieces();
    // Must be set before LayFilled and ShowPartFrames, which return at once while it is false.
    made = true;
    LayCaps();
    LayFilled();
    ShowPartFrames();
    OnAlphaChanged(alpha);
}

void ZC_GUI_SLIDER13::MakePieces() {
    // The turn that lays the pieces along the track.
    rotation = end.y > start.y ? std::acos(unitDirection.x) : std::acos(-unitDirection.x) + static_cast<float>(M_PI);
    ZS_TRANSFORM* shared[3] = {&parts[START_BUTTON], &parts[END_BUTTON], &parts[KNOB]};
    for (int i = 0; i < kPieceCount; ++i) {
        // Every piece after the three parts takes one texture use of its own.
        ZCTexture* use = i == 0 ? texture : AcquireWidgetTexture(textureName);
        // The first quad takes over the use LoadResources acquired, so each quad has one of its
        // own to give back.
        pieces[i] = std::make_unique<ZCMeshQuad>(use, i < 3 ? shared[i] : nullptr);
        // Without a renderer there is no texture and the quad took no
        // transform: give it its own so that it can still be laid out.
        if (pieces[i]->transform == nullptr) pieces[i]->UseTransform(i < 3 ? shared[i] : nullptr);
        if (i >= 3) pieces[i]->transform->parent = transform;
        pieces[i]->SetGridFrame(FRAME_COUNT, 1, 0, true);
        pieces[i]->SetHotSpot(HS_MID, 0.0f, 0.0f);
        pieces[i]->transform->SetRotation(rotation);
    }
}

void ZC_GUI_SLIDER13::LayCaps() {
    // Centres each cap half a frame short of the inset: with 32-wide frames and distance 1.5 the
    // inset is 48 and the cap sits at 32, spanning 16 to 48.
    const ZS_VECTOR2 along = unitDirection * (frameSize * (buttonDistance - 0.5f));
    pieces[START_CAP_PIECE]->SetGridFrame(FRAME_COUNT, 1, START_CAP, false);
    pieces[START_CAP_PIECE]->transform->SetPosition(start + along);
    pieces[END_CAP_PIECE]->SetGridFrame(FRAME_COUNT, 1, END_CAP, false);
    pieces[END_CAP_PIECE]->transform->SetPosition(end - along);
    LayStrip(*pieces[MIDDLE_PIECE], MIDDLE, start + insetVector, end - insetVector);
}

void ZC_GUI_SLIDER13::LayFilled() {
    if (!made) return;
    const ZS_VECTOR2 knob(parts[KNOB].position.x, parts[KNOB].position.y);
    LayStrip(*pieces[FILLED_PIECE], FILLED, start + insetVector, knob);
}

void ZC_GUI_SLIDER13::LayStrip(ZCMeshQuad& mesh, int frame, const ZS_VECTOR2& from, const ZS_VECTOR2& to) {
    const float length = (to - from).Length();
    // Along the piece's x axis (the track once turned) the frame's height
    // repeats; across it lies the frame's width.
    mesh.SetSize(length, frameSize);
    mesh.SetHotSpot(HS_MID, 0.0f, 0.0f);
    mesh.transform->SetPosition((from + to) / 2.0f);
    const float u0 = static_cast<float>(frame) / static_cast<float>(FRAME_COUNT);
    const float u1 = static_cast<float>(frame + 1) / static_cast<float>(FRAME_COUNT);
    // A length of 200 over a 64-high frame gives 3.125 repeats; without a texture the height is 0
    // and so is the count.
    const float repeats = frameHeight > 0.0f ? length / frameHeight : 0.0f;
    ZS_VERTEX* v = mesh.batch.vertices;
    v[0].SetTexCoord(u0, 0.0f);
    v[1].SetTexCoord(u0, repeats);
    v[2].SetTexCoord(u1, repeats);
    v[3].SetTexCoord(u1, 0.0f);
    // Coordinates above 1 repeat the frame only with wrapping on.
    mesh.state.word |= ZS_RENDER_STATE::WRAP_V;
}

void ZC_GUI_SLIDER13::ShowPartFrames() {
    if (!made) return;
    // Relies on part states 0 to 2 in the order idle, hover, pressed: KNOB_IDLE 6 plus 2 picks
    // frame 8, while a 3 would reach START_CAP.
    pieces[START_PIECE]->SetGridFrame(FRAME_COUNT, 1, START_IDLE + GetPartState(START_BUTTON), false);
    pieces[END_PIECE]->SetGridFrame(FRAME_COUNT, 1, END_IDLE + GetPartState(END_BUTTON), false);
    pieces[KNOB_PIECE]->SetGridFrame(FRAME_COUNT, 1, KNOB_IDLE + GetPartState(KNOB), false);
}

void ZC_GUI_SLIDER13::SetValue(float newValue) {
    ZC_BASESLIDER::SetValue(newValue);
    LayFilled();
}

void ZC_GUI_SLIDER13::OnChanged() {
    ShowPartFrames();
    LayFilled();
}

void ZC_GUI_SLIDER13::Draw() {
    if (!made) return;
    for (Piece piece : {START_CAP_PIECE, END_CAP_PIECE, MIDDLE_PIECE, FILLED_PIECE, START_PIECE, END_PIECE, KNOB_PIECE}) {
        pieces[piece]->DrawWorld();
    }
}

void ZC_GUI_SLIDER13::ReleaseResources() {
    for (auto& piece : pieces) {
        // No quads exist before the first load; afterwards they are kept with their layout.
        if (piece) GiveBackWidgetTexture(*piece);
    }
}

void ZC_GUI_SLIDER13::OnAlphaChanged(float value) {
    for (auto& piece : pieces) {
        if (piece) piece->SetAlpha(value);
    }
}

}  // namespace ZOR
