/*
 * Checks how levels and packs are read from XML and written to it. The reading tests parse short
 * texts and look mainly at what happens when attributes are missing, because a level keeps its old
 * flag while a pack gets fixed values. The last test writes a pack, compares the exact text and
 * reads it back.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/services/progress/pack_progress.h"

namespace {

// The returned node is only a handle into the document, so the caller owns the document and must
// keep it alive while the node is used.
pugi::xml_node Parse(pugi::xml_document& document, const char* text) {
    EXPECT_TRUE(document.load_string(text)) << text;
    return document.document_element();
}

TEST(ProgressXml, LevelOpenFlagReadsOnlyWhenPresent) {
    // An attribute that is present but empty reads as false. The case without the attribute gives
    // false only because a new level starts closed.
    const struct {
        const char* xml;
        bool open;
    } cases[] = {
        {"<level is_open=\"yes\"/>", true}, {"<level is_open=\"true\"/>", true}, {"<level is_open=\"1\"/>", true},
        {"<level is_open=\"no\"/>", false}, {"<level is_open=\"\"/>", false},   {"<level/>", false},
    };
    for (const auto& c : cases) {
        pugi::xml_document document;
        gLevelInfo level;
        level.LoadXml(Parse(document, c.xml));
        EXPECT_EQ(level.IsOpen(), c.open) << c.xml;
    }
    // Missing: the record keeps what it had.
    pugi::xml_document document;
    gLevelInfo open;
    open.SetOpen(true);
    // Starting from an open level separates "left alone" from "set to false", which the table
    // above cannot do.
    open.LoadXml(Parse(document, "<level/>"));
    EXPECT_TRUE(open.IsOpen());
}

TEST(ProgressXml, LevelResultsReplaceTheOldOnes) {
    pugi::xml_document document;
    gLevelInfo level;
    level.GetProgress() = {9, 9, 9};
    // The old three results must vanish. The unknown element is passed over, but a progress
    // element without a value counts as 0 and keeps its place, so 3 stays at index 2.
    level.LoadXml(Parse(document, "<level><x/><progress val=\"7\"/><progress/><progress val=\"3\"/></level>"));
    EXPECT_EQ(level.GetProgress(), (std::vector<int32_t>{7, 0, 3}));
}

TEST(ProgressXml, PackWithoutAttributesHasEmptyNameAndLastLevelZero) {
    pugi::xml_document document;
    gPackProgress pack;
    // The tag name of the pack element is not checked. A missing last_level gives 0, unlike the -1
    // of a newly made pack.
    pack.LoadXml(Parse(document, "<anything><level is_open=\"true\"/><level/></anything>"));
    EXPECT_EQ(pack.GetName(), "");
    EXPECT_EQ(pack.GetLastLevel(), 0);
    ASSERT_EQ(pack.GetLevelCount(), 2);
    EXPECT_TRUE(pack.GetLevel(0)->IsOpen());
    EXPECT_FALSE(pack.GetLevel(1)->IsOpen());
}

TEST(ProgressXml, PackWritesAndReadsBack) {
    gPackProgress pack("pack_one");
    pack.SetLastLevel(4);
    pack.AddOpenLevel();
    pack.GetLevel(0)->GetProgress() = {10};
    // A closed level without results covers the other form in the text: a false flag and no child
    // elements.
    pack.GetLevels().push_back(gLevelInfo());
    pugi::xml_document document;
    pugi::xml_node parent = document.append_child("packs_easy");
    pack.SaveXml(parent);
    std::ostringstream text;
    // The raw format writes no indentation or line breaks, so the text can be compared exactly.
    // pugixml adds the XML declaration itself, as the document holds none.
    document.save(text, "", pugi::format_raw);
    EXPECT_EQ(text.str(),
              "<?xml version=\"1.0\"?><packs_easy><pack name=\"pack_one\" last_level=\"4\">"
              "<level is_open=\"true\"><progress val=\"10\"/></level><level is_open=\"false\"/></pack></packs_easy>");
    gPackProgress back;
    // Reads from the tree still in memory, not from the text.
    back.LoadXml(parent.child("pack"));
    EXPECT_EQ(back.GetName(), "pack_one");
    EXPECT_EQ(back.GetLastLevel(), 4);
    ASSERT_EQ(back.GetLevelCount(), 2);
    EXPECT_EQ(back.GetLevel(0)->GetProgress(), (std::vector<int32_t>{10}));
    EXPECT_FALSE(back.GetLevel(1)->IsOpen());
}

}  // namespace
