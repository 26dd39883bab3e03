/*
 * Tests the key-value list: setters and getters, loading and saving as XML and binary, and what
 * remains after a failed load. Small helpers turn a list into something comparable: ErrorOf gives
 * the error text, XmlText the XML and Serialized the binary bytes. kSample supplies a document
 * with several value types, and Sample adds a float and a string that XML must escape. Failure
 * tests first store a key named keep and check that it is still there after the PlistError. File
 * tests work in a temporary folder and read back in the order of writing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/binary_file.h"
#include "engine/core/binary_plist.h"
#include "engine/core/plist.h"
#include "core/support/failing_allocation.h"
#include "support/temp_folder.h"

namespace {

using ZOR::gPlist;
using Bytes = std::vector<uint8_t>;

struct CallbackLog {
    std::vector<std::string> keys;
    std::vector<int32_t> seen;
};

// Reads the value through the list it is handed, so seen tells whether the change was in place
// before the call. A value that is not an int is recorded as 0.
void Record(void* user, const char* key, const gPlist& list) {
    auto* log = static_cast<CallbackLog*>(user);
    log->keys.push_back(key);
    log->seen.push_back(list.GetInt(key));
}

// Catches PlistError alone; an exception of another type leaves the helper and fails the test.
std::string ErrorOf(gPlist& list, const std::string& text) {
    try {
        list.LoadMemory(text.data(), text.size());
    } catch (const PlistError& e) {
        return e.what();
    }
    return "(no error)";
}

// Raw format without a declaration leaves out indentation and header, so the texts can be compared
// whole and searched from position 0.
std::string XmlText(const gPlist& list) {
    pugi::xml_document doc;
    list.SaveXml(doc.append_child("plist"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// The value of big is above 2147483647, the largest int32_t, and so needs the unsigned type.
const char* const kSample =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
    "<key>count</key><integer>3</integer>"
    "<key>big</key><uinteger>4000000000</uinteger>"
    "<key>ratio</key><real>0.5</real>"
    "<key>name</key><string>deck</string>"
    "<key>on</key><true/>"
    "<key>sub</key><dict><key>n</key><integer>1</integer></dict>"
    "</dict></plist>";

TEST(Plist, SettersCallTheCallbackEveryTime) {
    gPlist list;
    CallbackLog log;
    list.SetChangeCallback(&log, Record);
    list.SetInt("coins", 5);
    // Setting the same value again is still reported: the callback does not depend on a
    // difference.
    list.SetInt("coins", 5);
    list.SetBool("flag", true);
    EXPECT_EQ(log.keys, (std::vector<std::string>{"coins", "coins", "flag"}));
    EXPECT_EQ(log.seen[0], 5);  // the callback sees the list already changed

    // A setter replaces type and value together: coins is a string from here on, so GetInt answers
    // 0.
    list.SetString("coins", "many");
    EXPECT_EQ(list.GetInt("coins"), 0);
    EXPECT_EQ(list.GetString("coins"), "many");
    EXPECT_EQ(list.Find("coins")->ToText(), "many");

    list.SetChangeCallback(nullptr, nullptr);
    list.SetFloat("speed", 1.5f);
    // The four calls are three for coins and one for flag; speed was set after the callback was
    // taken off.
    EXPECT_EQ(log.keys.size(), 4u);
    EXPECT_EQ(list.GetFloat("speed"), 1.5f);
    EXPECT_EQ(list.Find("speed")->ToText(), "1.5");
    EXPECT_TRUE(list.GetBool("flag"));
    EXPECT_EQ(list.Find("missing"), nullptr);
    EXPECT_FALSE(list.HasKey("missing"));
}

TEST(Plist, GettersNeverConvert) {
    gPlist list;
    list.LoadMemory(kSample, std::strlen(kSample));
    EXPECT_EQ(list.GetInt("count"), 3);
    EXPECT_EQ(list.Find("count")->ToText(), "3");
    EXPECT_EQ(list.GetInt("big"), 0);  // unsigned is not int
    EXPECT_EQ(list.GetFloat("ratio"), 0.0f);  // read reals are doubles
    // ToText has a form for a float stored by SetFloat, but gives an empty string for this double.
    EXPECT_EQ(list.Find("ratio")->ToText(), "");
    EXPECT_EQ(list.GetString("count"), "");
    EXPECT_FALSE(list.GetBool("name"));
    EXPECT_TRUE(list.GetBool("on"));
    // A wrong type yields an empty dictionary, just as it yields 0, false or an empty string
    // above.
    EXPECT_TRUE(list.GetDict("name").Entries().empty());
}

TEST(Plist, GetDictAndCopiesAreIndependentAndSilent) {
    gPlist list;
    list.LoadMemory(kSample, std::strlen(kSample));
    CallbackLog log;
    list.SetChangeCallback(&log, Record);

    gPlist sub = list.GetDict("sub");
    EXPECT_EQ(sub.GetInt("n"), 1);
    // sub is a copy, so the list still holds 1 for n and its callback stays silent.
    sub.SetInt("n", 2);
    EXPECT_EQ(list.GetDict("sub").GetInt("n"), 1);

    // The copy takes the values but does not report its changes to the callback of the original.
    gPlist copy = list;
    copy.SetInt("count", 9);
    EXPECT_TRUE(log.keys.empty());
    EXPECT_EQ(list.GetInt("count"), 3);
}

TEST(Plist, KeysAreOrderedByteWise) {
    gPlist list;
    for (const char* key : {"a", "player_undo_bought", "B", "\xC3\xA9t\xC3\xA9", "player_undo_amount", "ab", "z"})
        list.SetInt(key, 1);
    std::vector<std::string> order;
    for (const auto& [key, value] : list.Entries()) order.push_back(key);
    // B is 0x42 and comes before a, which is 0x61. The accented key starts with byte 0xC3, which
    // sorts last only if bytes compare as unsigned; as a signed char it would be -61 and come
    // first.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "a", "ab", "player_undo_amount", "player_undo_bought", "z",
                                               "\xC3\xA9t\xC3\xA9"}));
    const std::string xml = XmlText(list);
    EXPECT_LT(xml.find("<key>B</key>"), xml.find("<key>a</key>"));
    EXPECT_LT(xml.find("<key>z</key>"), xml.find("<key>\xC3\xA9t\xC3\xA9</key>"));
    // rfind with position 0 tests for a prefix. XmlText appended a bare plist node, so the version
    // attribute comes from SaveXml.
    EXPECT_EQ(xml.rfind("<plist version=\"1.0\"><dict>", 0), 0u);
}

TEST(Plist, FailedLoadsKeepTheOldContent) {
    gPlist list;
    list.SetInt("keep", 1);
    CallbackLog log;
    list.SetChangeCallback(&log, Record);

    const Bytes binary = WriteBinaryPlist(PlistDict{});
    std::string notBinary(binary.begin(), binary.end());
    // The header reads bplist00. With its eighth byte changed the data is no longer taken as
    // binary and fails in the XML parser.
    notBinary[7] = '1';
    const Bytes arrayDoc = WriteBinaryPlist(ZOR::gAny(PlistArray{}));
    const std::string arrayRoot(arrayDoc.begin(), arrayDoc.end());
    std::string damagedBinary(binary.begin(), binary.end());
    // Byte 8 is the first one after the header, where the single object of this document starts.
    damagedBinary[8] = 0x00;

    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "Plist: Empty plist data"},
        {notBinary, "Plist: XML parsed with error "},
        {"<plist><dict><key>a</key></dict>", "Plist: XML parsed with error "},
        {"<other><dict/></other>", "Plist: XML unknown node type "},
        {"<plist/>", "Plist: XML unknown node type "},
        {"<plist><array/></plist>", "Plist: root value is not a dictionary"},
        {arrayRoot, "Plist: root value is not a dictionary"},
        {damagedBinary, "Plist: null byte encountered, unsure how to parse"},
        {"<plist><dict><key>a</key><integer>1</integer><key>b</key></dict></plist>",
         "Plist: XML dictionary value expected for key bbut not found"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(list, c.text);
        // Compares the beginning only, since a message may go on with details after the text in
        // the table.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_EQ(list.GetInt("keep"), 1);
        EXPECT_EQ(list.Entries().size(), 1u);
    }
    // Null data is an error even when the size claims there are bytes.
    EXPECT_THROW(list.LoadMemory(nullptr, 5), PlistError);

    // A successful load replaces everything, quietly, and keeps the callback.
    list.LoadMemory(kSample, std::strlen(kSample));
    EXPECT_FALSE(list.HasKey("keep"));
    EXPECT_TRUE(log.keys.empty());
    list.SetInt("count", 4);
    EXPECT_EQ(log.keys.size(), 1u);
}

TEST(Plist, LoadXmlNode) {
    pugi::xml_document doc;
    doc.load_string("<root><dict><key>x</key><integer>2</integer></dict></root>");
    gPlist list;
    list.SetInt("old", 1);
    CallbackLog log;
    list.SetChangeCallback(&log, Record);
    // An empty node is refused with false rather than an exception, and the old content stays.
    EXPECT_FALSE(list.LoadXml(pugi::xml_node()));
    EXPECT_TRUE(list.HasKey("old"));
    // The node's own name is not checked here: root passes, whereas LoadMemory refuses a document
    // whose top element is named other.
    EXPECT_TRUE(list.LoadXml(doc.child("root")));
    EXPECT_FALSE(list.HasKey("old"));
    EXPECT_EQ(list.GetInt("x"), 2);
    EXPECT_TRUE(log.keys.empty());
}

// The framing's length is little-endian.
Bytes LittleEndianLength(size_t n) {
    Bytes b(4);
    const uint32_t v = static_cast<uint32_t>(n);
    // Copies the host's byte order, so the result is little-endian on a little-endian machine.
    std::memcpy(b.data(), &v, 4);
    return b;
}

// The serialized form stands in for equality: a list that reads back equal
// writes the same bytes.
Bytes Serialized(const gPlist& list) { return WriteBinaryPlist(list.Entries()); }

// 0.25 is exact as float and as double, so it can be compared with equality after its type has
// changed. The string holds & and < to exercise escaping.
gPlist Sample() {
    gPlist list;
    list.LoadMemory(kSample, std::strlen(kSample));
    list.SetFloat("speed", 0.25f);
    list.SetString("unicode", "\xE2\x82\xAC & <tags>");
    return list;
}

TEST(Plist, XmlRoundTripThroughAFile) {
    TempFolder tmp;
    gPlist list = Sample();
    pugi::xml_document doc;
    list.SaveXml(doc.append_child("plist"));
    ASSERT_TRUE(doc.save_file(tmp.File("list.plist").c_str()));

    const Bytes bytes = ReadFileBytes(tmp.File("list.plist"));
    gPlist back;
    back.LoadMemory(bytes.data(), bytes.size());
    EXPECT_EQ(back.GetString("unicode"), "\xE2\x82\xAC & <tags>");
    // The unsigned type survives XML through its own element, while speed was saved as a float and
    // is read back as a double.
    EXPECT_EQ(*back.Find("big")->As<uint32_t>(), 4000000000u);
    EXPECT_EQ(*back.Find("speed")->As<double>(), 0.25);
    // The texts match although speed now has another type, because 0.25 is written the same way as
    // float and as double.
    EXPECT_EQ(XmlText(back), XmlText(list));
}

TEST(Plist, BinaryRoundTripThroughAFile) {
    TempFolder tmp;
    gPlist list = Sample();
    // Unsigned values have no binary form.
    EXPECT_THROW(list.SaveBinary(*std::make_unique<ZCBinaryFile>()), PlistError);
    // Replaces the unsigned value with an int; without this neither SaveBinary nor Serialized
    // could write the list.
    list.SetInt("big", 7);

    gPlist second;
    second.SetString("who", "second");
    {
        // The block ends the life of f before the bytes are read back. The file holds the int 77,
        // then for each list a four-byte length and its document, then the newline.
        ZCBinaryFile f;
        ASSERT_TRUE(f.Open(tmp.File("lists.save")));
        f.WriteInt(77);
        EXPECT_TRUE(list.SaveBinary(f));
        EXPECT_TRUE(second.SaveBinary(f));
        f.WriteNewLine();
    }
    const Bytes bytes = ReadFileBytes(tmp.File("lists.save"));
    const Bytes doc = Serialized(list);
    // Guards the iterator ranges below, which reach to 8 + doc.size(): four bytes of int and four
    // of length come before the document.
    ASSERT_GE(bytes.size(), 8 + doc.size());
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 8), LittleEndianLength(doc.size()));
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 8 + static_cast<std::ptrdiff_t>(doc.size())), doc);

    ZCBinaryFile f;
    ASSERT_TRUE(f.Open(tmp.File("lists.save")));
    int32_t head = 0;
    f.ReadInt(head);
    gPlist back, back2;
    // A load must consume exactly its own length and document, or the next one would start in the
    // wrong place.
    EXPECT_TRUE(back.LoadBinary(f));
    EXPECT_TRUE(back2.LoadBinary(f));
    EXPECT_EQ(head, 77);
    EXPECT_EQ(Serialized(back), Serialized(list));
    EXPECT_EQ(back2.GetString("who"), "second");
    EXPECT_EQ(back.GetFloat("speed"), 0.0f);  // floats come back as doubles
    EXPECT_EQ(*back.Find("speed")->As<double>(), 0.25);
}

TEST(Plist, DamagedBinaryFraming) {
    TempFolder tmp;
    // An empty dictionary takes 42 bytes: 8 of header, 1 for the object, 1 for its offset and 32
    // of trailer. So 43 is one byte more than the file has left. A length of 41 cuts off the last
    // byte, which shifts the trailer, read from the end, so that a zero byte lands where the
    // offset size is expected.
    const Bytes doc = WriteBinaryPlist(PlistDict{});
    auto length = [](int32_t n) {
        Bytes b(4);
        std::memcpy(b.data(), &n, 4);
        return b;
    };
    auto join = [](Bytes a, const Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The lengths -1 and 0x7FFFFFFF are refused with the same message as 43. Two bytes cannot hold
    // a length and are reported like a length of 0.
    const struct {
        const char* what;
        Bytes file;
        std::string error;
    } cases[] = {
        {"negative length", join(length(-1), doc), "Plist: stored length exceeds the data left"},
        {"length beyond the file", join(length(43), doc), "Plist: stored length exceeds the data left"},
        {"huge length", join(length(0x7FFFFFFF), doc), "Plist: stored length exceeds the data left"},
        {"zero length", join(length(0), doc), "Plist: Empty plist data"},
        {"no length at all", Bytes{1, 2}, "Plist: Empty plist data"},
        {"length cuts the document", join(length(41), doc), "Plist: trailer gives an offset or reference size of 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewrites one file for each case; the f of the previous round has gone out of scope by
        // then.
        WriteFileBytes(tmp.File("damaged.save"), c.file);
        ZCBinaryFile f;
        ASSERT_TRUE(f.Open(tmp.File("damaged.save")));
        gPlist list;
        list.SetInt("keep", 1);
        try {
            list.LoadBinary(f);
            ADD_FAILURE() << "no error";
        } catch (const PlistError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // The error has to leave the list as it was, even though reading from the stream had
        // already begun.
        EXPECT_EQ(list.GetInt("keep"), 1);
    }
}

// A document larger than the memory left fails as the reader's own error,
// the only one the loaders of saved data catch; the list keeps its content.
TEST(Plist, FailedAllocationIsTheReadersError) {
    PlistDict big;
    // At 200000 bytes the blob is twice the 100000 given to ScopedFailingAllocation below, while
    // the key and the value in keep are tiny.
    big["blob"] = ZOR::gAny(PlistData(200000, 7));
    const Bytes doc = WriteBinaryPlist(big);
    TempFolder tmp;
    {
        // f goes out of scope with this block, before the framed case opens the same file for
        // reading.
        ZCBinaryFile f;
        ASSERT_TRUE(f.Open(tmp.File("framed.save")));
        WriteBinaryPlistFile(f, ZOR::gAny(big));
    }
    const struct {
        const char* what;
        std::function<void(gPlist&)> load;
    } cases[] = {
        {"memory", [&](gPlist& list) { list.LoadMemory(doc.data(), doc.size()); }},
        {"framed stream",
         [&](gPlist& list) {
             ZCBinaryFile f;
             ASSERT_TRUE(f.Open(tmp.File("framed.save")));
             list.LoadBinary(f);
         }},
    };
    for (const auto& c : cases) {
        gPlist list;
        list.SetInt("keep", 1);
        try {
            // Lives inside the try block, so it is destroyed before the catch body runs and the
            // checks there can allocate normally.
            const ScopedFailingAllocation shortOfMemory(100000);
            c.load(list);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const PlistError& e) {
            EXPECT_STREQ(e.what(), "Plist: not enough memory to read the document") << c.what;
        }
        EXPECT_EQ(list.GetInt("keep"), 1) << c.what;
        // The same list is loaded again, which shows that the failed attempt left it usable.
        c.load(list);  // with memory enough it reads
        EXPECT_EQ(list.Find("blob")->As<PlistData>()->size(), 200000u) << c.what;
    }
}

}  // namespace
