/*
 * Prints a property list as an indented outline, one line for each value. ListDict and ListArray
 * give each child a label and pass it to ListValue, which prints its line and calls them again for
 * nested containers, two blanks deeper. Scalars are put into words by Describe.
 */
#include "tools/zplist/plist_listing.h"

#include <cstdio>
#include <string>

namespace zplist {

namespace {

// Declared ahead because ListArray and ListValue call each other.
void ListValue(std::ostream& out, const std::string& label, const ZOR::gAny& value, int indent);

// Text in double quotes, with quotes, backslashes and control bytes escaped
// so that every value stays on its line.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // The unsigned type matters: as negative chars, bytes from 0x80 up would pass the test for
    // control bytes, and UTF-8 text would come out as escapes.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char code[8];
            // A line feed becomes the four characters \x0A.
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The first bytes in hexadecimal; long data is cut with "...".
std::string Hex(const PlistData& data) {
    // At most 32 bytes are shown.
    const size_t shown = data.size() < 32 ? data.size() : 32;
    std::string out;
    for (size_t i = 0; i < shown; ++i) {
        // Holds exactly a blank, two digits and the closing NUL.
        char byte[4];
        std::snprintf(byte, sizeof byte, "%s%02X", i == 0 ? "" : " ", data[i]);
        out += byte;
    }
    if (shown < data.size()) out += " ...";
    return out;
}

std::string Count(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// The kind and value of a scalar; empty when the value is a container.
std::string Describe(const ZOR::gAny& value) {
    // As gives null for another type, so each integer width needs its own test. The signed ones
    // share a label.
    if (const auto* v = value.As<PlistInt>()) return "integer " + std::to_string(*v);
    if (const auto* v = value.As<PlistUnsigned>()) return "uinteger " + std::to_string(*v);
    if (const auto* v = value.As<PlistInt64>()) return "integer " + std::to_string(*v);
    if (const auto* v = value.As<PlistLong>()) return "integer " + std::to_string(*v);
    if (const auto* v = value.As<PlistShort>()) return "integer " + std::to_string(*v);
    if (const auto* v = value.As<double>()) return "real " + FormatReal(*v);
    if (const auto* v = value.As<float>()) return "real " + FormatReal(*v);
    if (const auto* v = value.As<std::string>()) return "string " + Quoted(*v);
    if (const auto* v = value.As<bool>()) return *v ? "true" : "false";
    if (const auto* v = value.As<PlistData>()) {
        const std::string size = "data " + Count(v->size(), "byte", "bytes");
        // Two bytes read "data 2 bytes: 01 FF"; empty data stops at "data 0 bytes", without a
        // colon.
        return v->empty() ? size : size + ": " + Hex(*v);
    }
    if (value.As<PlistDate>() != nullptr) return "date";
    // Any type not tested above is shown by its type name. ListValue takes out dictionaries and
    // arrays before it calls Describe.
    return "(" + HeldTypeName(value) + ")";
}

void ListArray(std::ostream& out, const PlistArray& array, int indent) {
    // Elements are labelled from zero: [0], [1] and so on.
    for (size_t i = 0; i < array.size(); ++i) ListValue(out, "[" + std::to_string(i) + "]", array[i], indent);
}

void ListValue(std::ostream& out, const std::string& label, const ZOR::gAny& value, int indent) {
    out << std::string(static_cast<size_t>(indent), ' ') << label << ": ";
    if (const auto* dict = value.As<PlistDict>()) {
        // The count stays on the label's line; an empty container prints "0 entries" and nothing
        // below it.
        out << "dict, " << Count(dict->size(), "entry", "entries") << '\n';
        ListDict(out, *dict, indent + 2);
    } else if (const auto* array = value.As<PlistArray>()) {
        out << "array, " << Count(array->size(), "element", "elements") << '\n';
        ListArray(out, *array, indent + 2);
    } else {
        out << Describe(value) << '\n';
    }
}

}  // namespace

void ListDict(std::ostream& out, const PlistDict& dict, int indent) {
    // Keys are quoted as well, so a line break in a key cannot split its line.
    for (const auto& [key, value] : dict) ListValue(out, Quoted(key), value, indent);
}

}  // namespace zplist
