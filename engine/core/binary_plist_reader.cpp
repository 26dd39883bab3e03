#include "engine/core/binary_plist.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr size_t kTrailerSize = 32;

[[noreturn]] void OutOfBounds() { throw PlistError("Out of bounds getRange"); }

// Big-endian unsigned integer of `width` bytes, keeping its low 32 bits.
uint32_t ReadLow32(const uint8_t* p, uint64_t width) {
    const uint64_t skip = width > 4 ? width - 4 : 0;
    uint32_t value = 0;
    for (uint64_t i = skip; i < width; ++i) value = value << 8 | p[i];
    return value;
}

uint64_t ReadBig64(const uint8_t* p) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | p[i];
    return value;
}

// `length` bytes at `start` inside the object table; raises otherwise. The
// test is written so that no sum can wrap.
const uint8_t* ObjectRange(const BinaryPlistDocument& doc, uint64_t start, uint64_t length) {
    if (start > doc.tableEnd || length > doc.tableEnd - start) OutOfBounds();
    return doc.data + start;
}

uint64_t ObjectOffset(const BinaryPlistDocument& doc, uint64_t index) {
    if (index >= doc.entryCount) OutOfBounds();
    return ReadLow32(doc.data + doc.tableEnd + index * doc.offsetSize, doc.offsetSize);
}

// Width in bytes of an integer object of marker 0x1n: 2^n, n at most 15.
uint64_t IntegerWidth(uint8_t marker) { return uint64_t(1) << (marker & 0x0F); }

// The count of a data, text, array or dictionary object whose marker is at
// `offset`: the low nibble, or for 15 the integer object that follows. Sets
// `content` to where the object's content begins.
uint64_t ReadCount(const BinaryPlistDocument& doc, uint64_t offset, uint8_t marker, uint64_t& content) {
    content = offset + 1;
    if ((marker & 0x0F) != 0x0F) return marker & 0x0F;
    const uint8_t intMarker = *ObjectRange(doc, content, 1);
    if ((intMarker & 0xF0) != 0x10) throw PlistError("Plist: object count is not an integer");
    const uint64_t width = IntegerWidth(intMarker);
    const uint8_t* p = ObjectRange(doc, content + 1, width);
    uint64_t count = 0;
    for (uint64_t i = 0; i < width; ++i) {
        if (count >> 56 != 0) OutOfBounds();  // no count that large can fit in the document
        count = count << 8 | p[i];
    }
    content += 1 + width;
    return count;
}

// `count` items of `width` bytes each at `start`; the product is checked.
const uint8_t* ItemsRange(const BinaryPlistDocument& doc, uint64_t start, uint64_t count, uint64_t width) {
    if (width != 0 && count > doc.tableEnd / width) OutOfBounds();
    return ObjectRange(doc, start, count * width);
}

void CountMade(BinaryPlistDocument& doc, uint64_t bytes) {
    ++doc.objectsMade;
    doc.bytesMade += bytes;
    if (doc.objectsMade > doc.objectLimit || doc.bytesMade > doc.byteLimit)
        throw PlistError("Plist: document expands to too many objects");
}

ZOR::gAny ParseSimple(uint8_t marker) {
    switch (marker) {
        case 0x08: return ZOR::gAny(false);
        case 0x09: return ZOR::gAny(true);
        case 0x00: throw PlistError("Plist: null byte encountered, unsure how to parse");
        case 0x0F: throw PlistError("Plist: fill byte encountered, unsure how to parse");
        default: break;
    }
    throw PlistError(std::string("Plist: unknown header ") + static_cast<char>(marker));
}

ZOR::gAny ParseInteger(const BinaryPlistDocument& doc, uint64_t offset, uint8_t marker) {
    const uint64_t width = IntegerWidth(marker);
    const uint8_t* p = ObjectRange(doc, offset + 1, width);
    return ZOR::gAny(static_cast<int32_t>(ReadLow32(p, width)), AnyIntToText);
}

ZOR::gAny ParseReal(const BinaryPlistDocument& doc, uint64_t offset, uint8_t marker) {
    const uint8_t n = marker & 0x0F;
    if (n == 2) {
        const uint32_t bits = ReadLow32(ObjectRange(doc, offset + 1, 4), 4);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return ZOR::gAny(static_cast<double>(value));
    }
    if (n == 3) {
        const uint64_t bits = ReadBig64(ObjectRange(doc, offset + 1, 8));
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return ZOR::gAny(value);
    }
    throw PlistError("Plist: real of unsupported size");
}

ZOR::gAny ParseBytes(BinaryPlistDocument& doc, uint64_t offset, uint8_t marker) {
    uint64_t content = 0;
    const uint64_t count = ReadCount(doc, offset, marker, content);
    const uint8_t* p = ObjectRange(doc, content, count);
    CountMade(doc, count);
    if ((marker & 0xF0) == 0x40) return ZOR::gAny(PlistData(p, p + count));
    return ZOR::gAny(std::string(reinterpret_cast<const char*>(p), count));
}

// The reference at position i of a run of references.
uint64_t Reference(const BinaryPlistDocument& doc, const uint8_t* refs, uint64_t i) {
    return ReadLow32(refs + i * doc.refSize, doc.refSize);
}

// Marks a container open while its contents are parsed, so that a reference
// back to it is refused instead of recursing for ever.
class OpenContainer {
public:
    OpenContainer(BinaryPlistDocument& doc, uint64_t index) : doc_(doc), index_(index) {
        if (doc.open[index]) throw PlistError("Plist: object refers to itself");
        if (doc.depth >= kPlistMaxDepth) throw PlistError("Plist: nesting too deep");
        ++doc.depth;
        doc.open[index] = true;
    }
    ~OpenContainer() {
        doc_.open[index_] = false;
        --doc_.depth;
    }
    OpenContainer(const OpenContainer&) = delete;
    OpenContainer& operator=(const OpenContainer&) = delete;

private:
    BinaryPlistDocument& doc_;
    uint64_t index_;
};

ZOR::gAny ParseArray(BinaryPlistDocument& doc, uint64_t offset, uint8_t marker) {
    uint64_t content = 0;
    const uint64_t count = ReadCount(doc, offset, marker, content);
    const uint8_t* refs = ItemsRange(doc, content, count, doc.refSize);
    PlistArray array;
    // Never more than the objects still allowed: shared references could
    // otherwise make a small document ask for a large array.
    array.reserve(std::min(count, doc.objectLimit - doc.objectsMade));
    for (uint64_t i = 0; i < count; ++i) array.push_back(ParseBinaryObject(doc, Reference(doc, refs, i)));
    return ZOR::gAny(std::move(array));
}

// A dictionary key: text read directly; any other object is parsed first (so
// its own faults are reported) and then refused as a key.
std::string ParseKey(BinaryPlistDocument& doc, uint64_t index) {
    const uint64_t offset = ObjectOffset(doc, index);
    const uint8_t marker = *ObjectRange(doc, offset, 1);
    if ((marker & 0xF0) == 0x50) {
        uint64_t content = 0;
        const uint64_t count = ReadCount(doc, offset, marker, content);
        const uint8_t* p = ObjectRange(doc, content, count);
        CountMade(doc, count);
        return std::string(reinterpret_cast<const char*>(p), count);
    }
    ParseBinaryObject(doc, index);
    throw PlistError("Error parsing dictionary.  Key can't be parsed as a string");
}

ZOR::gAny ParseDict(BinaryPlistDocument& doc, uint64_t offset, uint8_t marker) {
    uint64_t content = 0;
    const uint64_t count = ReadCount(doc, offset, marker, content);
    if (count > UINT64_MAX / 2) OutOfBounds();
    const uint8_t* refs = ItemsRange(doc, content, count * 2, doc.refSize);
    PlistDict dict;
    for (uint64_t i = 0; i < count; ++i) {
        std::string key = ParseKey(doc, Reference(doc, refs, i));
        ZOR::gAny value = ParseBinaryObject(doc, Reference(doc, refs, count + i));
        // Keys come in ascending order from well-formed writers: the hint
        // makes each insertion constant time; a later duplicate wins.
        dict.insert_or_assign(dict.end(), std::move(key), std::move(value));
    }
    return ZOR::gAny(std::move(dict));
}

}  // namespace

BinaryPlistDocument::BinaryPlistDocument(const uint8_t* bytes, size_t length) : data(bytes), size(length) {
    if (data == nullptr || size < kTrailerSize) OutOfBounds();
    const uint8_t* trailer = data + size - kTrailerSize;
    offsetSize = trailer[6];
    refSize = trailer[7];
    if (offsetSize == 0 || refSize == 0) throw PlistError("Plist: trailer gives an offset or reference size of 0");
    tableEnd = ReadBig64(trailer + 24);
    if (tableEnd > size - kTrailerSize) OutOfBounds();
    entryCount = (size - kTrailerSize - tableEnd) / offsetSize;
    // A document whose objects are not shared makes at most one object per
    // byte and no more text and data bytes than it holds. Shared references
    // may multiply that, up to a small factor of the real bytes (never of the
    // offset table's entry count, which padding with duplicate entries can
    // inflate) and a fixed ceiling whatever the size.
    const uint64_t total = static_cast<uint64_t>(size);
    objectLimit = std::min<uint64_t>(1024 + kPlistObjectsPerByte * total, kPlistMaxObjects);
    byteLimit = std::max<uint64_t>(total, std::min<uint64_t>((uint64_t(1) << 20) + 16 * total, kPlistMaxExpandedBytes));
    open.assign(entryCount, false);
}

ZOR::gAny ParseBinaryObject(BinaryPlistDocument& doc, uint64_t index) {
    const uint64_t offset = ObjectOffset(doc, index);
    const uint8_t marker = *ObjectRange(doc, offset, 1);
    switch (marker & 0xF0) {
        case 0x00: CountMade(doc, 0); return ParseSimple(marker);
        case 0x10: CountMade(doc, 0); return ParseInteger(doc, offset, marker);
        case 0x20: CountMade(doc, 0); return ParseReal(doc, offset, marker);
        case 0x30:
            CountMade(doc, 0);
            ObjectRange(doc, offset + 1, 8);
            return ZOR::gAny(PlistDate{});
        case 0x40:
        case 0x50: return ParseBytes(doc, offset, marker);
        case 0xA0: {
            CountMade(doc, 0);
            OpenContainer guard(doc, index);
            return ParseArray(doc, offset, marker);
        }
        case 0xD0: {
            CountMade(doc, 0);
            OpenContainer guard(doc, index);
            return ParseDict(doc, offset, marker);
        }
        default: throw PlistError("This type is not supported");
    }
}

ZOR::gAny ParseBinaryPlist(const uint8_t* data, size_t size) {
    BinaryPlistDocument doc(data, size);
    return ParseBinaryObject(doc, 0);
}
