// A localization table read from an arbitrary spreadsheet document with key
// and text columns taken from the input, then asked for keys it holds and
// keys it does not: reading and looking up must never crash.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/graphics/localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first two bytes choose the columns (signed, so that 0 and negative
    // columns are tried too); the rest is the document.
    if (size < 2) return 0;
    const int keyColumn = static_cast<int8_t>(data[0]);
    const int valueColumn = static_cast<int8_t>(data[1]);
    pugi::xml_document document;
    if (!document.load_buffer(data + 2, size - 2)) return 0;
    ZCLocalization table;
    table.Load(&document, keyColumn, valueColumn);
    table.Load(&document, 0, 0);
    // Every key answers the text of its first row.
    for (const ZCLocalization::Entry& entry : table.GetEntries()) {
        for (const ZCLocalization::Entry& first : table.GetEntries()) {
            if (first.key != entry.key) continue;
            if (table.Translate(entry.key) != first.text) __builtin_trap();
            break;
        }
        table.TranslateWide(entry.key.c_str());
    }
    // A key the table lacks answers itself; the fuzzer can make the document
    // hold this very key, so look first.
    const std::string missing = "no such key \x01";
    bool held = false;
    for (const ZCLocalization::Entry& entry : table.GetEntries()) held = held || entry.key == missing;
    if (!held && table.Translate(missing) != missing) __builtin_trap();
    table.TranslateWide(std::string("\xFF\xFE broken UTF-8 \xC3"));
    return 0;
}
