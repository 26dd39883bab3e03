#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

// How the GUI loader reads attribute values: numbers as the C library reads
// them (text that holds no number gives 0), booleans true when their first
// character is 1, t, T, y or Y.
namespace gui_attributes {

bool Has(const pugi::xml_node& element, const char* name);
// Every name present (possibly empty).
bool HasAll(const pugi::xml_node& element, std::initializer_list<const char*> names);
std::string Text(const pugi::xml_node& element, const char* name);
bool Bool(const pugi::xml_node& element, const char* name);
int32_t Signed(const pugi::xml_node& element, const char* name);
uint32_t Unsigned(const pugi::xml_node& element, const char* name);
float Float(const pugi::xml_node& element, const char* name, float fallback);
bool IsTrue(const std::string& text);
// The widget id: "ID" as a signed decimal, 0 when it is not a number.
int32_t Id(const pugi::xml_node& element);
// Four blank-separated decimals alpha, red, green, blue over the fallback
// colour (fewer than four keep it).
uint32_t DecimalColor(const pugi::xml_node& element, const char* name, uint32_t fallback);
// The text of a child element, "" when there is none.
std::string ChildText(const pugi::xml_node& element, const char* name);

}  // namespace gui_attributes
