/*
 * Covers the XML form of the basic player profile: name, two volumes, two flags and a map of item
 * counts. Loading is tested against present, missing and malformed attributes, then a saved
 * profile is compared as text and read back. What a load yields for absent attributes differs from
 * what a new profile holds, so the two are tested apart.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/services/players/player.h"

namespace {

TEST(PlayerXml, ReadsAttributesWithTheReadDefaults) {
    const struct {
        const char* xml;
        float sound;
        float music;
        bool tutorial;
        bool cursor;
    } cases[] = {
        {"<p sound_volume=\"35.5\" music_volume=\"0.8\" passed_tutorial=\"yes\" game_cursor=\"true\"/>", 35.5f, 0.8f,
         true, true},
        // Missing attributes read 0 and false, not the profile's defaults.
        {"<p/>", 0.0f, 0.0f, false, false},
        {"<p sound_volume=\"loud\" game_cursor=\"no\" passed_tutorial=\"T\"/>", 0.0f, 0.0f, true, false},
    };
    // pugixml takes a boolean from the first character, so "yes" and "T" are true and "no" is
    // false; "loud" has no leading number and converts to 0.
    for (const auto& c : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        ZCPlayer player;
        player.LoadXml(document.document_element());
        EXPECT_FLOAT_EQ(player.GetSoundVolume(), c.sound) << c.xml;
        EXPECT_FLOAT_EQ(player.GetMusicVolume(), c.music) << c.xml;
        EXPECT_EQ(player.GetPassedTutorial(), c.tutorial) << c.xml;
        EXPECT_EQ(player.GetGameCursor(), c.cursor) << c.xml;
    }
}

TEST(PlayerXml, DefaultsOfANewProfile) {
    ZCPlayer player;
    EXPECT_FLOAT_EQ(player.GetSoundVolume(), 50.0f);
    EXPECT_FLOAT_EQ(player.GetMusicVolume(), 50.0f);
    EXPECT_FALSE(player.GetPassedTutorial());
    EXPECT_TRUE(player.GetGameCursor());
    EXPECT_TRUE(player.GetName().empty());
}

TEST(PlayerXml, WritesVolumesWithSixSignificantDigitsAndReadsBack) {
    ZCPlayer player;
    player.SetName(L"Ann\u00e9e \u041c");
    player.SetSoundVolume(35.5f);
    player.GetItems()["b_item"] = 2;
    player.GetItems()["a_item"] = -1;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("player");
    player.SaveXml(element);
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    // The literals are split after \xA9 because the following e is a hex digit and would be taken
    // into the escape. Items come out in key order, not in the order they were inserted.
    EXPECT_EQ(text.str(),
              "<player name=\"Ann\xC3\xA9" "e \xD0\x9C\" sound_volume=\"35.5\" music_volume=\"50\" "
              "passed_tutorial=\"false\" game_cursor=\"true\"><playeritems><item name=\"a_item\" count=\"-1\"/>"
              "<item name=\"b_item\" count=\"2\"/></playeritems></player>");
    ZCPlayer back;
    // Loading merges items into the existing map, so an entry absent from the XML survives.
    back.GetItems()["kept"] = 5;
    back.LoadXml(element);
    EXPECT_EQ(back.GetName(), player.GetName());
    EXPECT_FLOAT_EQ(back.GetSoundVolume(), 35.5f);
    EXPECT_EQ(back.GetItems(), (ZCPlayer::Items{{"a_item", -1}, {"b_item", 2}, {"kept", 5}}));
    EXPECT_EQ(back.GetNameUtf8(), "Ann\xC3\xA9" "e \xD0\x9C");
}

}  // namespace
