#pragma once

#include <pugixml.hpp>

#include "engine/core/plist_error.h"
#include "engine/core/variant_value.h"

// The XML form of property lists: elements named after the value kinds
// ("dict", "key", "array", "string", "integer", "uinteger", "real", "true",
// "false", "boolean", "data", "date"). Readers raise PlistError on anything
// they refuse; numbers never raise.

// The value of one element, by the element's name. `depth` counts the
// containers around it; nesting deeper than kPlistMaxDepth is refused.
ZOR::gAny ParseXmlValue(const pugi::xml_node& element, int depth = 0);
PlistDict ParseXmlDict(const pugi::xml_node& element, int depth = 0);
PlistArray ParseXmlArray(const pugi::xml_node& element, int depth = 0);

// How documents that hold property lists are parsed: blank-only text kept
// where it is an element's only content, so that a "string" or "key" of
// blanks reads back as written. The readers skip such text inside an
// indented empty "dict" or "array".
constexpr unsigned kXmlPlistParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Appends one child element for the value to the parent. A text or key that
// holds a NUL byte raises: XML cannot hold it.
void WriteXmlValue(pugi::xml_node parent, const ZOR::gAny& value);
void WriteXmlDict(pugi::xml_node parent, const PlistDict& dict);
void WriteXmlArray(pugi::xml_node parent, const PlistArray& array);
