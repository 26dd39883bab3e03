#pragma once

#include <cstdint>

#include <pugixml.hpp>

// Numbers of XML attributes read the way the C library reads them (base 10,
// leading blanks skipped, reading stops at the first character that does not
// fit, 0 when no number starts the text); an absent attribute reads as 0.

// strtoul of a 32-bit C library: a leading minus wraps around, so "-2" stored
// in a signed int is -2.
uint32_t AttributeUnsigned(const pugi::xml_node& node, const char* name);
// strtol of a 32-bit C library: out of range saturates.
int32_t AttributeSigned(const pugi::xml_node& node, const char* name);
// atof, narrowed to float.
float AttributeFloat(const pugi::xml_node& node, const char* name);

// The element that holds a font description's parts: the document's root
// element for a document, the node itself otherwise.
pugi::xml_node FontDescriptionRoot(const pugi::xml_node& node);
