/*
 * Writes a property list as an XML document, to a file or into a string. Document puts the frame
 * around the root dictionary, and Value picks the element for each held type, going back through
 * Dict and Array for nested ones. All text gathers in one Output, which passes it to a sink
 * function, so both targets share the same code. Problems are raised as exceptions, and by then
 * part of the document may already have reached the sink.
 */
#include "tools/zplist/xml_document_writer.h"

#include <cstring>
#include <stdexcept>

#include "engine/core/base64.h"
#include "engine/core/plist_error.h"

namespace zplist {

namespace {

// Collects the text in a buffer and hands it to the sink in large blocks.
class Output {
public:
    using Sink = void (*)(void* target, const char* bytes, size_t size);

    // The extra room lets small pieces run past the block size without growing the buffer.
    Output(Sink sink, void* target) : sink_(sink), target_(target) { buffer_.reserve(kBlock + 4096); }

    // The size is checked after appending, so the text of one call is never split between two
    // blocks, and a block can be larger than kBlock.
    void Put(const char* text, size_t size) {
        buffer_.append(text, size);
        if (buffer_.size() >= kBlock) Flush();
    }
    void Put(const char* text) { Put(text, std::strlen(text)); }
    void Put(const std::string& text) { Put(text.data(), text.size()); }
    // Does not check the size; the next Put or Escaped does.
    void Indent(int depth) { buffer_.append(static_cast<size_t>(depth), '\t'); }

    // Character data as the document writer escapes it: the markup
    // characters by name, control characters other than tab and line breaks
    // by number (two digits), everything else as it is.
    void Escaped(const std::string& text) {
        // Marks the first byte not yet copied. Plain stretches are appended in one go when a
        // special byte or the end is reached.
        const char* run = text.data();
        const char* end = run + text.size();
        for (const char* c = run; c != end; ++c) {
            const auto byte = static_cast<unsigned char>(*c);
            const char* name = nullptr;
            if (byte == '&') {
                name = "&amp;";
            } else if (byte == '<') {
                name = "&lt;";
            } else if (byte == '>') {
                // The last test covers bytes from 0x80 up as well, so UTF-8 sequences pass
                // unchanged.
                name = "&gt;";
            } else if (byte >= 32 || byte == '\t' || byte == '\n' || byte == '\r') {
                continue;
            }
            // For "a<b" this appends "a", then "&lt;" follows and run moves to "b", which the
            // append after the loop copies.
            buffer_.append(run, static_cast<size_t>(c - run));
            if (name != nullptr) {
                buffer_.append(name);
            } else {
                // Only bytes below 32 get here, so two digits are enough: 27 becomes "&#27;" and 1
                // becomes "&#01;".
                const char number[] = {'&', '#', static_cast<char>('0' + byte / 10), static_cast<char>('0' + byte % 10), ';'};
                buffer_.append(number, sizeof number);
            }
            run = c + 1;
        }
        buffer_.append(run, static_cast<size_t>(end - run));
        if (buffer_.size() >= kBlock) Flush();
    }

    // Nothing calls this on destruction, so the last part of a document is lost unless its writer
    // flushes at the end.
    void Flush() {
        if (buffer_.empty()) return;
        sink_(target_, buffer_.data(), buffer_.size());
        buffer_.clear();
    }

private:
    static constexpr size_t kBlock = 1 << 20;
    std::string buffer_;
    Sink sink_;
    void* target_;
};

// Declared ahead because Dict and Array call Value, which calls them.
void Value(Output& out, const ZOR::gAny& value, int depth);

// An element holding text: inline when there is text, empty-element form
// when there is none.
void TextElement(Output& out, const char* name, const std::string& text, int depth) {
    // Tested before any part of the element is put out. XML has no way to write this character,
    // not even by number.
    if (text.find('\0') != std::string::npos)
        throw PlistError(std::string("Plist Error: XML cannot hold the NUL byte in a ") + name);
    out.Indent(depth);
    out.Put("<");
    out.Put(name);
    // An empty string is written as "<string />".
    if (text.empty()) {
        out.Put(" />\n");
        return;
    }
    out.Put(">");
    out.Escaped(text);
    out.Put("</");
    out.Put(name);
    out.Put(">\n");
}

// Serves empty containers and the values whose element name says it all, such as "true".
void EmptyElement(Output& out, const char* name, int depth) {
    out.Indent(depth);
    out.Put("<");
    out.Put(name);
    out.Put(" />\n");
}

void Dict(Output& out, const PlistDict& dict, int depth) {
    if (dict.empty()) return EmptyElement(out, "dict", depth);
    out.Indent(depth);
    out.Put("<dict>\n");
    // A key and its value are siblings, and only their order ties them together, so the key must
    // be written right before its value.
    for (const auto& [key, value] : dict) {
        TextElement(out, "key", key, depth + 1);
        Value(out, value, depth + 1);
    }
    out.Indent(depth);
    out.Put("</dict>\n");
}

void Array(Output& out, const PlistArray& array, int depth) {
    if (array.empty()) return EmptyElement(out, "array", depth);
    out.Indent(depth);
    out.Put("<array>\n");
    for (const auto& value : array) Value(out, value, depth + 1);
    out.Indent(depth);
    out.Put("</array>\n");
}

template <class T>
bool Integer(Output& out, const ZOR::gAny& value, const char* name, int depth) {
    // Writes nothing when the value holds another type, so the caller can go on to the next test.
    const T* v = value.As<T>();
    if (v == nullptr) return false;
    TextElement(out, name, std::to_string(*v), depth);
    return true;
}

// The kinds in the order the property list's XML writer tests them.
void Value(Output& out, const ZOR::gAny& value, int depth) {
    // The first match ends the search. All signed widths share one element name, and only
    // PlistUnsigned has its own.
    if (Integer<PlistInt>(out, value, "integer", depth)) return;
    if (Integer<PlistUnsigned>(out, value, "uinteger", depth)) return;
    if (Integer<PlistInt64>(out, value, "integer", depth)) return;
    if (Integer<PlistLong>(out, value, "integer", depth)) return;
    if (Integer<PlistShort>(out, value, "integer", depth)) return;
    if (const auto* dict = value.As<PlistDict>()) return Dict(out, *dict, depth);
    if (const auto* text = value.As<std::string>()) return TextElement(out, "string", *text, depth);
    if (const auto* array = value.As<PlistArray>()) return Array(out, *array, depth);
    if (const auto* data = value.As<PlistData>()) return TextElement(out, "data", Base64Encode(*data), depth);
    if (const auto* d = value.As<double>()) return TextElement(out, "real", FormatReal(*d), depth);
    if (const auto* f = value.As<float>()) return TextElement(out, "real", FormatReal(*f), depth);
    // Only the kind is written for a date, without content.
    if (value.As<PlistDate>() != nullptr) return EmptyElement(out, "date", depth);
    if (const auto* b = value.As<bool>()) return EmptyElement(out, *b ? "true" : "false", depth);
    // An unknown type stops the whole document rather than leaving a key without a value.
    throw PlistError("Plist Error: Can't serialize type " + HeldTypeName(value));
}

void Document(Output& out, const PlistDict& root) {
    out.Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n");
    // The root sits one tab inside the plist element; an empty one becomes "<dict />".
    Dict(out, root, 1);
    out.Put("</plist>\n");
    // Hands over what is left, which for a document under 1 MiB can be all of it.
    out.Flush();
}

void ToFile(void* target, const char* bytes, size_t size) {
    // A short write throws, which ends the document at once. What fwrite accepted may still wait
    // in the stream's buffer, so the caller has to check the close as well.
    if (std::fwrite(bytes, 1, size, static_cast<std::FILE*>(target)) != size)
        throw std::runtime_error("cannot write the XML document");
}

void ToString(void* target, const char* bytes, size_t size) { static_cast<std::string*>(target)->append(bytes, size); }

}  // namespace

void WriteXmlDocument(std::FILE* file, const PlistDict& root) {
    // The file is only borrowed: it stays open, and closing it is the caller's task.
    Output out(&ToFile, file);
    Document(out, root);
}

std::string XmlDocumentText(const PlistDict& root) {
    std::string text;
    // The sink appends to `text` through this pointer, so the string must outlive `out`.
    Output out(&ToString, &text);
    Document(out, root);
    return text;
}

}  // namespace zplist
