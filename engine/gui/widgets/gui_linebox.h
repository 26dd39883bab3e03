#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/transform.h"
#include "engine/graphics/bitmap_font.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/hit_area.h"

namespace ZOR {

// A one-line text entry with a blinking caret, drawn with a glyph font. A
// press inside its input area gives it the focus; with the focus, key presses
// (dispatched like button presses) edit the text: backspace, delete, left and
// right, and typed characters, which are inserted while the limits and the
// input area leave room.
class ZC_GUI_LINEBOX : public ZC_GUI_OBJECT {
public:
    static constexpr int kKeyBackspace = 8;
    static constexpr int kKeyLeft = 37;
    static constexpr int kKeyRight = 39;
    static constexpr int kKeyDelete = 46;
    static constexpr wchar_t kTab = 9;
    static constexpr wchar_t kCaret = L'|';
    static constexpr float kDefaultBlinkTime = 0.5f;
    static constexpr float kDefaultInset = 4.0f;
    // Half the font's fixed inset of 20: the text's distance from the area's side.
    static constexpr float kTextInset = 10.0f;

    ZC_GUI_LINEBOX(int32_t id, const std::string& backgroundTexture, const std::string& fontTexture,
                   const std::string& fontDescription);

    // Caret blink while focused; answers nothing.
    ZS_GUI_EVENT* Update() override;
    // The background, then the text with the caret; the visible flag is not tested.
    void Draw() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    float GetWidth() override;
    float GetHeight() override;
    ZCTexture* GetTexture() override { return background ? background->texture : nullptr; }
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    std::wstring GetText() const { return text; }
    // Accepted within the limits and the input area's width, the caret then
    // at 0. Before the font exists the text is kept and tried once it does.
    void SetText(const std::wstring& value);
    void SetMaxLength(uint32_t value) { maxLength = value; }
    void SetMaxPixelWidth(int32_t value) { maxPixelWidth = value; }
    void SetCaretBlinkTime(float seconds);
    void SetForbiddenChars(const std::wstring& value) { forbidden = value; }
    void SetFocusLock(bool value) { focusLock = value; }
    void SetInputArea(float left, float top, float right, float bottom);
    // Hot-spot codes: 0, 3, 6 left; 2, 5, 8 right; any other centre.
    void SetAlignment(int32_t hotSpot);
    void SetTextColor(uint32_t argb);

    int32_t GetCaret() const { return caret; }
    bool IsCaretShown() const { return caretShown; }
    int32_t GetAlignment() const { return alignment; }
    uint32_t GetTextColor() const { return textColor; }
    uint32_t GetMaxLength() const { return maxLength; }
    int32_t GetMaxPixelWidth() const { return maxPixelWidth; }
    float GetCaretBlinkTime() const { return blinkTime; }
    const float* GetInsets() const { return insets; }
    const ZCHitArea& GetInputArea() const { return inputArea; }
    ZCBitmapFont* GetFont() const { return font.get(); }

private:
    enum Side : int { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

    void LayInputArea();
    void PlaceText();
    bool Fits(const std::wstring& value) const;
    ZS_GUI_EVENT* Edit();
    ZS_GUI_EVENT* Type(wchar_t character);
    float TextWidth() const;

    std::string backgroundTexture;
    std::string fontTexture;
    std::string fontDescription;
    std::wstring text;
    std::wstring pendingText;
    bool hasPendingText = false;
    std::wstring forbidden;
    uint32_t textColor = 0xFFFFFFFFu;
    int32_t caret = 0;
    float insets[4] = {kDefaultInset, kDefaultInset, kDefaultInset, kDefaultInset};
    ZS_TRANSFORM inputTransform;
    ZS_TRANSFORM textTransform;
    ZCHitArea inputArea;
    int32_t alignment = 3;
    uint32_t maxLength = 0;
    int32_t maxPixelWidth = 0;
    float blinkTime = kDefaultBlinkTime;
    float countdown = kDefaultBlinkTime;
    bool caretShown = true;
    bool focusLock = false;
    bool made = false;
    std::unique_ptr<ZCMeshQuad> background;
    std::unique_ptr<ZCBitmapFont> font;
};

}  // namespace ZOR
