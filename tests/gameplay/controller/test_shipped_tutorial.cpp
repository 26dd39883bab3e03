// The data set's tutorials: both files load, lead from the game mode
// screen through the packs and levels screens into Pack01/Level01, name
// only cards, HUD windows and strings the data set has, and the pairs
// tutorial's first level steps play through the real controller.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "engine/platform/app/input.h"
#include "game/services/tutorial/tutorial_step.h"
#include "gameplay/support/controller_fixture.h"

namespace controllertest {
namespace {

// Checks the staged tutorial files against the other data they refer to, then plays their opening
// through the real controller. The data test parses each file twice, once raw for its text keys
// and once as a ZCTutorial for its steps. The play tests load a file into the fixture's tutorial,
// feed the screen triggers to the tutorial object, and only then load the first level, whose deal
// opens step 3. From there presses on cards, stock and HUD move the shared tutorial index, which
// the tests read after each move.
std::string Staged(const std::string& path) { return std::string(ZOR_BINARY_DIR) + "/bin/" + path; }

// Collects the text of the first cell of each table row as a key. A value-returning function
// cannot use ASSERT, so a file that is missing is reported here and gives an empty set, after
// which each key looked up in it fails as well.
std::set<std::string> StringKeys(const char* language) {
    pugi::xml_document table;
    EXPECT_TRUE(table.load_file(Staged(std::string("data/") + language + "/strings.xml").c_str()));
    std::set<std::string> keys;
    for (pugi::xml_node row : table.document_element().child("Worksheet").child("Table").children("Row")) {
        keys.insert(row.child("Cell").child("Data").text().get());
    }
    return keys;
}

}  // namespace

// Asks the base fixture for a tutorial object, because the steps here are driven by triggers and
// not by hand-sent step events.
class ShippedTutorial : public ControllerTest {
protected:
    bool WithTutorialObject() const override { return true; }
    // An ASSERT failing in here ends only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void LoadTutorial(const char* file) {
        // The manager's name has a space between folder and file where the path on disk has a
        // slash.
        const std::string name = std::string("data/share/main/other ") + file;
        pugi::xml_document* document = manager.GetXml(name.c_str());
        ASSERT_NE(document, nullptr) << file;
        ASSERT_TRUE(tutorial.Load(document->document_element(), &strings));
        manager.Release(name.c_str());
    }
    // The tutorial file for a profile that has not passed it, with one
    // joker, and the steps of the screens before the first level done.
    void PlayTheScreensSteps(const char* file) {
        ASSERT_NO_FATAL_FAILURE(LoadTutorial(file));
        player.SetPassedTutorial(false);
        player.SetCounter("player_joker_amount", 1);
        // Detached and attached again only after the steps are loaded and the flag is reset, so
        // the tutorial starts out with the changed profile.
        tutorial.SetPlayer(nullptr);
        tutorial.SetPlayer(&player);
        // Three open and close pairs, one for each of steps 0 to 2. Their order has to follow the
        // steps, since each step waits for its own open text. Afterwards the last finished step is
        // 2.
        for (const char* trigger : {"open.mode_select", "close.mode_select", "open.packs", "close.packs",
                                    "open.levels", "close.levels"}) {
            tutorialObject->OnTrigger(trigger);
        }
    }
};

TEST_F(ShippedTutorial, BothFilesLeadFromTheScreensIntoTheFirstLevel) {
    // The ids of the first level's cards, against which the "card_" entries of the steps are
    // matched further down.
    std::set<int> cardIds;
    pugi::xml_document level;
    ASSERT_TRUE(level.load_file(Staged("Resources/Pack01/Level01.xml").c_str()));
    for (pugi::xml_node card : level.child("level").children("card")) cardIds.insert(card.attribute("id").as_int());
    const std::set<std::string> english = StringKeys("en");
    const std::set<std::string> russian = StringKeys("ru");
    for (const char* file : {"tutorial.xml", "tutorial_chain.xml"}) {
        SCOPED_TRACE(file);
        // The raw file is needed for the text keys, which are looked up in both languages as
        // written in the TEXT attributes.
        pugi::xml_document raw;
        ASSERT_TRUE(raw.load_file(Staged(std::string("data/share/main/other/") + file).c_str()));
        for (pugi::xpath_node label : raw.select_nodes("//*[@TEXT]")) {
            const std::string key = label.node().attribute("TEXT").value();
            EXPECT_EQ(english.count(key), 1u) << key;
            EXPECT_EQ(russian.count(key), 1u) << key;
        }
        // A local list for each file keeps the fixture's tutorial out of this test.
        ZCTutorial list;
        pugi::xml_document* document = manager.GetXml((std::string("data/share/main/other ") + file).c_str());
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(list.Load(document->document_element(), &strings));
        manager.Release((std::string("data/share/main/other ") + file).c_str());
        // Has to be fatal, since steps 0 to 3 are dereferenced right below.
        ASSERT_GE(list.GetStepCount(), 8);
        ASSERT_LE(list.GetStepCount(), 12);
        EXPECT_EQ(list.GetStep(0)->GetOpen(), "open.mode_select");
        EXPECT_EQ(list.GetStep(1)->GetOpen(), "open.packs");
        EXPECT_EQ(list.GetStep(2)->GetOpen(), "open.levels");
        // Pack and level count from zero in triggers, so 0 and 0 mean Pack01 and Level01.
        EXPECT_EQ(list.GetStep(3)->GetOpen(), "open.pack.0.level.0");
        EXPECT_TRUE(list.GetStep(1)->IsCheckpoint());
        EXPECT_TRUE(list.GetStep(3)->IsCheckpoint());
        for (int32_t i = 0; i < list.GetStepCount(); ++i) {
            ZCTutorialStep* step = list.GetStep(i);
            EXPECT_NE(step->GetGui().FindById(ZCTutorial::kSkipWidgetId), nullptr) << "step " << i;
            EXPECT_FALSE(step->GetCompleat().empty()) << "step " << i;
            // Steps 0 to 2 belong to the screens and must list nothing. From step 3 on at least
            // one entry is required, because a level step without entries blocks board and stock
            // alike.
            EXPECT_EQ(step->GetEnabledElements().empty(), i < 3) << "step " << i;
            for (const std::string& entry : step->GetEnabledElements()) {
                // Tests the start of the entry only, so "all_card" does not match and falls
                // through to the last branch.
                if (entry.compare(0, 5, "card_") == 0) {
                    // "card_-1" gives -1, which stands for the slot card and so has no id in the
                    // level file. Text that is no number makes stoi throw, which fails the test.
                    const int id = std::stoi(entry.substr(5));
                    EXPECT_TRUE(id == -1 || cardIds.count(id) == 1) << entry;
                } else if (entry.compare(0, 4, "HUD_") == 0) {
                    // "HUD_hud_base" is looked up as the window "hud_base".
                    EXPECT_NE(gameplay->GetWindows().GetManager()->FindWindow(entry.substr(4)), nullptr) << entry;
                } else {
                    EXPECT_TRUE(entry == "add_deck" || entry == "all_card") << entry;
                }
            }
        }
    }
}

TEST_F(ShippedTutorial, TheEditionsNameTheirTutorial) {
    EXPECT_EQ(gcApp::Instance().GetEdition().GetString("tutorial"), "data/share/main/other tutorial.xml");
    // Reloads the same edition data with "chain" chosen. The edition is fetched anew for the next
    // check, as the first result belongs to the earlier choice.
    ASSERT_TRUE(gcApp::Instance().GetEditions().LoadMemory(editions.data(), editions.size(), "chain"));
    EXPECT_EQ(gcApp::Instance().GetEdition().GetString("tutorial"), "data/share/main/other tutorial_chain.xml");
}

TEST_F(ShippedTutorial, TheFirstLevelsStepsPlayThroughTheController) {
    ASSERT_NO_FATAL_FAILURE(PlayTheScreensSteps("tutorial.xml"));
    ASSERT_EQ(tutorial.GetLastFinished(), 2);
    ASSERT_TRUE(gameplay->LoadLevel("Pack01 Level01.xml"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(tutorial.GetCurrentIndex(), 3) << "the deal opens the level's first step";
    // Only the kings take clicks.
    Press(ById(11));
    EXPECT_FALSE(ById(11)->IsSelected());
    // Cards 9 and 10 are the step's pair. Removing them moves the tutorial from step 3 to 4, and
    // the pair 11 and 12, refused a moment ago, becomes playable.
    PlayPair(9, 10);
    EXPECT_TRUE(ById(9)->IsRemoved());
    ASSERT_EQ(tutorial.GetCurrentIndex(), 4);
    PlayPair(11, 12);
    ASSERT_EQ(tutorial.GetCurrentIndex(), 5);
    EXPECT_TRUE(gameplay->GetBoard().IsInputBlocked()) << "only the stock now";
    PressStock();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(tutorial.GetCurrentIndex(), 6);
    // The card to match with card 6 comes from the stock, so it is found through the slot and not
    // by a fixed id.
    gcCard* dealt = gameplay->GetBoard().GetPileSet().GetFirstSlotTop();
    ASSERT_NE(dealt, nullptr);
    Press(ById(6));
    Press(dealt);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ById(6)->IsRemoved());
    ASSERT_EQ(tutorial.GetCurrentIndex(), 7);
    // The joker button of the HUD (its click is the step's trigger, its
    // command arms the joker), then a card becomes the joker.
    pointer = ZS_POINT(208, 32);
    // Acts out a click over two frames. The pointer is placed first, then key 1 is set to pressed
    // before OnPointerDown and to released before OnPointerUp, with the states aged once ahead of
    // each change.
    input.Get().AgeStates();
    input.Place(208, 32);
    gameplay->OnPointerMove();
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kPressedNow;
    gameplay->OnPointerDown(1);
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kReleasedNow;
    gameplay->OnPointerUp(1);
    ASSERT_EQ(tutorial.GetCurrentIndex(), 8);
    EXPECT_TRUE(gameplay->IsJokerArmed());
    Press(ById(8));
    EXPECT_TRUE(ById(8)->IsJoker());
    // The move to step 9 is checked after this call, not straight after the press that makes card
    // 8 the joker.
    Step();
    EXPECT_EQ(tutorial.GetCurrentIndex(), 9);
    // Leaving now goes back to a step of the screens.
    gameplay->OnLevelAction("level_close_levels");
    ASSERT_TRUE(Settle());
    EXPECT_LT(tutorial.GetCurrentIndex(), 3);
    // The count went from 1 to 0 when card 8 became the joker, and leaving pays it back.
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 1) << "the tutorial's joker came back";
}

}  // namespace controllertest

namespace controllertest {

// Plays the same level under the chain edition. Only the edition differs, the helpers and the
// tutorial object are inherited.
class ShippedChainTutorial : public ShippedTutorial {
protected:
    const char* Edition() const override { return "chain"; }
};

TEST_F(ShippedChainTutorial, TheFirstLevelsStepsPlayThroughTheController) {
    ASSERT_NO_FATAL_FAILURE(PlayTheScreensSteps("tutorial_chain.xml"));
    ASSERT_TRUE(gameplay->LoadLevel("Pack01 Level01.xml"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(tutorial.GetCurrentIndex(), 3);
    // The ace does not fit the queen and is not the step's card either.
    Press(ById(11));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ById(11)->IsRemoved());
    // The order is the point: card 11, refused just before, is accepted once king 9 lies on the
    // chain, and king 10 then goes onto ace 11. Each card finishes exactly one step, taking the
    // index from 3 to 6.
    for (int id : {9, 11, 10}) {
        const int32_t step = tutorial.GetCurrentIndex();
        Press(ById(id));
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(ById(id)->IsRemoved()) << id;
        EXPECT_EQ(tutorial.GetCurrentIndex(), step + 1) << id;
    }
    // The joker goes onto the chain card at once.
    ASSERT_EQ(tutorial.GetCurrentIndex(), 6);
    // Unlike in the pairs game, no card has to be pressed to choose the target.
    gameplay->OnLevelAction("level_use_joker");
    EXPECT_TRUE(gameplay->GetBoard().GetDeck().GetChainCard()->IsJoker());
    Step();
    EXPECT_EQ(tutorial.GetCurrentIndex(), 7);
}

}  // namespace controllertest
