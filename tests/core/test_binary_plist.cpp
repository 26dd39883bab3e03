/*
 * These tests check the binary property list writer and reader against documents built by hand.
 * Small helpers put together a header, objects, an offset table and a 32-byte trailer, so that a
 * test can state exact bytes or damage a single field. Writer tests compare bytes; reader tests
 * look at the values that come back or at the exact text of the PlistError. The later tests deal
 * with hostile shapes: cycles, deep nesting, shared references that multiply, and truncated input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/binary_plist.h"

namespace {

using ZOR::gAny;
using Bytes = std::vector<uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Header() { return {'b', 'p', 'l', 'i', 's', 't', '0', '0'}; }

Bytes BigEndian(uint64_t value, unsigned width) {
    Bytes out;
    // The index runs from width - 1 down to 0, so the highest byte comes first: 258 in two bytes
    // gives 1, 2. A width above 8 would shift by more than the value has bits.
    for (unsigned i = width; i-- > 0;) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return out;
}

Bytes Trailer(uint8_t offsetSize, uint8_t refSize, uint64_t count, uint64_t tableOffset) {
    // Six unused bytes, the two sizes and three 8-byte numbers make 32. The middle number is the
    // index of the root, which is object 0 in the documents built here.
    return Concat({Bytes(6, 0), {offsetSize, refSize}, BigEndian(count, 8), BigEndian(0, 8), BigEndian(tableOffset, 8)});
}

// A document from its objects, laid out back to back after the header, with
// 1-byte offsets and references.
Bytes Document(const std::vector<Bytes>& objects) {
    Bytes body = Header();
    Bytes offsets;
    for (const auto& o : objects) {
        // The offset is cut to one byte, so each object must start below 256. The first one starts
        // at 8, right after the header.
        offsets.push_back(static_cast<uint8_t>(body.size()));
        body.insert(body.end(), o.begin(), o.end());
    }
    const uint64_t table = body.size();
    return Concat({body, offsets, Trailer(1, 1, objects.size(), table)});
}

gAny Read(const Bytes& doc) { return ParseBinaryPlist(doc.data(), doc.size()); }

std::string ErrorOf(const Bytes& doc) {
    try {
        Read(doc);
    } catch (const PlistError& e) {
        return e.what();
    }
    // A document that is read without complaint gives this text, so a missing error shows up as a
    // mismatch in the comparison.
    return "(no error)";
}

PlistDict Dict(std::initializer_list<std::pair<const std::string, gAny>> entries) { return PlistDict(entries); }

TEST(BinaryPlist, EmptyDictionaryDocument) {
    // The single object lies at offset 8 and the table at 9: 8 + 1 + 1 + 32 = 42 bytes.
    const Bytes expected = Concat({Header(), {0xD0, 0x08}, Trailer(1, 1, 1, 9)});
    EXPECT_EQ(expected.size(), 42u);
    EXPECT_EQ(WriteBinaryPlist(PlistDict{}), expected);
    EXPECT_EQ(WriteBinaryPlist(gAny(PlistDict{})), expected);
    EXPECT_TRUE(Read(expected).As<PlistDict>()->empty());
}

TEST(BinaryPlist, OneEntryDictionary) {
    // 0xD1 is a dictionary of one entry, followed by the references to its key (1) and value (2).
    // It takes three bytes, so the key starts at 11, the value at 13 and the table at 15.
    const Bytes expected = Concat({Header(), {0xD1, 0x01, 0x02, 0x51, 'a', 0x10, 0x02}, {8, 11, 13}, Trailer(1, 1, 3, 15)});
    EXPECT_EQ(WriteBinaryPlist(Dict({{"a", gAny(2, AnyIntToText)}})), expected);
    const gAny back = Read(expected);
    EXPECT_EQ(*back.As<PlistDict>()->at("a").As<int32_t>(), 2);
    // The integer made by the reader can be turned into text, just like the one that was written.
    EXPECT_EQ(back.As<PlistDict>()->at("a").ToText(), "2");
}

TEST(BinaryPlist, KeysFirstThenValuesInKeyOrder) {
    PlistDict inner = Dict({{"x", gAny(true)}});
    const Bytes doc = WriteBinaryPlist(Dict({{"b", gAny(inner)}, {"a", gAny(false)}}));
    // root, keys "a" "b", value of a, value of b (dict, its key x, its value).
    const Bytes objects(doc.begin() + 8, doc.end() - 32 - 7);
    // "a" comes first although "b" was given first, because the dictionary is sorted. The inner
    // dictionary is object 4, and its own key and value get the next free numbers, 5 and 6.
    EXPECT_EQ(objects, (Bytes{0xD2, 1, 2, 3, 4, 0x51, 'a', 0x51, 'b', 0x08, 0xD1, 5, 6, 0x51, 'x', 0x09}));
}

TEST(BinaryPlist, FifteenEntriesUseACountObject) {
    PlistDict d;
    for (int i = 0; i < 15; ++i) d[std::string(1, static_cast<char>('a' + i))] = gAny(i, AnyIntToText);
    const Bytes doc = WriteBinaryPlist(d);
    // The low half of the marker holds counts up to 14. The value 15 says that an integer object
    // with the real count follows, here 0x10 0x0F.
    EXPECT_EQ(doc[8], 0xDF);
    EXPECT_EQ(doc[9], 0x10);
    EXPECT_EQ(doc[10], 0x0F);
    EXPECT_EQ(Read(doc).As<PlistDict>()->size(), 15u);
}

// Each value is written as the root of its own document; the object bytes
// follow the header.
Bytes RootObject(const gAny& value) {
    const Bytes doc = WriteBinaryPlist(value);
    // The 1 stands for an offset table of one byte, so this works only for values that are written
    // as a single object.
    return Bytes(doc.begin() + 8, doc.end() - 32 - 1);
}

template <class T>
gAny Held(T value) {
    gAny v;
    // The value is stored as exactly T, so a case can choose a short, long, 64-bit or float where
    // a plain number would become an int or double.
    v.Reset(value, nullptr);
    return v;
}

TEST(BinaryPlist, ScalarEncodings) {
    // Non-negative integers take the fewest of 1, 2, 4 or 8 bytes: 255 is 10 FF, 256 is 11 01 00.
    // Negative ones take eight whatever their type, since the shorter forms are read as unsigned.
    // A float of 0 stays four bytes wide, but 0.5 is widened to eight. Text counts bytes, not
    // characters, so an "h" and one accented letter have the marker 0x53.
    const struct {
        const char* what;
        gAny value;
        Bytes bytes;
    } cases[] = {
        {"0", gAny(0, AnyIntToText), {0x10, 0x00}},
        {"255", gAny(255, AnyIntToText), {0x10, 0xFF}},
        {"256", gAny(256, AnyIntToText), {0x11, 0x01, 0x00}},
        {"65536", gAny(65536, AnyIntToText), {0x12, 0x00, 0x01, 0x00, 0x00}},
        {"-1", gAny(-1, AnyIntToText), {0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"64-bit 2^32", Held(PlistInt64(1) << 32), {0x13, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"long 3", Held(PlistLong(3)), {0x10, 0x03}},
        {"short -2", Held(PlistShort(-2)), {0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
        {"float 0", Held(0.0f), {0x22, 0, 0, 0, 0}},
        {"float 0.5", Held(0.5f), {0x23, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}},
        {"double -0", gAny(-0.0), {0x23, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {"true", gAny(true), {0x09}},
        {"false", gAny(false), {0x08}},
        {"date", gAny(PlistDate{}), {0x33, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty text", gAny(std::string()), {0x50}},
        {"empty data", gAny(PlistData{}), {0x40}},
        {"text", gAny(std::string("h\xC3\xA9")), {0x53, 'h', 0xC3, 0xA9}},
        {"long text", gAny(std::string(15, 'z')), Concat({{0x5F, 0x10, 0x0F}, Bytes(15, 'z')})},
        {"data", gAny(PlistData{1, 2}), {0x42, 1, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(RootObject(c.value), c.bytes) << c.what;
}

TEST(BinaryPlist, ScalarsReadBack) {
    EXPECT_EQ(*Read(WriteBinaryPlist(gAny(-1, AnyIntToText))).As<int32_t>(), -1);
    const gAny wide = Read(WriteBinaryPlist(Held(PlistInt64(3000000000LL))));
    // 3000000000 is too large for a signed 32-bit integer but fits an unsigned one, so four bytes
    // are enough. Read back as int32_t it becomes 3000000000 - 2^32 = -1294967296.
    EXPECT_EQ(WriteBinaryPlist(Held(PlistInt64(3000000000LL)))[8], 0x12);
    EXPECT_EQ(*wide.As<int32_t>(), static_cast<int32_t>(3000000000u));
    const gAny zero = Read(WriteBinaryPlist(Held(0.0f)));
    // A float is not kept as such: the reader answers with a double, and this one has no text
    // form.
    ASSERT_NE(zero.As<double>(), nullptr);
    EXPECT_EQ(*zero.As<double>(), 0.0);
    EXPECT_EQ(zero.ToText(), "");
    EXPECT_EQ(*Read(WriteBinaryPlist(gAny(std::string()))).As<std::string>(), "");
    EXPECT_TRUE(Read(WriteBinaryPlist(gAny(PlistData{}))).As<PlistData>()->empty());

    // Reading keeps the low 32 bits: short integers are never negative.
    EXPECT_EQ(*Read(Document({{0x11, 0xFF, 0xFF}})).As<int32_t>(), 65535);
    // The smallest int is written as a difference because 2147483648 itself does not fit an int.
    EXPECT_EQ(*Read(Document({{0x12, 0x80, 0, 0, 0}})).As<int32_t>(), -2147483647 - 1);
    // Of a 16-byte integer only the low end counts: the eight leading ones are dropped and 7
    // remains.
    EXPECT_EQ(*Read(Document({{0x14, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 7}})).As<int32_t>(), 7);
    EXPECT_EQ(*Read(Document({{0x22, 0x3F, 0xC0, 0, 0}})).As<double>(), 1.5);
    // This date marker has a size of 0 in its low half, and the result is 0 seconds although the
    // bytes after it are not zero.
    EXPECT_EQ(Read(Document({{0x30, 1, 2, 3, 4, 5, 6, 7, 8}})).As<PlistDate>()->seconds, 0.0);
}

TEST(BinaryPlist, RoundTripOfALargeNestedValue) {
    // Enough objects for 2-byte references and enough bytes for 3-byte offsets.
    PlistDict root;
    PlistArray items;
    // 400 dictionaries alone pass the 255 objects that one-byte references can name, and 400 blobs
    // of 200 bytes make 80000, past the 65535 that two-byte offsets reach.
    for (int i = 0; i < 400; ++i) {
        PlistDict item;
        item["id"] = gAny(i * 1000, AnyIntToText);
        item["name"] = gAny(std::string(static_cast<size_t>(i % 40), 'n'));
        item["blob"] = gAny(PlistData(200, static_cast<uint8_t>(i)));
        item["ratio"] = gAny(i / 8.0);
        items.push_back(gAny(item));
    }
    root["items"] = gAny(items);
    root["flag"] = gAny(true);
    // This key is not valid UTF-8; it has to come through unchanged for the second writing below
    // to match.
    root["\xFF"] = gAny(PlistDate{});
    const Bytes doc = WriteBinaryPlist(root);
    const uint8_t* trailer = doc.data() + doc.size() - 32;
    // Bytes 6 and 7 of the trailer are the offset size and the reference size.
    EXPECT_EQ(trailer[6], 3);
    EXPECT_EQ(trailer[7], 2);

    const gAny back = Read(doc);
    const auto& dict = *back.As<PlistDict>();
    ASSERT_EQ(dict.size(), 3u);
    const auto& list = *dict.at("items").As<PlistArray>();
    ASSERT_EQ(list.size(), 400u);
    const auto& last = *list[399].As<PlistDict>();
    EXPECT_EQ(*last.at("id").As<int32_t>(), 399000);
    EXPECT_EQ(last.at("name").As<std::string>()->size(), 399u % 40);
    EXPECT_EQ(*last.at("blob").As<PlistData>(), PlistData(200, static_cast<uint8_t>(399)));
    EXPECT_EQ(*last.at("ratio").As<double>(), 399 / 8.0);
    // The checks above look at the last item only; writing the result again and comparing all
    // bytes covers the other 399 and the order of the keys.
    EXPECT_EQ(WriteBinaryPlist(*back.As<PlistDict>()), doc);
}

TEST(BinaryPlist, WriterRefusesKindsItCannotWrite) {
    const struct {
        gAny value;
        const char* error;
    } cases[] = {
        {gAny(Dict({{"u", gAny(1u, AnyUIntToText)}})), "Plist Error: Can't serialize type unsigned int"},
        {gAny(PlistArray{gAny()}), "Plist Error: Can't serialize type void"},
    };
    for (const auto& c : cases) {
        try {
            // The text of the error matters here, so the exception is caught by hand; the next
            // line is reached only if nothing was thrown.
            WriteBinaryPlist(c.value);
            ADD_FAILURE() << "no error";
        } catch (const PlistError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// A self-contained chain of `n` arrays, each holding `width` references to
// the next; the last holds nothing.
Bytes ArrayChain(int n, int width) {
    std::vector<Bytes> objects;
    for (int i = 0; i < n; ++i) {
        // The low half of the marker is the number of references, so width must stay below 15,
        // where a separate count object would be expected. The last array gets 0xA0, an empty one.
        Bytes a{static_cast<uint8_t>(0xA0 | (i + 1 < n ? width : 0))};
        for (int k = 0; i + 1 < n && k < width; ++k) {
            // References take two bytes because chains of up to 600 arrays have indices above 255.
            const Bytes ref = BigEndian(static_cast<uint64_t>(i + 1), 2);
            a.insert(a.end(), ref.begin(), ref.end());
        }
        objects.push_back(a);
    }
    // Offsets of more than 255 bytes need wider entries: lay out by hand.
    Bytes body = Header();
    std::vector<uint64_t> offsets;
    for (const auto& o : objects) {
        offsets.push_back(body.size());
        body.insert(body.end(), o.begin(), o.end());
    }
    const uint64_t table = body.size();
    for (uint64_t off : offsets) {
        const Bytes e = BigEndian(off, 2);
        body.insert(body.end(), e.begin(), e.end());
    }
    return Concat({body, Trailer(2, 2, objects.size(), table)});
}

TEST(BinaryPlist, DamagedDocumentsRaise) {
    const std::string oob = "Out of bounds getRange";
    Bytes badOffsetTable = Document({{0xD0}});
    // Byte 9 is the only entry of the offset table, after the 8-byte header and the one-byte
    // object. 0x40 points to 64 in a document of 42 bytes.
    badOffsetTable[9] = 0x40;  // object 0 offset beyond the object table
    Bytes tableOffsetTooFar = Document({{0xD0}});
    // The last byte of the document is the low byte of the table offset. 0x20 makes it 32, while
    // the trailer already starts at 10.
    tableOffsetTooFar.back() = 0x20;
    Bytes hugeTableOffset = Document({{0xD0}});
    // An offset of 2^64 - 1 would wrap around to a small number if a bounds check added a length
    // to it.
    std::fill(hugeTableOffset.end() - 8, hugeTableOffset.end(), 0xFF);
    Bytes zeroOffsetSize = Document({{0xD0}});
    // The trailer is 32 bytes long, so its byte 6 lies 26 from the end and its byte 7, changed
    // below, 25.
    zeroOffsetSize[zeroOffsetSize.size() - 26] = 0;
    Bytes zeroRefSize = Document({{0xD0}});
    zeroRefSize[zeroRefSize.size() - 25] = 0;
    Bytes noEntries = Concat({Header(), {0xD0}, Trailer(1, 1, 0, 9)});

    // Sizes are chosen to get past careless checks. The overflowing dictionary has a count of 2^63
    // + 1, which doubled wraps to 2, exactly the number of reference bytes that follow. The chain
    // of 40 arrays with two references each is tiny on disk, but following every reference would
    // reach the last array 2^39 times.
    const struct {
        const char* what;
        Bytes doc;
        std::string error;
    } cases[] = {
        {"shorter than a trailer", Concat({Header(), Bytes(20, 0)}), oob},
        {"offset-table offset beyond the trailer", tableOffsetTooFar, oob},
        {"offset-table offset near 2^64", hugeTableOffset, oob},
        {"offset size 0", zeroOffsetSize, "Plist: trailer gives an offset or reference size of 0"},
        {"reference size 0", zeroRefSize, "Plist: trailer gives an offset or reference size of 0"},
        {"no offset entries", noEntries, oob},
        {"object offset outside the object table", badOffsetTable, oob},
        {"two-byte text", Document({{0x61, 0, 'a'}}), "This type is not supported"},
        {"uid", Document({{0x80, 1}}), "This type is not supported"},
        {"null byte", Document({{0x00}}), "Plist: null byte encountered, unsure how to parse"},
        {"fill byte", Document({{0x0F}}), "Plist: fill byte encountered, unsure how to parse"},
        {"unknown simple marker", Document({{0x05}}), "Plist: unknown header \x05"},
        {"key is an integer", Document({{0xD1, 1, 2}, {0x10, 1}, {0x10, 2}}),
         "Error parsing dictionary.  Key can't be parsed as a string"},
        {"key is itself damaged", Document({{0xD1, 1, 2}, {0x00}, {0x10, 2}}),
         "Plist: null byte encountered, unsure how to parse"},
        {"truncated integer", Document({{0x13, 1, 2}}), oob},
        {"integer of 2^15 bytes", Document({{0x1F, 1}}), oob},
        {"truncated date", Document({{0x33, 0, 0}}), oob},
        {"one-byte real", Document({{0x20, 0}}), "Plist: real of unsupported size"},
        {"text longer than the table", Document({{0x55, 'a', 'b'}}), oob},
        {"huge text count", Document({{0x5F, 0x13, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}), oob},
        {"count with a 16-byte integer", Document({{0x5F, 0x14, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}), oob},
        {"count is not an integer", Document({{0x5F, 0x51, 'a'}}), "Plist: object count is not an integer"},
        {"count marker missing", Document({{0x5F}}), oob},
        {"array references missing", Document({{0xA3, 0}}), oob},
        {"array reference out of range", Document({{0xA1, 7}}), oob},
        {"dictionary count times two overflows",
         Document({{0xDF, 0x13, 0x80, 0, 0, 0, 0, 0, 0, 1, 0, 0}}), oob},
        {"array holding itself", Document({{0xA1, 0}}), "Plist: object refers to itself"},
        {"two arrays holding each other", Document({{0xA1, 1}, {0xA1, 0}}), "Plist: object refers to itself"},
        {"dictionary value holding the dictionary", Document({{0xD1, 1, 0}, {0x51, 'k'}}),
         "Plist: object refers to itself"},
        {"nesting deeper than allowed", ArrayChain(600, 1), "Plist: nesting too deep"},
        {"shared references that expand without bound", ArrayChain(40, 2),
         "Plist: document expands to too many objects"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.doc), c.error) << c.what;

    // Sharing itself is allowed: an array may name one object twice.
    EXPECT_EQ(Read(Document({{0xA2, 1, 1}, {0x10, 5}})).As<PlistArray>()->size(), 2u);
    // A chain of 500 is accepted where 600 was refused above, so the depth limit lies between
    // them. The size is 1 because only the outermost array is counted.
    EXPECT_EQ(Read(ArrayChain(500, 1)).As<PlistArray>()->size(), 1u);
    // A later duplicate key wins.
    EXPECT_EQ(*Read(Document({{0xD2, 1, 1, 2, 3}, {0x51, 'k'}, {0x10, 1}, {0x10, 2}}))
                   .As<PlistDict>()
                   ->at("k")
                   .As<int32_t>(),
              2);
}

// A chain of arrays each naming the next twice, with the offset table padded
// by `padding` duplicate entries for object 0: the entry count then says
// nothing about how much the document really holds.
Bytes PaddedChain(int links, size_t padding) {
    Bytes body = Header();
    std::vector<uint64_t> offsets;
    for (int i = 0; i < links; ++i) {
        offsets.push_back(body.size());
        if (i + 1 < links) {
            // Both references name the next link, so each step doubles the work. They are single
            // bytes, as are the offsets, which keeps links small: 40 links take 8 + 39 * 3 + 1 =
            // 126 bytes.
            body.insert(body.end(), {0xA2, static_cast<uint8_t>(i + 1), static_cast<uint8_t>(i + 1)});
        } else {
            body.push_back(0x09);
        }
    }
    const uint64_t table = body.size();
    for (uint64_t off : offsets) body.push_back(static_cast<uint8_t>(off));
    // The extra entries repeat the offset of object 0 and no reference names them; they raise the
    // entry count and nothing else.
    body.insert(body.end(), padding, offsets[0]);
    return Concat({body, Trailer(1, 1, offsets.size() + padding, table)});
}

// Padding the offset table grows the document by one byte per entry; what
// it is allowed to expand to grows by a small factor of its bytes, no more.
TEST(BinaryPlist, PaddedOffsetTableDoesNotRaiseTheExpansionBound) {
    const Bytes doc = PaddedChain(40, 100000);
    // The document object is made here instead of through Read, so that its counters can still be
    // looked at after the exception.
    BinaryPlistDocument parsed(doc.data(), doc.size());
    EXPECT_EQ(parsed.entryCount, 100040u);
    try {
        ParseBinaryObject(parsed, 0);
        ADD_FAILURE() << "a chain that doubles 40 times was read";
    } catch (const PlistError& e) {
        EXPECT_STREQ(e.what(), "Plist: document expands to too many objects");
    }
    // The 1 leaves room for the object that trips the limit, which may be counted before it is
    // refused. The document has 126 + 40 + 100000 + 32 = 100198 bytes.
    EXPECT_LE(parsed.objectsMade, 1024 + kPlistObjectsPerByte * doc.size() + 1);
    EXPECT_LE(parsed.objectLimit, 1024 + kPlistObjectsPerByte * doc.size());

    // However large the document, the bound stops at a fixed ceiling.
    Bytes large(kPlistMaxObjects, 0);
    // With an entry count of 0 the document is only constructed, never parsed; the limits follow
    // from its size alone, and zeros are enough for its body.
    const Bytes trailer = Trailer(1, 1, 0, 8);
    large.insert(large.end(), trailer.begin(), trailer.end());
    const BinaryPlistDocument big(large.data(), large.size());
    EXPECT_EQ(big.objectLimit, kPlistMaxObjects);
    // The limit on bytes may rise above its fixed value only as far as the size of the document
    // itself.
    EXPECT_LE(big.byteLimit, std::max<uint64_t>(large.size(), kPlistMaxExpandedBytes));

    // A padded table alone is no fault: a small shared chain still reads.
    EXPECT_EQ(Read(PaddedChain(8, 1000)).As<PlistArray>()->size(), 2u);
}

// Every truncation of a valid document raises instead of reading outside it.
TEST(BinaryPlist, EveryTruncationRaises) {
    PlistDict d;
    d["list"] = gAny(PlistArray{gAny(1, AnyIntToText), gAny(std::string("text")), gAny(2.5)});
    d["data"] = gAny(PlistData(20, 7));
    const Bytes doc = WriteBinaryPlist(d);
    for (size_t n = 0; n < doc.size(); ++n) {
        // Each cut is copied into a vector of its own length, so a read past its end leaves the
        // allocation and a sanitizer can see it. Cuts shorter than 32 bytes have no room for a
        // trailer; in longer ones the last 32 bytes are no longer the real trailer.
        const Bytes cut(doc.begin(), doc.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(ParseBinaryPlist(cut.data(), cut.size()), PlistError) << n;
    }
}

}  // namespace
