/*
 * Loads the player template that ships with the game into a new profile and checks the starting
 * state it gives. The template is fetched through the resource manager, and the same name is used
 * to release it at the end. The last part compares the open pack with the description in the build
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <pugixml.hpp>

#include "game/services/players/player_solitaire.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"

namespace {

TEST(ShippedTemplate, LoadsWithVolumesCursorSlotsAndTheFirstPackOpen) {
    test::ResourceScope resources;
    StagedDataLink data;
    ASSERT_EQ(resources.Mount("data/share/main/other"), 1);
    // The resource name is the mounted folder, a space and the file name.
    pugi::xml_document* document = resources.Manager().GetXml("data/share/main/other player.xml");
    ASSERT_NE(document, nullptr);
    gPlayer_Solitaire player;
    player.LoadXml(document->document_element());
    // 0.8 has no exact binary form, so the volumes are compared with a tolerance of a few units in
    // the last place.
    EXPECT_FLOAT_EQ(player.GetSoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(player.GetMusicVolume(), 0.8f);
    EXPECT_TRUE(player.GetGameCursor());
    EXPECT_FALSE(player.GetPassedTutorial());
    EXPECT_EQ(player.GetCounters().Entries().size(), 14u);
    EXPECT_EQ(player.GetCounter("player_slots_amount"), 2);
    // The three amounts need only be positive, so they can be tuned in the template without
    // touching this test. Slots and money are fixed values.
    EXPECT_GT(player.GetCounter("player_joker_amount"), 0);
    EXPECT_GT(player.GetCounter("player_shuffle_amount"), 0);
    EXPECT_GT(player.GetCounter("player_undo_amount"), 0);
    EXPECT_EQ(player.GetCounter("player_money"), 0);
    EXPECT_EQ(player.GetDifficulty(), 0);
    // Both selectors must start alike, with a single pack whose one level is open and has no
    // results.
    for (int selector : {PACKS_EASY, PACKS_HARD}) {
        ASSERT_EQ(player.GetPacks(selector).size(), 1u) << selector;
        const gPackProgress& pack = player.GetPacks(selector)[0];
        EXPECT_EQ(pack.GetName(), "pack_green_meadow");
        EXPECT_EQ(pack.GetLastLevel(), -1);
        ASSERT_EQ(pack.GetLevelCount(), 1);
        EXPECT_TRUE(pack.GetLevel(0)->IsOpen());
        EXPECT_TRUE(pack.GetLevel(0)->GetProgress().empty());
    }
    EXPECT_FALSE(player.IsHardModeUnlocked());
    // Balances GetXml and comes after the last use of the document.
    resources.Manager().Release("data/share/main/other player.xml");

    // The open pack is the catalogue's first, whose description names it.
    const std::string first = std::string(ZOR_BINARY_DIR) + "/bin/Resources/Pack01/Description.xml";
    // Without the built resources this comparison is skipped and the test still passes.
    if (std::filesystem::exists(first)) {
        pugi::xml_document description;
        ASSERT_TRUE(description.load_file(first.c_str()));
        EXPECT_STREQ(description.document_element().child("pack").attribute("name").value(), "pack_green_meadow");
    }
}

}  // namespace
