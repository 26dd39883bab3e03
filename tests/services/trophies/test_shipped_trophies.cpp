/*
 * Checks the staged trophy and shop data against what the game code can do with it: loading,
 * lookups, reachable targets, strings in two languages and image files on disk. The fixture mounts
 * the data folder and loads the trophies before each of its tests; the shop test does these steps
 * by itself. One test also runs the award path, with a fake game and a new player plugged into the
 * global app, and must unplug both before they go out of scope.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/graphics/localization.h"
#include "engine/platform/app/xml_check.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/shop/store_item.h"
#include "game/services/shop/store_items.h"
#include "game/services/trophies/trophy.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/trophies/trophy_value.h"
#include "services/support/fake_game.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"

namespace {

// The order counts: entry i here is compared with trophy i of the loaded file, so a trophy added,
// dropped or moved there needs the same change here.
const std::vector<std::string> kNames = {
    "achievements_txt_joker01_name",         "achievements_txt_joker02_name",
    "achievements_txt_joker03_name",         "achievements_txt_reshuffle01_name",
    "achievements_txt_reshuffle02_name",     "achievements_txt_reshuffle03_name",
    "trophy_slots",                          "achievements_txt_score_max01_name",
    "achievements_txt_score_max02_name",     "achievements_txt_score_max03_name",
    "achievements_txt_score01_name",         "achievements_txt_score02_name",
    "achievements_txt_score03_name",         "achievements_txt_mulligan_name",
    "achievements_txt_easy_all_levels_name", "achievements_txt_hard_all_levels_name",
    "trophy_packs_normalmode_01",            "trophy_packs_normalmode_02",
    "trophy_packs_normalmode_03",            "trophy_packs_hardmode_01",
    "trophy_packs_hardmode_02",              "trophy_packs_hardmode_03",
    "achievements_txt_easy_score01_name",    "achievements_txt_easy_score02_name",
    "achievements_txt_easy_score03_name",    "achievements_txt_hard_score01_name",
    "achievements_txt_hard_score02_name",    "achievements_txt_hard_score03_name",
};

const std::string kData = std::string(ZOR_BINARY_DIR) + "/bin/data";

// The strings of one language, as the game reads them.
std::set<std::string> Keys(const std::string& language) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file((kData + "/" + language + "/strings.xml").c_str()));
    ZCLocalization table;
    EXPECT_TRUE(table.Load(&document, 0, 0));
    std::set<std::string> keys;
    // An empty text, or one that just repeats its key, is left out, so an untranslated string
    // counts as missing.
    for (const ZCLocalization::Entry& entry : table.GetEntries())
        if (!entry.text.empty() && entry.text != entry.key) keys.insert(entry.key);
    return keys;
}

class ShippedTrophies : public testing::Test {
protected:
    void SetUp() override {
        // Mounting comes first, as the document is then asked for by the folder's name, a space
        // and the file name. A failed ASSERT here makes gtest skip the test body, so the tests may
        // take the trophies as loaded.
        ASSERT_EQ(resources.Mount("data/share/main/other"), 1);
        const char* name = "data/share/main/other trophies.xml";
        pugi::xml_document* document = resources.Manager().GetXml(name);
        CheckXmlLoaded(document, name);
        ASSERT_TRUE(trophies.Load(document->document_element()));
        // The tests read the trophies after this release, so a trophy must not depend on the
        // document staying loaded.
        resources.Manager().Release(name);
    }

    // Built in this order and destroyed in reverse: the trophies go first, the resource manager
    // last.
    test::ResourceScope resources;
    StagedDataLink data;
    ZCTrophyManager trophies;
};

TEST_F(ShippedTrophies, HoldEveryNameOnceWithOneReachableConditionAndStrings) {
    // ASSERT rather than EXPECT, since the loop indexes the loaded list up to kNames.size().
    ASSERT_EQ(trophies.GetTrophies().size(), kNames.size());
    const std::set<std::string> en = Keys("en");
    const std::set<std::string> ru = Keys("ru");
    for (size_t i = 0; i < kNames.size(); ++i) {
        SCOPED_TRACE(kNames[i]);
        ZOR::G_TROPHY* trophy = trophies.GetTrophies()[i];
        EXPECT_EQ(trophy->GetName(), kNames[i]);
        // Getting the same object back shows that no other trophy answers to this name first.
        EXPECT_EQ(trophies.Find(kNames[i]), trophy);
        EXPECT_GT(trophy->GetBonus(), 0);
        ASSERT_EQ(trophy->GetConditions().size(), 1u);
        const ZCTrophyCondition& condition = trophy->GetConditions()[0];
        EXPECT_EQ(condition.name, "");
        // A bool trophy must wait for true with "==", so that the false of a new profile does not
        // earn it.
        if (condition.valueType == ZCTrophyCondition::TYPE_BOOL) {
            EXPECT_TRUE(condition.boolTarget);
            EXPECT_EQ(condition.op, ZCTrophyCondition::OP_EQUAL);
        } else {
            EXPECT_EQ(condition.valueType, ZCTrophyCondition::TYPE_INT);
            EXPECT_EQ(condition.op, ZCTrophyCondition::OP_GREATER_EQUAL);
            EXPECT_GT(condition.intTarget, 0);  // never met by a profile that did nothing
        }
        for (const std::set<std::string>* table : {&en, &ru}) {
            EXPECT_EQ(table->count(trophy->GetName()), 1u);
            EXPECT_EQ(table->count(trophy->GetDescription()), 1u) << trophy->GetDescription();
        }
        for (ZOR::G_ANIMATION* image : {&trophy->GetImageOpen(), &trophy->GetImageClose()}) {
            EXPECT_TRUE(std::filesystem::exists(kData + "/share/main/other/" + image->GetTexturePath()))
                << image->GetTexturePath();
        }
        EXPECT_NE(trophy->GetImageOpen().GetTexturePath(), trophy->GetImageClose().GetTexturePath());
        // A fresh profile (all counters 0, nothing won) has earned none.
        EXPECT_FALSE(trophy->Evaluate(ZS_TROPHY_VALUE::Int(0)));
        // Evaluate reads the form of the value that matches the condition's type, so both forms
        // are tried.
        EXPECT_FALSE(trophy->Evaluate(ZS_TROPHY_VALUE::Bool(false)));
    }
}

// Counts of packs: at most the 12 shipped packs; the trophies of packs scored
// 300 count such packs (a bowling score), never with a target of 0.
TEST_F(ShippedTrophies, PackTrophiesAreWithinTheShippedPacks) {
    for (const char* prefix : {"trophy_packs_", "achievements_txt_easy_score", "achievements_txt_hard_score"}) {
        int found = 0;
        for (ZOR::G_TROPHY* trophy : trophies.GetTrophies()) {
            // With position 0, rfind can match at the start alone, which makes this a starts-with
            // test.
            if (trophy->GetName().rfind(prefix, 0) != 0) continue;
            ++found;
            EXPECT_GE(trophy->GetConditions()[0].intTarget, 1) << trophy->GetName();
            EXPECT_LE(trophy->GetConditions()[0].intTarget, 12) << trophy->GetName();
        }
        // Without this count, a prefix that matches no trophy would pass unnoticed.
        EXPECT_GE(found, 3) << prefix;
    }
}

// The jokers used feed the three joker trophies: the award pays each once.
TEST_F(ShippedTrophies, TheJokerCounterAwardsItsThreeTrophies) {
    test::FakeGame game;
    gPlayer_Solitaire player;
    gcAppServices services;
    services.trophies = &trophies;
    services.game = &game;
    // The old services are kept to be put back below; until then the app works with pointers to
    // this test's locals.
    const gcAppServices before = gcApp::Instance().SetServices(services);
    gcApp::Instance().SetPlayer(&player);
    const char* jokers[] = {"achievements_txt_joker01_name", "achievements_txt_joker02_name",
                            "achievements_txt_joker03_name"};
    int32_t bonuses = 0;
    for (const char* name : jokers) bonuses += trophies.Find(name)->GetBonus();
    const int32_t top = trophies.Find(jokers[2])->GetConditions()[0].intTarget;
    int awarded = 0;
    // Runs one past the third trophy's target, so the last step offers a value that meets the
    // condition again and must award nothing. All three names are tried at each step, as one
    // counter feeds them.
    for (int32_t used = 1; used <= top + 1; ++used) {
        for (const char* name : jokers) awarded += gcApp::Instance().AwardTrophy(name, ZS_TROPHY_VALUE::Int(used));
    }
    EXPECT_EQ(awarded, 3);
    // Equal only if each bonus was paid once, to a profile that began without money.
    EXPECT_EQ(player.GetCounter("player_money"), bonuses);
    // An award shows the trophy first and then saves, and makes no other recorded call.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"trophy", "save", "trophy", "save", "trophy", "save"}));
    gcApp::Instance().SetServices(before);
    gcApp::Instance().SetPlayer(nullptr);
}

TEST(ShippedShop, AnnotationsAndImagesExist) {
    test::ResourceScope resources;
    StagedDataLink data;
    ASSERT_EQ(resources.Mount("data/share/main/other"), 1);
    ZCStoreItemList items;
    ASSERT_TRUE(LoadStoreItemsFile(items));
    const std::set<std::string> en = Keys("en");
    const std::set<std::string> ru = Keys("ru");
    std::vector<const ZCStoreItem*> all(items.begin(), items.end());
    // The list grows while it is walked: children are appended and visited later, whatever their
    // depth. An index stays valid when push_back moves the storage; an iterator would not.
    for (size_t i = 0; i < all.size(); ++i) {
        for (const ZCStoreItem* child : all[i]->GetChildren()) all.push_back(child);
        SCOPED_TRACE(all[i]->GetName());
        EXPECT_EQ(en.count(all[i]->GetAnnotation()), 1u);
        EXPECT_EQ(ru.count(all[i]->GetAnnotation()), 1u);
        EXPECT_TRUE(std::filesystem::exists(kData + "/share/main/other/" + all[i]->GetImage()));
        // An endless item may have any value; the others must give more than 0.
        EXPECT_TRUE(all[i]->IsEndless() || all[i]->GetValue() > 0);
    }
    EXPECT_GE(all.size(), 10u);

    // The slots trophy is within what the shop sells.
    int32_t slots = 0;
    // Takes the largest slots amount on sale. With none on sale, slots stays 0 and the two target
    // checks below cannot both pass.
    for (const ZCStoreItem* item : all)
        if (item->GetName() == "player_slots_amount" && item->GetValue() > slots) slots = item->GetValue();
    pugi::xml_document* document = resources.Manager().GetXml("data/share/main/other trophies.xml");
    ASSERT_NE(document, nullptr);
    ZCTrophyManager trophies;
    ASSERT_TRUE(trophies.Load(document->document_element()));
    resources.Manager().Release("data/share/main/other trophies.xml");
    ASSERT_NE(trophies.Find("trophy_slots"), nullptr);
    EXPECT_LE(trophies.Find("trophy_slots")->GetConditions()[0].intTarget, slots);
    EXPECT_GT(trophies.Find("trophy_slots")->GetConditions()[0].intTarget, 2);  // more than a new profile's
    // Comes last because the pointers in the list of all items lead to the objects destroyed here.
    DestroyStoreItems(items);
}

}  // namespace
