#include "engine/core/xml_plist.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/base64.h"
#include "engine/core/c_number_parse.h"

namespace {

// The text of an element: the character data of its first child, or the
// empty text when it has no child or begins with an element.
const char* ElementText(const pugi::xml_node& element) { return element.first_child().value(); }

// An indented empty container keeps the blank text between its tags as its
// only child (the documents are parsed keeping a lone blank text, so that a
// "string" or "key" of blanks keeps them): such a child holds no value.
pugi::xml_node FirstValueNode(const pugi::xml_node& element) {
    const pugi::xml_node first = element.first_child();
    if (first.type() != pugi::node_pcdata || first.next_sibling()) return first;
    for (const char* c = first.value(); *c; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return first;
    }
    return pugi::xml_node();
}

double ParseXmlReal(const char* text) { return std::strtod(text, nullptr); }

bool ParseXmlBoolean(const char* text) { return text[0] != '\0' && std::strchr("1TYty", text[0]) != nullptr; }

}  // namespace

ZOR::gAny ParseXmlValue(const pugi::xml_node& element, int depth) {
    const char* name = element.name();
    if (std::strcmp(name, "dict") == 0) return ZOR::gAny(ParseXmlDict(element, depth + 1));
    if (std::strcmp(name, "array") == 0) return ZOR::gAny(ParseXmlArray(element, depth + 1));
    if (std::strcmp(name, "string") == 0) return ZOR::gAny(std::string(ElementText(element)));
    if (std::strcmp(name, "integer") == 0) return ZOR::gAny(ParseCInt32(ElementText(element)), AnyIntToText);
    if (std::strcmp(name, "uinteger") == 0) return ZOR::gAny(ParseCUInt32(ElementText(element)), AnyUIntToText);
    if (std::strcmp(name, "real") == 0) return ZOR::gAny(ParseXmlReal(ElementText(element)));
    if (std::strcmp(name, "true") == 0) return ZOR::gAny(true);
    if (std::strcmp(name, "false") == 0) return ZOR::gAny(false);
    if (std::strcmp(name, "boolean") == 0) return ZOR::gAny(ParseXmlBoolean(ElementText(element)));
    if (std::strcmp(name, "data") == 0) return ZOR::gAny(Base64Decode(ElementText(element)));
    if (std::strcmp(name, "date") == 0) return ZOR::gAny(PlistDate{});
    throw PlistError(std::string("Plist: XML unknown node type ") + name);
}

static void CheckDepth(int depth) {
    if (depth > kPlistMaxDepth) throw PlistError("Plist: XML nesting too deep");
}

PlistDict ParseXmlDict(const pugi::xml_node& element, int depth) {
    CheckDepth(depth);
    PlistDict dict;
    for (pugi::xml_node node = FirstValueNode(element); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element || std::strcmp(node.name(), "key") != 0)
            throw PlistError("Plist: XML dictionary key expected but not found");
        std::string key = ElementText(node);
        node = node.next_sibling();
        if (!node) throw PlistError("Plist: XML dictionary value expected for key " + key + "but not found");
        if (std::strcmp(node.name(), "key") == 0)
            throw PlistError("Plist: XML dictionary value expected for key " + key + "but found another key node");
        dict.insert_or_assign(std::move(key), ParseXmlValue(node, depth));
    }
    return dict;
}

PlistArray ParseXmlArray(const pugi::xml_node& element, int depth) {
    CheckDepth(depth);
    PlistArray array;
    for (pugi::xml_node node = FirstValueNode(element); node; node = node.next_sibling())
        array.push_back(ParseXmlValue(node, depth));
    return array;
}

namespace {

// XML 1.0 has no way to hold U+0000, and the document writer would cut the
// text at it: such a text is refused instead of being written short.
void AppendText(pugi::xml_node parent, const char* name, const std::string& text) {
    if (text.find('\0') != std::string::npos)
        throw PlistError(std::string("Plist Error: XML cannot hold the NUL byte in a ") + name);
    pugi::xml_node element = parent.append_child(name);
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

template <class T>
bool WriteInteger(pugi::xml_node parent, const ZOR::gAny& value, const char* name) {
    const T* v = value.As<T>();
    if (v == nullptr) return false;
    AppendText(parent, name, std::to_string(*v));
    return true;
}

void AppendValue(pugi::xml_node parent, const ZOR::gAny& value);

void AppendDict(pugi::xml_node parent, const PlistDict& dict) {
    pugi::xml_node element = parent.append_child("dict");
    for (const auto& [key, value] : dict) {
        AppendText(element, "key", key);
        AppendValue(element, value);
    }
}

void AppendArray(pugi::xml_node parent, const PlistArray& array) {
    pugi::xml_node element = parent.append_child("array");
    for (const auto& value : array) AppendValue(element, value);
}

void AppendValue(pugi::xml_node parent, const ZOR::gAny& value) {
    // The kinds are tested in this order; the integers all print in decimal.
    if (WriteInteger<PlistInt>(parent, value, "integer")) return;
    if (WriteInteger<PlistUnsigned>(parent, value, "uinteger")) return;
    if (WriteInteger<PlistInt64>(parent, value, "integer")) return;
    if (WriteInteger<PlistLong>(parent, value, "integer")) return;
    if (WriteInteger<PlistShort>(parent, value, "integer")) return;
    if (const auto* dict = value.As<PlistDict>()) return AppendDict(parent, *dict);
    if (const auto* text = value.As<std::string>()) return AppendText(parent, "string", *text);
    if (const auto* array = value.As<PlistArray>()) return AppendArray(parent, *array);
    if (const auto* data = value.As<PlistData>()) return AppendText(parent, "data", Base64Encode(*data));
    if (const auto* d = value.As<double>()) return AppendText(parent, "real", FormatReal(*d));
    if (const auto* f = value.As<float>()) return AppendText(parent, "real", FormatReal(*f));
    if (value.As<PlistDate>() != nullptr) return AppendText(parent, "date", std::string());
    if (const auto* b = value.As<bool>()) {
        parent.append_child(*b ? "true" : "false");
        return;
    }
    throw PlistError("Plist Error: Can't serialize type " + HeldTypeName(value));
}

// A value that cannot be written leaves the parent as it was: the element
// begun for it is taken out again before the error goes on.
template <class Append, class Value>
void AppendWhole(pugi::xml_node parent, const Value& value, Append append) {
    const pugi::xml_node before = parent.last_child();
    try {
        append(parent, value);
    } catch (...) {
        if (parent.last_child() != before) parent.remove_child(parent.last_child());
        throw;
    }
}

}  // namespace

void WriteXmlValue(pugi::xml_node parent, const ZOR::gAny& value) { AppendWhole(parent, value, AppendValue); }

void WriteXmlDict(pugi::xml_node parent, const PlistDict& dict) { AppendWhole(parent, dict, AppendDict); }

void WriteXmlArray(pugi::xml_node parent, const PlistArray& array) { AppendWhole(parent, array, AppendArray); }
