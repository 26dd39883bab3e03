#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/plist_error.h"
#include "engine/core/variant_value.h"

class ZCBinaryFile;

// Binary property lists: "bplist00", the objects, an offset table and a
// 32-byte trailer. The reader takes counts, offsets and references from the
// document, which may be damaged (saved profiles reach it), so every range is
// checked before use, nesting is bounded, cycles are refused and the number
// of objects and bytes it makes is bounded; a refusal raises PlistError.

// Bounds on what one document may expand to through shared references: at
// most kPlistObjectsPerByte values per byte of the document (plus a small
// allowance) and never more than kPlistMaxObjects values; text and data bytes
// at most 16 per document byte and kPlistMaxExpandedBytes in all, unless the
// document itself is larger.
constexpr uint64_t kPlistObjectsPerByte = 2;
constexpr uint64_t kPlistMaxObjects = uint64_t(1) << 23;
constexpr uint64_t kPlistMaxExpandedBytes = uint64_t(1) << 28;

// What the reader keeps of one document while it parses. The bytes are
// borrowed, never copied.
struct BinaryPlistDocument {
    BinaryPlistDocument(const uint8_t* data, size_t size);

    const uint8_t* data;
    size_t size;
    uint64_t tableEnd = 0;     // the objects lie in [0, tableEnd); the offset table starts here
    uint64_t entryCount = 0;   // entries in the offset table: the valid object indices
    uint8_t offsetSize = 0;
    uint8_t refSize = 0;

    // Guards against damaged documents.
    int depth = 0;
    uint64_t objectsMade = 0;
    uint64_t bytesMade = 0;
    uint64_t objectLimit = 0;
    uint64_t byteLimit = 0;
    std::vector<bool> open;  // containers being parsed, by index: a reference back is a cycle
};

// The value of object `index` with all its contents.
ZOR::gAny ParseBinaryObject(BinaryPlistDocument& document, uint64_t index);

// The value of a whole document (object 0).
ZOR::gAny ParseBinaryPlist(const uint8_t* data, size_t size);

// The whole document for a root value. Raises before producing anything
// when a value of a kind the format does not take is found.
std::vector<uint8_t> WriteBinaryPlist(const ZOR::gAny& root);
std::vector<uint8_t> WriteBinaryPlist(const PlistDict& root);

// The document's length as a signed 32-bit little-endian count, then the
// document.
void WriteBinaryPlistFile(ZCBinaryFile& stream, const ZOR::gAny& root);
void WriteBinaryPlistFile(ZCBinaryFile& stream, const PlistDict& root);
