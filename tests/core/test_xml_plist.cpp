/*
 * Checks the way between dynamic property values and XML elements in both directions, then the
 * base64 text that carries binary data. Reading picks the value kind from the element's name, and
 * writing picks the element from the held kind. Both report what they cannot handle by throwing
 * PlistError, and the writer then leaves the parent node as it was. Small helpers parse a
 * fragment, catch a refusal's message, write one value, or handle a whole document.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/base64.h"
#include "engine/core/plist.h"
#include "engine/core/xml_plist.h"

namespace {

using ZOR::gAny;

// The value of the single element in an XML fragment.
gAny Parse(const std::string& xml) {
    // The document and its nodes die on return, so the value handed back cannot lean on them. The
    // default flags used here drop text made of blanks alone; tests about blanks go through
    // ReadDocument instead.
    pugi::xml_document doc;
    // A fatal ASSERT needs a function that returns void, so this check can only be an EXPECT.
    EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
    return ParseXmlValue(doc.first_child());
}

std::string ErrorOf(const std::string& xml) {
    try {
        Parse(xml);
    } catch (const PlistError& e) {
        return e.what();
    }
    // A marker that matches no message, so a missing refusal fails the comparison. Exceptions of
    // other types pass through and fail the test by themselves.
    return "(no error)";
}

std::string Written(const gAny& value) {
    pugi::xml_document doc;
    WriteXmlValue(doc, value);
    std::ostringstream out;
    // Raw output without a declaration keeps line breaks, indents and the XML header out of the
    // expected strings.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

TEST(XmlPlist, ScalarsRead) {
    EXPECT_EQ(*Parse("<integer> 42xyz</integer>").As<int32_t>(), 42);
    EXPECT_EQ(*Parse("<integer/>").As<int32_t>(), 0);
    EXPECT_EQ(*Parse("<integer>-7</integer>").As<int32_t>(), -7);
    // Out of range means the nearest 32-bit limit, not an error or a wrapped value.
    EXPECT_EQ(*Parse("<integer>99999999999</integer>").As<int32_t>(), 2147483647);
    EXPECT_EQ(*Parse("<integer>-99999999999</integer>").As<int32_t>(), -2147483647 - 1);
    EXPECT_EQ(Parse("<integer>5</integer>").ToText(), "5");

    gAny big = Parse("<uinteger>3000000000</uinteger>");
    ASSERT_NE(big.As<uint32_t>(), nullptr);
    EXPECT_EQ(*big.As<uint32_t>(), 3000000000u);
    EXPECT_EQ(big.As<int32_t>(), nullptr);
    EXPECT_EQ(big.ToText(), "3000000000");
    // Two ways to the same number: -1 wraps around to the maximum, while 99999999999 is held at
    // it.
    EXPECT_EQ(*Parse("<uinteger>-1</uinteger>").As<uint32_t>(), 4294967295u);
    EXPECT_EQ(*Parse("<uinteger>99999999999</uinteger>").As<uint32_t>(), 4294967295u);

    EXPECT_EQ(*Parse("<real>1e3</real>").As<double>(), 1000.0);
    EXPECT_EQ(*Parse("<real>junk</real>").As<double>(), 0.0);
    // A value read from a real element carries no text conversion, unlike one read from an integer
    // element, so code that wants the number has to use typed access.
    EXPECT_EQ(Parse("<real>2.5</real>").ToText(), "");

    EXPECT_TRUE(*Parse("<boolean>yes</boolean>").As<bool>());
    EXPECT_TRUE(*Parse("<boolean>True</boolean>").As<bool>());
    EXPECT_FALSE(*Parse("<boolean>no</boolean>").As<bool>());
    EXPECT_FALSE(*Parse("<boolean/>").As<bool>());
    EXPECT_TRUE(*Parse("<true/>").As<bool>());
    EXPECT_FALSE(*Parse("<false/>").As<bool>());

    EXPECT_EQ(*Parse("<string>a &amp; b</string>").As<std::string>(), "a & b");
    // The text is taken only if it comes first; here an element stands before it.
    EXPECT_EQ(*Parse("<string><x/>tail</string>").As<std::string>(), "");
    EXPECT_EQ(Parse("<date>2020-01-01T00:00:00Z</date>").As<PlistDate>()->seconds, 0.0);
    EXPECT_EQ(*Parse("<data>QUJD</data>").As<PlistData>(), (PlistData{'A', 'B', 'C'}));
}

TEST(XmlPlist, ContainersRead) {
    gAny d = Parse("<dict><key>a</key><integer>7</integer><key>a</key><string>x</string>"
                   "<key>list</key><array><true/><integer>1</integer></array></dict>");
    const auto& dict = *d.As<PlistDict>();
    // The repeated key replaces its earlier value, type included: "a" ends as the string "x" and
    // counts once.
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(*dict.at("a").As<std::string>(), "x");
    const auto& list = *dict.at("list").As<PlistArray>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(*list[0].As<bool>());
    EXPECT_TRUE(Parse("<dict/>").As<PlistDict>()->empty());
}

TEST(XmlPlist, Refusals) {
    // The messages are compared in full. The key runs straight into the next word, so key a reads
    // "abut". A text node has no name, so the message for one ends in a blank. Element names are
    // case-sensitive, which is why Integer is refused.
    const struct {
        const char* xml;
        std::string error;
    } cases[] = {
        {"<dict><key>a</key></dict>", "Plist: XML dictionary value expected for key abut not found"},
        {"<dict><key>a</key><key>b</key></dict>", "Plist: XML dictionary value expected for key abut found another key node"},
        {"<dict><string>v</string></dict>", "Plist: XML dictionary key expected but not found"},
        {"<dict>text<key>a</key></dict>", "Plist: XML dictionary key expected but not found"},
        {"<array>text<true/></array>", "Plist: XML unknown node type "},
        {"<Integer>1</Integer>", "Plist: XML unknown node type Integer"},
        {"<array><dict><key>k</key>text</dict></array>", "Plist: XML unknown node type "},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.xml), c.error) << c.xml;

    std::string deep;
    // 600 levels lie beyond the accepted depth; the exact limit is not pinned here.
    for (int i = 0; i < 600; ++i) deep += "<array>";
    for (int i = 0; i < 600; ++i) deep += "</array>";
    EXPECT_EQ(ErrorOf(deep), "Plist: XML nesting too deep");
}

TEST(XmlPlist, Writing) {
    PlistDict dict;
    dict["b"] = gAny(1, AnyIntToText);
    dict["A"] = gAny(std::string("x<y"));
    // Entries come out in key order, not in the order they were added, so the output is the same
    // however the dictionary was filled.
    EXPECT_EQ(Written(gAny(dict)), "<dict><key>A</key><string>x&lt;y</string><key>b</key><integer>1</integer></dict>");

    gAny f;
    f.Reset(0.1f, AnyFloatToText);
    EXPECT_EQ(Written(f), "<real>0.1</real>");
    EXPECT_EQ(Written(gAny(50.0)), "<real>50</real>");
    EXPECT_EQ(Written(gAny(0.5)), "<real>0.5</real>");
    // The writer goes by the held type and needs no conversion: this value has none, and its text
    // form would be empty.
    EXPECT_EQ(Written(gAny(7u, nullptr)), "<uinteger>7</uinteger>");
    gAny wide;
    // All signed widths share the integer element, so the width is not recorded in the XML. The
    // reader makes a 32-bit value of it, held at the limits.
    wide.Reset(PlistInt64(-5000000000LL), nullptr);
    EXPECT_EQ(Written(wide), "<integer>-5000000000</integer>");
    gAny small;
    small.Reset(PlistShort(-3), nullptr);
    EXPECT_EQ(Written(small), "<integer>-3</integer>");
    EXPECT_EQ(Written(gAny(false)), "<false/>");
    EXPECT_EQ(Written(gAny(PlistDate{})), "<date/>");
    EXPECT_EQ(Written(gAny(PlistData{0, 1, 2})), "<data>AAEC</data>");
    EXPECT_EQ(Written(gAny(PlistArray{gAny(true), gAny(std::string())})), "<array><true/><string/></array>");
}

TEST(XmlPlist, UnwritableValueLeavesTheParentAlone) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("root");
    PlistDict dict;
    dict["a"] = gAny(1, AnyIntToText);
    // "b" sorts after "a", so a good entry comes before the bad one. The parent must end up
    // without children all the same, not with the first half of the dictionary.
    dict["b"] = gAny();
    try {
        WriteXmlDict(root, dict);
        // Without this line a writer that threw nothing would skip the check in the handler and go
        // unnoticed there.
        FAIL() << "no error";
    } catch (const PlistError& e) {
        EXPECT_STREQ(e.what(), "Plist Error: Can't serialize type void");
    }
    EXPECT_FALSE(root.first_child());
}

// A whole document as the property list reads it from memory.
PlistDict ReadDocument(const std::string& xml) { return ReadPlist(xml.data(), xml.size()); }

// The document the property list's XML save makes, indented with tabs as the
// tools write it.
std::string Document(const PlistDict& dict) {
    pugi::xml_document doc;
    WriteXmlDict(doc.append_child("plist"), dict);
    std::ostringstream out;
    // Unlike Written, this keeps the default layout with line breaks, indents and a declaration,
    // so the reader meets blanks between tags that it must pass over.
    doc.save(out, "\t");
    return out.str();
}

// Blank texts and keys are content: they read back as written, and a key of
// one blank is not the empty key. Blanks between the tags of an indented
// empty container are not.
TEST(XmlPlist, BlankTextsAndKeysSurviveARoundTrip) {
    const PlistDict dict{{"", gAny(std::string(""))},
                         {" ", gAny(std::string(" "))},
                         {"\t", gAny(std::string("\t \n"))},
                         {"k", gAny(std::string("  "))},
                         {"list", gAny(PlistArray{gAny(std::string(" ")), gAny(PlistArray{}), gAny(PlistDict{})})},
                         {"none", gAny(PlistDict{})}};
    const std::string xml = Document(dict);
    // What any reader of the format sees in the text.
    EXPECT_NE(xml.find("<key> </key>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<string>  </string>"), std::string::npos) << xml;
    const PlistDict back = ReadDocument(xml);
    // Trimmed keys would show here: "", " " and the tab would fall together into one, leaving 4
    // entries of 6.
    ASSERT_EQ(back.size(), dict.size()) << xml;
    for (const auto& [key, value] : dict) {
        ASSERT_EQ(back.count(key), 1u) << '[' << key << ']';
        if (const auto* text = value.As<std::string>()) {
            EXPECT_EQ(*back.at(key).As<std::string>(), *text) << '[' << key << ']';
        }
    }
    const PlistArray& list = *back.at("list").As<PlistArray>();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(*list[0].As<std::string>(), " ");
    // The empty containers must come back as containers with nothing in them, not with a blank
    // text as an entry.
    EXPECT_TRUE(list[1].As<PlistArray>()->empty());
    EXPECT_TRUE(list[2].As<PlistDict>()->empty());

    // Indented empty containers as another writer lays them out.
    const PlistDict other = ReadDocument(
        "<plist version=\"1.0\">\n<dict>\n\t<key>a</key>\n\t<array>\n\t</array>\n\t<key>d</key>\n\t<dict>\n\t</dict>\n"
        "\t<key> </key>\n\t<string> </string>\n\t<key></key>\n\t<string/>\n</dict>\n</plist>\n");
    ASSERT_EQ(other.size(), 4u);
    EXPECT_TRUE(other.at("a").As<PlistArray>()->empty());
    EXPECT_TRUE(other.at("d").As<PlistDict>()->empty());
    // The same blanks that are skipped between array tags are content between key or string tags.
    EXPECT_EQ(*other.at(" ").As<std::string>(), " ");
    EXPECT_EQ(*other.at("").As<std::string>(), "");
    // A container whose only content is other text still refuses it.
    EXPECT_THROW(ReadDocument("<plist><array>x</array></plist>"), PlistError);
}

// XML cannot hold U+0000: a text or key with a NUL byte is refused, not cut
// short, and nothing is appended.
TEST(XmlPlist, NulBytesAreRefusedByTheWriter) {
    // The length is needed: built from the literal alone, the string would end at the NUL and hold
    // just "a".
    const std::string withNul("a\0b", 3);
    const struct {
        const char* what;
        PlistDict dict;
    } cases[] = {
        {"text", PlistDict{{"k", gAny(withNul)}}},
        {"key", PlistDict{{withNul, gAny(1, AnyIntToText)}}},
        {"nested key", PlistDict{{"outer", gAny(PlistDict{{withNul, gAny(true)}})}}},
        {"text in an array", PlistDict{{"l", gAny(PlistArray{gAny(std::string("x")), gAny(withNul)})}}},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        pugi::xml_node plist = doc.append_child("plist");
        EXPECT_THROW(WriteXmlDict(plist, c.dict), PlistError) << c.what;
        // In the nested cases the fault lies below an entry that could be written, yet not even
        // the outer dictionary element may appear.
        EXPECT_FALSE(plist.first_child()) << c.what;
    }
}

TEST(Base64, Encode) {
    EXPECT_EQ(Base64Encode({}), "");
    EXPECT_EQ(Base64Encode({'A'}), "QQ==");
    EXPECT_EQ(Base64Encode({'A', 'B'}), "QUI=");
    EXPECT_EQ(Base64Encode({0, 1, 2}), "AAEC");
    const std::string line(72, 'A');
    // 54 bytes make 18 groups of three, and so 72 characters, one full line. The line break
    // follows each full line, the last one too. A 55th byte starts a new line as "AA==".
    EXPECT_EQ(Base64Encode(PlistData(54, 0)), line + "\r\n");
    EXPECT_EQ(Base64Encode(PlistData(55, 0)), line + "\r\nAA==");
    EXPECT_EQ(Base64Encode(PlistData(108, 0)), line + "\r\n" + line + "\r\n");
}

TEST(Base64, Decode) {
    EXPECT_EQ(Base64Decode("QU JD\n"), (PlistData{'A', 'B', 'C'}));
    // A last group of fewer than four characters is dropped as a whole unless padding completes
    // it: "QUI" gives nothing, "QUI=" gives two bytes.
    EXPECT_EQ(Base64Decode("QUI"), PlistData{});
    EXPECT_EQ(Base64Decode("QUI="), (PlistData{'A', 'B'}));
    EXPECT_EQ(Base64Decode("QQ=="), (PlistData{'A'}));
    EXPECT_EQ(Base64Decode("QUJDQQ"), (PlistData{'A', 'B', 'C'}));
    // The padding sign ends the data, so the second group is not read.
    EXPECT_EQ(Base64Decode("QUJD=QUJD"), (PlistData{'A', 'B', 'C'}));
    EXPECT_EQ(Base64Decode("Q="), PlistData{});
    // 53, 54 and 55 lie around the line break and leave 2, 0 and 1 bytes over in the last group of
    // three, so the decoder meets each kind of ending as well as line breaks inside the text.
    for (size_t n : {0u, 1u, 2u, 3u, 53u, 54u, 55u, 200u}) {
        PlistData bytes(n);
        // The cast keeps the low eight bits. As 37 is odd, no byte repeats within 256 steps, so a
        // lost or swapped byte would show.
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes) << n;
    }
}

}  // namespace
