// The property-list memory loader on arbitrary text (XML, or binary when the
// input starts with the binary header): it must raise its error or load,
// never crash. A loaded list saved as XML must read back stably.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/plist.h"

namespace {

std::string SavedXml(const ZOR::gPlist& list) {
    pugi::xml_document doc;
    list.SaveXml(doc.append_child("plist"));
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ZOR::gPlist list;
    try {
        list.LoadMemory(input.data(), input.size());
    } catch (const PlistError&) {
        return 0;
    }
    // The first save may still normalise (blank-only texts, line ends, real
    // digits); from then on saving and loading must agree.
    const std::string first = SavedXml(list);
    ZOR::gPlist second;
    second.LoadMemory(first.data(), first.size());
    const std::string secondText = SavedXml(second);
    ZOR::gPlist third;
    third.LoadMemory(secondText.data(), secondText.size());
    if (SavedXml(third) != secondText) __builtin_trap();
    return 0;
}
