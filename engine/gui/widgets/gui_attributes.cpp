/*
 * Reads typed values from XML attributes: each reader fetches the attribute as text and hands it
 * to the parser for its type. A missing attribute reads as empty text, so a caller that must tell
 * missing from empty has to ask Has.
 */
#include "engine/gui/widgets/gui_attributes.h"

#include "engine/core/c_number_parse.h"
#include "engine/core/color.h"
#include "engine/graphics/description_bool.h"

namespace gui_attributes {

bool Has(const pugi::xml_node& element, const char* name) { return static_cast<bool>(element.attribute(name)); }

// An empty list of names gives true.
bool HasAll(const pugi::xml_node& element, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!Has(element, name)) return false;
    }
    return true;
}

std::string Text(const pugi::xml_node& element, const char* name) { return element.attribute(name).as_string(""); }

bool IsTrue(const std::string& text) { return ParseDescriptionBool(text.c_str()); }

bool Bool(const pugi::xml_node& element, const char* name) { return IsTrue(Text(element, name)); }

int32_t Signed(const pugi::xml_node& element, const char* name) { return ParseCInt32(Text(element, name)); }

uint32_t Unsigned(const pugi::xml_node& element, const char* name) { return ParseCUInt32(Text(element, name)); }

float Float(const pugi::xml_node& element, const char* name, float fallback) {
    // The fallback stands in only for a missing attribute; one that is present but holds no number
    // gives 0.
    return Has(element, name) ? ParseCFloat(Text(element, name)) : fallback;
}

int32_t Id(const pugi::xml_node& element) { return Signed(element, "ID"); }

uint32_t DecimalColor(const pugi::xml_node& element, const char* name, uint32_t fallback) {
    ZS_COLOR color;
    color.SetARGB(fallback);
    color.Parse(Text(element, name));
    return color.GetARGB();
}

// For a missing child pugixml returns a null node, whose child_value is an empty string, so no
// check is needed.
std::string ChildText(const pugi::xml_node& element, const char* name) { return element.child(name).child_value(); }

}  // namespace gui_attributes
