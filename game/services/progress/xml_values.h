#pragma once

#include <cstdint>

#include <pugixml.hpp>

// Attribute readers shared by the profile's XML forms.

// True when the text's first character is 1, t, T, y or Y.
bool XmlFlag(const char* text);
// A decimal int (base 10); missing or not a number: 0.
int32_t XmlInt(const pugi::xml_attribute& attribute);
