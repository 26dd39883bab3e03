// A level of the fixture played from its deal to its end through the
// controller: points, coins and actions pair by pair, a joker that wins a
// trophy, the deal from the stock, the strike, the best result and the
// score window followed by one finish panel. Also the re-deal of an empty
// stock, the best-result rule and a bowling tenth frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/events/event_id.h"
#include "game/services/trophies/trophy.h"
#include "game/services/progress/level_info.h"
#include "gameplay/support/controller_fixture.h"

namespace controllertest {
class ScriptedLevel : public ControllerTest {
protected:
    // One pair by the player, checked: points = base x the level before the
    // move; the multiplier then decays while the cards fly.
    void CheckedPair(int a, int b, const char* key, int32_t extraCoins = 0, int32_t extraActions = 0) {
        ZOR::gPlist& level = gameplay->GetLevelProperties();
        const int32_t earned = level.GetInt("score_earned");
        const int32_t money = player.GetCounter("player_money");
        const int32_t actions = level.GetInt("actions");
        const int32_t points = gameplay->GetScoreValues().GetInt(key) * gameplay->GetMultiplier().GetLevel();
        Press(ById(a));
        Press(ById(b));
        EXPECT_EQ(level.GetInt("score_earned"), earned + points) << a << "+" << b;
        EXPECT_EQ(player.GetCounter("player_money"), money + points + extraCoins) << a << "+" << b;
        EXPECT_EQ(level.GetInt("actions"), actions + 1 + extraActions) << a << "+" << b;
        // The move's time shows at the next tick; then it runs down.
        Step();
        const float percentAfterMove = level.GetFloat("multipler_percent");
        const int32_t levelAfterMove = level.GetInt("multipler_value");
        EXPECT_GT(percentAfterMove + static_cast<float>(levelAfterMove), 1.0f) << a << "+" << b;
        ASSERT_TRUE(Settle());
        for (int i = 0; i < 30; ++i) Step();
        const bool decayed = level.GetInt("multipler_value") < levelAfterMove ||
                             (level.GetInt("multipler_value") == levelAfterMove &&
                              level.GetFloat("multipler_percent") < percentAfterMove);
        EXPECT_TRUE(decayed) << a << "+" << b;
    }
};

TEST_F(ScriptedLevel, PlaysFromTheDealToTheFinishPanel) {
    player.SetCounter("player_joker_amount", 1);
    ASSERT_TRUE(LoadFixtureLevel());
    ZOR::gPlist& level = gameplay->GetLevelProperties();
    EXPECT_EQ(std::string(level.GetString("name_level")), "Level 1");
    EXPECT_EQ(level.GetInt("score_start"), 100);
    EXPECT_EQ(level.GetInt("score_earned"), 0);
    EXPECT_FALSE(gameplay->GetWindows().GetManager()->GetVisibleWindows().empty()) << "the HUD is up";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(gameplay->IsLoaded());

    CheckedPair(1, 2, "special_two");
    CheckedPair(3, 4, "special_one");

    // The joker: armed by the HUD's command, used on the next selected card;
    // its counter wins the first joker trophy, whose bonus is paid once.
    controllerGame.calls.clear();
    gameplay->OnLevelAction("level_use_joker");
    EXPECT_TRUE(gameplay->IsJokerArmed());
    const int32_t before = player.GetCounter("player_money");
    Press(ById(5));
    EXPECT_FALSE(gameplay->IsJokerArmed());
    EXPECT_TRUE(ById(5)->IsJoker());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 0);
    EXPECT_EQ(player.GetCounter("player_money"), before + 25);
    EXPECT_EQ(Count("trophy"), 1);
    EXPECT_GE(Count("save"), 1);
    EXPECT_TRUE(trophies.Find("achievements_txt_joker01_name")->IsAchieved());
    EXPECT_FALSE(trophies.Find("achievements_txt_joker02_name")->IsAchieved());
    // The joker counted as an action; the pair adds the next.
    const int32_t points = gameplay->GetScoreValues().GetInt("no_special") * gameplay->GetMultiplier().GetLevel();
    Press(ById(6));
    EXPECT_EQ(player.GetCounter("player_money"), before + 25 + points);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("trophy"), 1) << "paid once";

    // A deal from the stock puts the seven on the first slot.
    PressStock();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Count("command level_take_from_add_deck"), 1);
    gcCard* seven = gameplay->GetBoard().GetPileSet().GetFirstSlotTop();
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->GetValue() % 13, 5);

    controllerGame.calls.clear();
    gPanelLog.clear();
    Press(ById(7));
    Press(seven);
    ASSERT_TRUE(Settle());

    // The end: a strike (cleared in the first pass), the best result, the
    // game's level end and save, trophies and leaderboards, one score
    // window whose closing brings one finish panel.
    EXPECT_EQ(player.GetCounter("player_strike_counter"), 1);
    EXPECT_EQ(player.GetCounter("player_strike_counter_max"), 1);
    EXPECT_TRUE(trophies.Find("achievements_txt_score_max01_name")->IsAchieved());
    const gLevelInfo* record = levels->GetCurrentLevelInfo();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetProgress(), std::vector<int32_t>({4}));
    EXPECT_EQ(Count("finished"), 1);
    EXPECT_GE(Count("save"), 1);
    EXPECT_EQ(Count("leaderboards"), 1);
    ASSERT_EQ(gPanelLog, std::vector<std::string>({"score 0 4 then"}));
    CloseScoreWindows();
    EXPECT_EQ(gPanelLog, std::vector<std::string>({"score 0 4 then", "finish 0 4", "texts 4/4 | 4/4"}));
    EXPECT_TRUE(IsShown("gameplay_finish"));
    // Nothing later ends the level again: another stock press changes nothing.
    PressStock();
    ASSERT_TRUE(Settle());
    CloseScoreWindows();
    EXPECT_EQ(PanelCount("finish 0 4"), 1);
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(ScriptedLevel, AStrikeRunBelowTheMaximumKeepsIt) {
    player.SetCounter("player_strike_counter_max", 5);
    player.SetCounter("player_strike_counter", 2);
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    // Any other end than a strike sets the run to 0.
    PlayPair(1, 2);
    PressStock();
    ASSERT_TRUE(Settle());
    PressStock();  // the stock is empty: the slots go back, a second pass
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gameplay->GetBoard().GetPileSet().GetTriesUsed(), 2u);
    gameplay->OnLevelCleared();
    EXPECT_EQ(player.GetCounter("player_strike_counter"), 0);
    EXPECT_EQ(player.GetCounter("player_strike_counter_max"), 5);
}

TEST_F(ScriptedLevel, ARedealAsksTheScoreWindowWithoutAContinuation) {
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    PlayPair(1, 2);
    PressStock();
    ASSERT_TRUE(Settle());
    gPanelLog.clear();
    PressStock();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gPanelLog, std::vector<std::string>({"score 2 2"}));
    EXPECT_EQ(gameplay->GetBoard().GetRolls(), std::vector<int>({2}));
    EXPECT_EQ(Count("finished"), 0) << "play goes on";
    CloseScoreWindows();
    EXPECT_EQ(PanelCount("finish 2 2"), 0);
}

TEST_F(ScriptedLevel, TheBestResultKeepsMorePinsAndFewerRolls) {
    struct Case {
        std::vector<int32_t> stored;
        bool split;  // this play in two rolls (2, 2) instead of one (4)
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {{}, false, {4}},          {{3}, false, {4}},         {{5}, false, {5}},
        {{2, 2}, false, {4}},      {{4}, true, {4}},          {{1, 2}, true, {2, 2}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadFixtureLevel());
        ASSERT_TRUE(Settle());
        gLevelInfo* record = levels->GetCurrentLevelInfo();
        ASSERT_NE(record, nullptr);
        record->GetProgress() = c.stored;
        gcBoard& board = gameplay->GetBoard();
        for (int id : {1, 2}) ById(id)->MarkRemoved();
        if (c.split) board.RecordRoll();
        for (int id : {4, 7}) ById(id)->MarkRemoved();
        board.RecordRoll();
        controllerGame.calls.clear();
        gameplay->SaveBestResult();
        EXPECT_EQ(record->GetProgress(), c.expected) << c.stored.size() << " " << c.split;
        EXPECT_EQ(Count("finished"), 1);
        EXPECT_EQ(Count("save"), 1);
    }
}

TEST_F(ScriptedLevel, WithoutARecordNothingIsStoredAndThePlayIsItsOwnBest) {
    levels->SetCurrentLevel(7);
    ASSERT_EQ(levels->GetCurrentLevelInfo(), nullptr);
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    for (int id : {1, 2}) ById(id)->MarkRemoved();
    gameplay->GetBoard().RecordRoll();
    gameplay->SaveBestResult();
    EXPECT_EQ(Count("finished"), 0);
    gameplay->ShowFinishPanel();
    EXPECT_TRUE(IsShown("gameplay_finish"));
    // The panel reads the play, never its own format texts.
    EXPECT_EQ(PanelCount("texts 2/4 | 2/4"), 1);
}

TEST_F(ScriptedLevel, WithoutTheScoreWindowTheFinishPanelComesAtOnce) {
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    // Screens with the finish panel and no score window.
    screens = std::make_unique<ZCWindowManager>(&MakeControllerWindow, &strings);
    ASSERT_NE(screens->LoadWindow("gameplay_finish.xml"), nullptr);
    gcAppServices services = gcApp::Instance().GetServices();
    services.windows = screens.get();
    gcApp::Instance().SetServices(services);
    gameplay->OnLevelCleared();
    EXPECT_EQ(PanelCount("finish 2 0"), 1);
    EXPECT_EQ(PanelCount("texts 0/4 | 0/4"), 1);
}

TEST_F(ScriptedLevel, MissedMatchHintShakesTheFirstFreeMatch) {
    ASSERT_TRUE(LoadFixtureLevel());
    ASSERT_TRUE(Settle());
    PressStock();
    ASSERT_TRUE(Settle());
    // The first slot's seven matches card 7 on the board.
    gameplay->ShowMissedMatchHint();
    EXPECT_GT(ById(7)->GetBotCount(), 0u);
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(ById(id)->GetBotCount(), 0u) << id;
}

class BowlingFrame : public ControllerTest {
protected:
    const char* Edition() const override { return "bowling"; }
};

TEST_F(BowlingFrame, TheTenthFrameRollsThreeTimes) {
    levels->SetCurrentLevel(9);
    for (int i = 0; i < 9; ++i) player.AddOpenLevel(PackName(), PACKS_CURRENT);
    ASSERT_NE(levels->GetCurrentLevelInfo(), nullptr);
    ASSERT_TRUE(gameplay->LoadLevel("bowling_level.xml"));
    ASSERT_TRUE(Settle());
    // A strike: all ten in the first roll; another roll on a new deal, the
    // roll kept.
    for (auto pair : {std::make_pair(1, 2), {3, 11}, {4, 12}, {5, 6}, {7, 8}, {9, 10}}) {
        PlayPair(pair.first, pair.second);
    }
    EXPECT_EQ(gameplay->GetBoard().GetRolls(), std::vector<int>({10}));
    EXPECT_EQ(gPanelLog.back(), "score 0 10");
    EXPECT_TRUE(gameplay->CanRollAgain());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gameplay->GetBoard().GetRolls(), std::vector<int>({10}));
    EXPECT_EQ(gameplay->GetBoard().CountRemovedSpecial(), 0) << "dealt again";
    // Three pins, then the empty stock: a third roll follows on this board.
    PlayPair(1, 2);
    PlayPair(3, 11);
    PressStock();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gameplay->GetBoard().GetRolls(), std::vector<int>({10, 3}));
    EXPECT_TRUE(gameplay->CanRollAgain());
    EXPECT_EQ(Count("finished"), 0);
    // The last seven end the frame.
    for (auto pair : {std::make_pair(4, 12), {5, 6}, {7, 8}, {9, 10}}) PlayPair(pair.first, pair.second);
    EXPECT_EQ(gameplay->GetBoard().GetRolls(), std::vector<int>({10, 3, 7}));
    EXPECT_FALSE(gameplay->CanRollAgain());
    EXPECT_EQ(Count("finished"), 1);
    CloseScoreWindows();
    EXPECT_EQ(gPanelLog.back(), "texts X 3 / | X 3 /");
}

}  // namespace controllertest
