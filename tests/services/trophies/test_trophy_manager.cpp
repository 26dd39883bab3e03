/*
 * Exercises trophies at two levels. The first two tests drive a ZCTrophyManager directly: they
 * load it from XML, look trophies up by name, update them with values and hear the achieved event
 * through a listener hub. The Award tests go through gcApp::AwardTrophy, which uses the manager
 * found in the services and, once a trophy is achieved, pays its bonus to the player and calls the
 * game. gcApp is one shared instance, so that fixture installs its services and player before each
 * test and takes them out afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/listener.h"
#include "engine/core/listener_list.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/trophies/trophy.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/trophies/trophy_value.h"
#include "services/support/fake_game.h"

namespace {

// Five trophies in a fixed order. joker1 appears twice, with bonuses 50 and 999, so a lookup that
// took the later one would show as a wrong payment. "all" has a bool condition and pays 0, and
// "debt" has a negative bonus.
const char* kTrophies =
    "<trophies>"
    "<trophy name='joker1' bonus='50'><condition value_type='int' value='1' operator='&gt;='/></trophy>"
    "<trophy name='joker2' bonus='100'><condition value_type='int' value='5' operator='&gt;='/></trophy>"
    "<trophy name='all' bonus='0'><condition value_type='bool' value='true' operator='=='/></trophy>"
    "<trophy name='joker1' bonus='999'><condition value_type='int' value='0' operator='&gt;='/></trophy>"
    "<trophy name='debt' bonus='-40'><condition value_type='int' value='1' operator='&gt;='/></trophy>"
    "</trophies>";

class Heard : public ZOR::gListener {
public:
    Heard() {
        // The lambda captures nothing; the closure carries this object as an untyped pointer,
        // which the handler casts back before it can reach names.
        Subscribe(ZCTrophyManager::kTrophyAchievedEvent,
                  Closure<void(ZOR::G_TROPHY*)>{this, [](void* self, ZOR::G_TROPHY* trophy) {
                      static_cast<Heard*>(self)->names.push_back(trophy->GetName());
                  }});
    }
    std::vector<std::string> names;
};

TEST(TrophyManager, LoadFindAndUpdate) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(kTrophies));
    ZCTrophyManager manager;
    // A null node is refused and leaves the list empty, whereas the childless root at the end of
    // this test loads as a valid list of none.
    EXPECT_FALSE(manager.Load(pugi::xml_node()));
    EXPECT_TRUE(manager.GetTrophies().empty());
    ASSERT_TRUE(manager.Load(document.document_element()));
    ASSERT_EQ(manager.GetTrophies().size(), 5u);
    EXPECT_EQ(manager.Find("joker1"), manager.GetTrophies()[0]);  // the first of a name
    EXPECT_EQ(manager.Find("Joker1"), nullptr);
    EXPECT_FALSE(manager.Update("nobody", ZS_TROPHY_VALUE::Int(10)));
    // joker2 needs at least 5: 4 falls short, 5 achieves it, and 6 answers false because the
    // trophy is already achieved.
    EXPECT_FALSE(manager.Update("joker2", ZS_TROPHY_VALUE::Int(4)));
    EXPECT_TRUE(manager.Update("joker2", ZS_TROPHY_VALUE::Int(5)));
    EXPECT_FALSE(manager.Update("joker2", ZS_TROPHY_VALUE::Int(6)));
    EXPECT_TRUE(manager.Update("all", ZS_TROPHY_VALUE::Bool(true)));
    manager.ResetAchieved();
    for (ZOR::G_TROPHY* trophy : manager.GetTrophies()) EXPECT_FALSE(trophy->IsAchieved()) << trophy->GetName();
    EXPECT_TRUE(manager.Update("joker2", ZS_TROPHY_VALUE::Int(6)));  // achievable again after the reset

    pugi::xml_document empty;
    ASSERT_TRUE(empty.load_string("<trophies/>"));
    ZCTrophyManager none;
    EXPECT_TRUE(none.Load(empty.document_element()));
    EXPECT_TRUE(none.GetTrophies().empty());
}

TEST(TrophyManager, AnAchievedTrophyIsSentOnItsOwnHub) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(kTrophies));
    ZCTrophyManager manager;
    ASSERT_TRUE(manager.Load(document.document_element()));
    EXPECT_TRUE(manager.Update("joker1", ZS_TROPHY_VALUE::Int(1)));  // no hub: nothing sent, no harm
    manager.ResetAchieved();

    gListenerList hub;
    Heard heard;
    hub.AddListener(&heard);
    manager.SetListeners(&hub);
    EXPECT_FALSE(manager.Update("joker2", ZS_TROPHY_VALUE::Int(1)));
    EXPECT_TRUE(heard.names.empty());
    EXPECT_TRUE(manager.Update("joker2", ZS_TROPHY_VALUE::Int(5)));
    EXPECT_FALSE(manager.Update("joker2", ZS_TROPHY_VALUE::Int(9)));
    EXPECT_EQ(heard.names, std::vector<std::string>{"joker2"});
}

// The award during play, through the service locator.
class Award : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document.load_string(kTrophies));
        ASSERT_TRUE(trophies.Load(document.document_element()));
        gcAppServices services;
        services.trophies = &trophies;
        services.game = &game;
        // SetServices answers the services it replaces. TearDown hands them back, so gcApp does
        // not keep pointers to this fixture's members after the test.
        before = gcApp::Instance().SetServices(services);
        gcApp::Instance().SetPlayer(&player);
    }
    void TearDown() override {
        gcApp::Instance().SetServices(before);
        gcApp::Instance().SetPlayer(nullptr);
    }

    pugi::xml_document document;
    ZCTrophyManager trophies;
    test::FakeGame game;
    gPlayer_Solitaire player;
    gcAppServices before;
};

TEST_F(Award, PaysItsBonusOnceShowsAndSaves) {
    player.SetCounter("player_money", 10);
    EXPECT_FALSE(gcApp::Instance().AwardTrophy("joker2", ZS_TROPHY_VALUE::Int(4)));
    EXPECT_TRUE(game.calls.empty());
    EXPECT_TRUE(gcApp::Instance().AwardTrophy("joker2", ZS_TROPHY_VALUE::Int(5)));
    EXPECT_EQ(game.calls, (std::vector<std::string>{"trophy", "save"}));
    // The balance goes from 10 to 110, while player_money_counter starts at 0 and so shows the
    // bonus of 100 alone.
    EXPECT_EQ(player.GetCounter("player_money"), 110);
    EXPECT_EQ(player.GetCounter("player_money_counter"), 100);
    game.calls.clear();
    EXPECT_FALSE(gcApp::Instance().AwardTrophy("joker2", ZS_TROPHY_VALUE::Int(50)));
    EXPECT_FALSE(gcApp::Instance().AwardTrophy("unknown", ZS_TROPHY_VALUE::Int(50)));
    EXPECT_TRUE(game.calls.empty());
    EXPECT_EQ(player.GetCounter("player_money"), 110);
}

TEST_F(Award, WithoutAProfileItShowsButPaysAndSavesNothing) {
    gcApp::Instance().SetPlayer(nullptr);
    EXPECT_TRUE(gcApp::Instance().AwardTrophy("joker1", ZS_TROPHY_VALUE::Int(1)));
    EXPECT_EQ(game.calls, std::vector<std::string>{"trophy"});
    // The fixture's player was detached before the award, so the bonus of 50 does not reach it.
    EXPECT_EQ(player.GetCounter("player_money"), 0);
}

TEST_F(Award, ABonusOfZeroOrBelowTakesNoCoins) {
    player.SetCounter("player_money", 30);
    EXPECT_TRUE(gcApp::Instance().AwardTrophy("all", ZS_TROPHY_VALUE::Bool(true)));
    EXPECT_TRUE(gcApp::Instance().AwardTrophy("debt", ZS_TROPHY_VALUE::Int(3)));
    // Neither 0 nor -40 touches the balance: it stays at 30 rather than dropping to -10, yet both
    // trophies are shown and saved.
    EXPECT_EQ(player.GetCounter("player_money"), 30);
    EXPECT_EQ(player.GetCounter("player_money_counter"), 0);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"trophy", "save", "trophy", "save"}));
}

TEST_F(Award, WithoutTrophiesOrAGameNothingBreaks) {
    gcAppServices services;
    gcApp::Instance().SetServices(services);
    // With no manager in the services the award fails without touching joker1, so the next call
    // can still achieve it.
    EXPECT_FALSE(gcApp::Instance().AwardTrophy("joker1", ZS_TROPHY_VALUE::Int(1)));
    services.trophies = &trophies;
    gcApp::Instance().SetServices(services);
    EXPECT_TRUE(gcApp::Instance().AwardTrophy("joker1", ZS_TROPHY_VALUE::Int(1)));
    // Payment does not depend on a game being set: the first joker1 pays its 50.
    EXPECT_EQ(player.GetCounter("player_money"), 50);
    EXPECT_TRUE(game.calls.empty());
}

}  // namespace
