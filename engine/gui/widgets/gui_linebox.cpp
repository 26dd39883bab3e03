/*
 * Edits and draws one line of text inside an inset part of a background quad. The first
 * LoadResources builds the font and the quad, lays the input area and then tries a text that was
 * set earlier. A button press takes or drops the focus; with the focus, other pointer-down calls
 * go through Edit to Type, which change the text at the caret. Update blinks the caret, and Draw
 * sets the glyphs out from the alignment's anchor. The caret is an index from 0 to the text's
 * length, and every edit has to keep it there.
 */
#include "engine/gui/widgets/gui_linebox.h"

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/widget_font.h"
#include "engine/gui/widgets/widget_texture.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"

namespace ZOR {

namespace {

enum class Alignment { Left, Centre, Right };

Alignment AlignmentOf(int32_t hotSpot) {
    if (hotSpot == 0 || hotSpot == 3 || hotSpot == 6) return Alignment::Left;
    if (hotSpot == 2 || hotSpot == 5 || hotSpot == 8) return Alignment::Right;
    return Alignment::Centre;
}

}  // namespace

ZC_GUI_LINEBOX::ZC_GUI_LINEBOX(int32_t id, const std::string& backgroundTextureValue,
                               const std::string& fontTextureValue, const std::string& fontDescriptionValue)
    : ZC_GUI_OBJECT(id),
      backgroundTexture(backgroundTextureValue),
      fontTexture(fontTextureValue),
      fontDescription(fontDescriptionValue) {
    typeCode = GUI_TYPE_LINEBOX;
    // The area hangs under the widget and the text under the area, so moving the widget carries
    // both. The pointers lead to members of this object, which therefore has to stay at one
    // address.
    inputTransform.parent = transform;
    textTransform.parent = &inputTransform;
    inputArea.Set(ZCHitArea::RECTANGLE, 0.0f, 0.0f, &inputTransform);
}

float ZC_GUI_LINEBOX::GetWidth() { return background ? background->GetSize().x : 0.0f; }
float ZC_GUI_LINEBOX::GetHeight() { return background ? background->GetSize().y : 0.0f; }

void ZC_GUI_LINEBOX::LoadResources() {
    if (made) {
        RestoreWidgetTexture(*background, backgroundTexture);
        RestoreWidgetFontTexture(font.get(), fontTexture);
        OnAlphaChanged(alpha);
        return;
    }
    font = MakeWidgetFont(fontDescription, fontTexture);
    if (font) {
        font->SetColor(textColor);
        // Glyph positions in Draw are thereby relative to the alignment's anchor.
        font->GetQuad().transform->parent = &textTransform;
    }
    background = std::make_unique<ZCMeshQuad>(AcquireWidgetTexture(backgroundTexture), transform);
    background->SetHotSpot(HS_MID, 0.0f, 0.0f);
    // Comes before the two steps below: without it LayInputArea would return at once and SetText
    // would only store the text again. The area is laid before the text is tried because Fits
    // measures against its width, which is 0 until then.
    made = true;
    LayInputArea();
    // A text set before the font existed (the loader's) is tried now.
    if (hasPendingText) {
        hasPendingText = false;
        SetText(pendingText);
    }
    OnAlphaChanged(alpha);
}

void ZC_GUI_LINEBOX::ReleaseResources() {
    if (background) GiveBackWidgetTexture(*background);
    GiveBackWidgetFontTexture(font.get());
}

void ZC_GUI_LINEBOX::OnAlphaChanged(float value) {
    if (background) background->SetAlpha(value);
    if (font) font->SetAlpha(value);
}

void ZC_GUI_LINEBOX::SetInputArea(float left, float top, float right, float bottom) {
    insets[LEFT] = left;
    insets[TOP] = top;
    insets[RIGHT] = right;
    insets[BOTTOM] = bottom;
    LayInputArea();
}

void ZC_GUI_LINEBOX::LayInputArea() {
    if (!made) return;
    const ZS_VECTOR2 size = background->GetSize();
    const float width = size.x - insets[LEFT] - insets[RIGHT];
    const float height = size.y - insets[TOP] - insets[BOTTOM];
    inputArea.SetWidth(width);
    inputArea.SetHeight(height);
    // The centre moves by half the difference of opposite insets. A background 200 wide with 10 on
    // the left and 4 on the right gives an area 186 wide centred at 3, from -90 to 96.
    inputTransform.SetPosition((insets[LEFT] - insets[RIGHT]) / 2.0f, (insets[TOP] - insets[BOTTOM]) / 2.0f, 0.0f);
    inputTransform.SetPivot(width / 2.0f, height / 2.0f, 0.0f);
    PlaceText();
}

void ZC_GUI_LINEBOX::SetAlignment(int32_t hotSpot) {
    alignment = hotSpot;
    PlaceText();
}

// Sets the anchor that Draw measures from. In an area 186 wide, left alignment puts it at 10 - 93
// = -83 and right alignment at 83. It reads the area's width, so LayInputArea calls it after each
// new width.
void ZC_GUI_LINEBOX::PlaceText() {
    const float width = inputArea.width;
    float x = 0.0f;
    switch (AlignmentOf(alignment)) {
        case Alignment::Left: x = kTextInset - width / 2.0f; break;
        case Alignment::Centre: x = 0.0f; break;
        // Mirrors the left side, so that right-aligned text ends inside the area.
        case Alignment::Right: x = width / 2.0f - kTextInset; break;
    }
    textTransform.SetPosition(x, 0.0f, 0.0f);
}

void ZC_GUI_LINEBOX::SetTextColor(uint32_t argb) {
    textColor = argb;
    if (font) font->SetColor(argb);
}

void ZC_GUI_LINEBOX::SetCaretBlinkTime(float seconds) {
    blinkTime = seconds;
    countdown = seconds;
    caretShown = true;
}

float ZC_GUI_LINEBOX::TextWidth() const { return font ? font->GetLineWidth(text.c_str()) : 0.0f; }

// A limit of 0 means no limit, but the area's width always counts. SetText refuses a value that
// fails here as a whole and keeps the old text; nothing is cut to size.
bool ZC_GUI_LINEBOX::Fits(const std::wstring& value) const {
    if (!made || !font) return false;
    if (maxLength != 0 && value.size() > maxLength) return false;
    const float width = font->GetLineWidth(value.c_str());
    if (width > inputArea.width) return false;
    return maxPixelWidth == 0 || width <= static_cast<float>(maxPixelWidth);
}

void ZC_GUI_LINEBOX::SetText(const std::wstring& value) {
    if (!made) {
        // Only the last text set before loading is kept, and it is not measured until then.
        pendingText = value;
        hasPendingText = true;
        return;
    }
    if (!Fits(value)) return;
    text = value;
    caret = 0;
}

ZS_GUI_EVENT* ZC_GUI_LINEBOX::Update() {
    if (!focus) {
        // The countdown stands still without the focus. A newly focused box therefore shows its
        // caret once the rest of the countdown has run out, or at the first key.
        caretShown = false;
        return nullptr;
    }
    countdown -= gFrameDelta;
    if (countdown <= 0.0f) {
        countdown = blinkTime;
        caretShown = !caretShown;
    }
    return nullptr;
}

ZS_GUI_EVENT* ZC_GUI_LINEBOX::OnPointerDown() {
    if (gInput == nullptr) return nullptr;
    // A press outside the area drops the focus. With the focus lock set, a press leaves the focus
    // as it is and goes on to Edit if the box has it.
    if (gInput->IsPressedNow(1) && !focusLock) {
        focus = inputArea.Contains(static_cast<float>(cursorX), static_cast<float>(cursorY));
        return focus ? Report(EVENT_PRESS, pressRecord) : nullptr;
    }
    return focus ? Edit() : nullptr;
}

ZS_GUI_EVENT* ZC_GUI_LINEBOX::Edit() {
    const int32_t key = gInput->lastKey;
    if (key != 0) {
        caretShown = true;
        countdown = blinkTime;
    }
    const int32_t length = static_cast<int32_t>(text.size());
    switch (key) {
        case kKeyBackspace:
            // The caret steps back first: in "abc" with the caret at 2, index 1 is erased and the
            // caret rests at 1. Delete erases at the caret and leaves it in place.
            if (caret > 0) text.erase(static_cast<size_t>(--caret), 1);
            return nullptr;
        case kKeyLeft:
            if (caret > 0) --caret;
            return nullptr;
        case kKeyRight:
            if (caret < length) ++caret;
            return nullptr;
        case kKeyDelete:
            if (caret < length) text.erase(static_cast<size_t>(caret), 1);
            return nullptr;
        default: return Type(gInput->characters[0]);
    }
}

ZS_GUI_EVENT* ZC_GUI_LINEBOX::Type(wchar_t character) {
    if (character == 0 || character == kTab || !font) return nullptr;
    if (maxLength != 0 && text.size() >= maxLength) return nullptr;
    const float width = TextWidth();
    if (maxPixelWidth != 0 && width >= static_cast<float>(maxPixelWidth)) return nullptr;
    if (ZCInput::IsSpecialKey(gInput->lastKey)) return nullptr;
    if (forbidden.find(character) != std::wstring::npos) return nullptr;
    // Asks for room for two advances of the new character, strictly. In an area 100 wide with an
    // advance of 12, a text 75 wide still takes it (100 > 99), but one 76 wide does not.
    if (!(inputArea.width > 2.0f * static_cast<float>(font->GetAdvance(character)) + width)) return nullptr;
    text.insert(static_cast<size_t>(caret), 1, character);
    ++caret;
    return Report(EVENT_TEXT_CHANGED);
}

void ZC_GUI_LINEBOX::Draw() {
    if (!made) return;
    background->DrawWorld();
    if (!font) return;
    const float width = TextWidth();
    float pen = 0.0f;
    // The anchor is the text's start, middle or end: a text 60 wide starts at 0, -30 or -60.
    switch (AlignmentOf(alignment)) {
        case Alignment::Left: pen = 0.0f; break;
        case Alignment::Centre: pen = -width / 2.0f; break;
        case Alignment::Right: pen = -width; break;
    }
    const float y = -insets[BOTTOM];
    const bool showCaret = caretShown && focus;
    // Runs one step past the last character so that a caret at the end is drawn too; the break
    // keeps that step from reading a glyph. The caret does not advance the pen, so blinking never
    // shifts the text.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (showCaret && static_cast<int32_t>(i) == caret) font->DrawGlyph(kCaret, pen - 2.0f, y);
        if (i == text.size()) break;
        pen += static_cast<float>(font->DrawGlyph(static_cast<int32_t>(text[i]), pen, y));
    }
}

}  // namespace ZOR
