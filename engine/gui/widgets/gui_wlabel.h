#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/xml_font.h"
#include "engine/gui/widgets/gui_object.h"

namespace ZOR {

// One block of wide text in an XML bitmap font. The font is set up once, on
// the first LoadResources; later release and load cycles only swap its
// texture. The text is drawn literally: it goes through a "%s" format, so a
// "%" in it is just a percent sign. Ignores the pointer.
class ZC_GUI_WLABEL : public ZC_GUI_OBJECT {
public:
    ZC_GUI_WLABEL(int32_t id, const std::string& fontDescription, const std::string& fontTexture,
                  const std::wstring& text);

    // Replace the text; the font's character buffer grows to fit it.
    void SetText(const std::wstring& value);
    void SetTextUtf8(const std::string& value);
    void SetColor(uint32_t argb) { font.SetColor(argb); }
    // Hot-spot code 0 to 8.
    void SetAlignment(int hotSpot) { font.SetHotSpot(hotSpot); }
    // 0 keeps the font's own; takes effect when the font is next set up.
    void SetLineHeight(int value) { lineHeight = value; }

    void Draw() override;
    void LoadResources() override;
    void ReleaseResources() override;
    // The font colour's alpha; red, green and blue are kept.
    void OnAlphaChanged(float alpha) override;

    const std::wstring& GetText() const { return text; }
    int GetLineHeight() const { return lineHeight; }
    bool IsFontLoaded() const { return fontLoaded; }
    ZCXmlFont& GetFont() { return font; }

private:
    void GrowBuffer();

    std::wstring text;
    ZCXmlFont font;
    std::string fontDescription;
    std::string fontTexture;
    int lineHeight = 0;
    bool fontLoaded = false;
};

}  // namespace ZOR
