// Description-file texts through every record text form, and XML through the
// property map's XML form.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "engine/core/color.h"
#include "engine/core/point.h"
#include "engine/core/property_map.h"
#include "engine/core/string_utils.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built with the size, so that 0 bytes inside the input do not cut the text short.
    std::string text(reinterpret_cast<const char*>(data), size);

    ZS_POINT point;
    point.Parse(text);
    ZS_VECTOR2 vector(text);
    ZS_VECTOR3 vector3(text);
    ZS_COLOR color;
    color.Parse(text);
    color.ParseHex(text);
    ZS_TRANSFORM transform;
    transform.Parse(text);
    SplitString(text, '/', false);
    std::string replaced = text;
    // The replacement contains the very character searched for, so the search must go on after the
    // inserted text or it would never end.
    ReplaceAll(replaced, '\\', "\\/");

    pugi::xml_document doc;
    if (doc.load_buffer(data, size)) {
        ZCPropertyMap map;
        map.LoadXml(doc.first_child());
        ZCPropertyMap copy(map);
        // The keys come from the copy itself, so SetString gets only names already held while the
        // loop walks them.
        for (const auto& entry : copy.GetEntries()) copy.SetString(entry.first, "1 2");
    }
    return 0;
}
