// A glyph font read from an arbitrary description and drawn, measured and
// aligned with texts of every kind and extreme spacings: reading and drawing
// must never crash nor overflow, whatever the advances and offsets say.
#include <pugixml.hpp>

#include <climits>
#include <cstddef>
#include <cstdint>

#include "engine/graphics/bitmap_font.h"
#include "fuzz_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    ZCBitmapFont font(document, FuzzTexture(256, 256), 64);
    static const wchar_t* const texts[] = {L"", L"A", L"Hello, world", L"two\nlines\n", L"\x4E00\x00E9?"};
    static const int spacings[] = {0, 3, -7, INT_MAX, INT_MIN};
    for (int spacing : spacings) {
        font.SetLetterSpacing(spacing);
        font.SetLineSpacing(spacing);
        for (const wchar_t* text : texts) {
            font.DrawText(100.0f, 100.0f, text);
            font.DrawFormat(-1e30f, 1e30f, L"%s", text);
            font.GetLineWidth(text);
            font.GetLineOffsetX(text);
            font.GetBlockOffsetY(text);
        }
    }
    font.GetQuad().transform->SetScale(1e30f, -1e30f, 1.0f);
    font.DrawText(0.0f, 0.0f, L"AAAA\nAA");
    font.GetLineOffsetX(L"AAAA");
    return 0;
}
