/*
 * Turns attribute text into numbers and finds the element to start reading a font description
 * from.
 */
#include "engine/graphics/xml_numbers.h"

#include "engine/core/c_number_parse.h"

// pugixml answers a missing attribute with an empty handle whose value() is "", so the parser
// never gets a null pointer.
uint32_t AttributeUnsigned(const pugi::xml_node& node, const char* name) {
    return ParseCUInt32(node.attribute(name).value());
}

int32_t AttributeSigned(const pugi::xml_node& node, const char* name) {
    return ParseCInt32(node.attribute(name).value());
}

float AttributeFloat(const pugi::xml_node& node, const char* name) {
    return ParseCFloat(node.attribute(name).value());
}

pugi::xml_node FontDescriptionRoot(const pugi::xml_node& node) {
    if (node.type() != pugi::node_document) return node;
    // A declaration, comment or doctype may come before the root element, so the first child is
    // not necessarily it.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return child;
    }
    return pugi::xml_node();
}
