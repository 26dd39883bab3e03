// An XML font read from an arbitrary description and laid out with texts of
// every kind (line breaks, missing glyphs, every hot spot): reading and
// measuring must never crash, whatever the counts, sizes and kernings say.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>

#include "engine/graphics/xml_font.h"
#include "fuzz_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    ZCXmlFont font;
    if (!font.Setup(&document, FuzzTexture(256, 256), 64)) return 0;
    static const wchar_t* const texts[] = {L"", L"A", L"Hello, world", L"two\nlines\n", L"\x4E00\x00E9?",
                                           L"AVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAV"};
    for (int hotSpot = 0; hotSpot < 10; ++hotSpot) {
        font.SetHotSpot(hotSpot);
        for (const wchar_t* text : texts) {
            font.DrawFormat(512.0f, 384.0f, L"%s", text);
            font.GetLineWidth(text);
            font.GetLineOffsetX(text);
            font.GetBlockOffsetY(text);
        }
    }
    font.SetLineHeight(0xFFFFFFFFu);
    font.DrawFormat(0.0f, 0.0f, L"%s", L"a\nb\nc");
    return 0;
}
