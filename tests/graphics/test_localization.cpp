/*
 * Fills ZCLocalization from spreadsheet XML and checks what its lookups return. Most tests
 * describe rows with Row and Cell; the fixture's Load wraps them in a whole workbook, parses that
 * into the fixture's document and fills the fixture's table from it. Cells are picked by position,
 * and a key that is not found comes back as itself. The last test leaves these helpers aside and
 * compares the two string files of the source tree.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "engine/graphics/localization.h"
#include "graphics/support/font_files.h"

namespace {

// A spreadsheet document as the spreadsheet program saves it, around the
// given rows.
std::string Sheet(const std::string& rows) {
    // The Column element and the second worksheet are there to be skipped: if either were taken
    // for rows, the entry count and the row numbers checked below would be off.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
           " <Worksheet ss:Name=\"first\"><Table>\n"
           "  <Column ss:Width=\"80\"/>\n" +
           rows +
           " </Table></Worksheet>\n"
           " <Worksheet ss:Name=\"second\"><Table><Row><Cell><Data>second</Data></Cell>"
           "<Cell><Data>ignored</Data></Cell></Row></Table></Worksheet>\n"
           "</Workbook>\n";
}

std::string Row(const std::string& cells) { return "  <Row>" + cells + "</Row>\n"; }
// The text goes in unescaped, so a caller must write entities for characters such as & or <.
std::string Cell(const std::string& text) { return "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>"; }

class Localization : public ::testing::Test {
protected:
    // Columns count from 1, and 0 asks for the default: the first cell as key, the second as text.
    // The assertion ends only this helper, not the test that called it.
    void Load(const std::string& rows, int keyColumn = 0, int valueColumn = 0) {
        test::ParseInto(document, Sheet(rows));
        ASSERT_TRUE(table.Load(&document, keyColumn, valueColumn));
    }

    pugi::xml_document document;
    ZCLocalization table;
};

TEST_F(Localization, LooksKeysUpInRowOrder) {
    Load(Row(Cell("key") + Cell("text")) + Row(Cell("str_play") + Cell("Play")) +
         Row(Cell("str_play") + Cell("Play again")) + Row(Cell("lonely")) +
         Row(Cell("Str_Exit") + Cell("Exit")));
    // Duplicate and one-cell rows keep their own entries, so five rows give five.
    ASSERT_EQ(table.GetCount(), 5u);
    EXPECT_EQ(table.GetEntries()[0].row, 1);
    EXPECT_EQ(table.GetEntries()[4].row, 5);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"key", "text"},                      // a header row is an ordinary entry
        {"str_play", "Play"},                 // the upper of two rows wins
        {"lonely", "Value not loaded"},       // a row with one cell
        {"Str_Exit", "Exit"},
        {"str_exit", "str_exit"},             // case counts; a missing key is itself
        {"str_play ", "str_play "},           // so do blanks
        {"second", "second"},                 // only the first worksheet is read
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(table.Translate(c.key), c.text) << '"' << c.key << '"';
}

TEST_F(Localization, CellsAreCountedByPositionOnly) {
    // The second row leaves its first cell out with an index attribute: the
    // cells after it shift left.
    Load(Row(Cell("a") + Cell("alpha") + Cell("x")) +
         Row("<Cell ss:Index=\"2\"><Data>beta</Data></Cell><Cell><Data>b-text</Data></Cell>") +
         Row("<Cell/>" + Cell("gamma")));
    EXPECT_EQ(table.Translate("a"), "alpha");
    EXPECT_EQ(table.Translate("beta"), "b-text");
    // An empty cell has no data element: its key stays the placeholder.
    EXPECT_EQ(table.Translate("Value not loaded"), "gamma");
}

TEST_F(Localization, ColumnsCanBeChosen) {
    Load(Row(Cell("a") + Cell("alpha") + Cell("third")), 3, 1);
    EXPECT_EQ(table.Translate("third"), "a");
    ZCLocalization second;
    ASSERT_TRUE(second.Load(&document, 2, 0));
    EXPECT_EQ(second.Translate("alpha"), "alpha");  // column 2 is both key and text
}

TEST_F(Localization, Utf8TextBecomesWideText) {
    // The escapes are UTF-8 bytes: D0 98 becomes U+0418 and C3 A4 becomes U+00E4. In the last word
    // the escape ends at the s because that is no hex digit.
    Load(Row(Cell("str_play") + Cell("\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C")) +
         Row(Cell("\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87") + Cell("K\xC3\xA4se")));
    EXPECT_EQ(table.TranslateWide("str_play"), L"\u0418\u0433\u0440\u0430\u0442\u044C");
    EXPECT_EQ(table.TranslateWide(std::string("\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87")), L"K\u00E4se");
    EXPECT_EQ(table.TranslateWide("\xD0\xBD\xD0\xB5\xD1\x82"), L"\u043D\u0435\u0442");  // missing: the key itself
    // A null key gives empty text; the cast makes it a char pointer like the literals above.
    EXPECT_EQ(table.TranslateWide(static_cast<const char*>(nullptr)), L"");
}

TEST_F(Localization, DocumentsWithoutTableGiveNoEntries) {
    ZCLocalization empty;
    EXPECT_FALSE(empty.Load(nullptr, 0, 0));
    test::ParseInto(document, "<Workbook><Worksheet/></Workbook>");
    EXPECT_FALSE(empty.Load(&document, 0, 0));
    // After a failed load the table can still be asked: it is empty and hands the key back.
    EXPECT_EQ(empty.GetCount(), 0u);
    EXPECT_EQ(empty.Translate("anything"), "anything");
}

TEST_F(Localization, TheShippedTablesTranslateTheSameKeys) {
    pugi::xml_document english;
    pugi::xml_document russian;
    const std::string data = std::string(ZOR_SOURCE_DIR) + "/data/";
    ASSERT_TRUE(english.load_file((data + "en/strings.xml").c_str()));
    ASSERT_TRUE(russian.load_file((data + "ru/strings.xml").c_str()));
    ZCLocalization en;
    ZCLocalization ru;
    ASSERT_TRUE(en.Load(&english, 0, 0));
    ASSERT_TRUE(ru.Load(&russian, 0, 0));
    ASSERT_EQ(en.GetCount(), ru.GetCount());
    // A missing key would translate to itself, so any other result shows that the Russian table
    // has it. A text spelled exactly like its key would fail here too.
    for (const ZCLocalization::Entry& entry : en.GetEntries()) EXPECT_NE(ru.Translate(entry.key), entry.key);
    EXPECT_EQ(en.TranslateWide("str_play"), L"Play");
    EXPECT_EQ(ru.TranslateWide("str_play"), L"\u0418\u0433\u0440\u0430\u0442\u044C");
}

}  // namespace
