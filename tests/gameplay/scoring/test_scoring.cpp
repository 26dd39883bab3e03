// Points, coins and bonuses of the moves on a real board, their undo, the
// bonus window and the jokers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/resource_manager.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/core/random.h"
#include "engine/graphics/effect_library.h"
#include "engine/graphics/particles_font.h"
#include "engine/platform/app/resource_registration.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/scoring/weighted_chooser.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/gameplay_fixture.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"

namespace {

using gameplaytest::Card;
using gameplaytest::GameplayTest;
using gameplaytest::Level;

// Three free cards: two specials that match (ranks 0 and 13) and a plain
// card of rank 0, which the level marks as its one bonus card.
std::string ThreeCards() {
    // The last argument asks for one bonus card. Card 3 is the only plain card, so the mark has
    // nowhere else to go and the tests can rely on it.
    return Level(Card(1, 300, 0, true) + Card(2, 420, 13, true) + Card(3, 540, 26, false), 1);
}

class Scoring : public GameplayTest {
protected:
    // Loads the level and lets it settle before both logs are cleared, so that later counts hold
    // just what the tested move causes. The bonus check comes first because many tests depend on
    // card 3 carrying the mark.
    void LoadThree() {
        ASSERT_TRUE(LoadLevelText(ThreeCards()));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(ById(3)->IsBonus());
        game.calls.clear();
        log.Clear();
    }
    // Sends the event a real match would send, so the gameplay's own handler scores the pair and
    // removes the cards. The test itself calls no scoring method.
    void Match(int a, int b) { hub.Send(GAME_EVENT_PAIR_MATCHED, ById(a), ById(b)); }
    int32_t Money() const { return player.GetCounter("player_money"); }
    // The level's own total, which starts anew with a level, whereas Money reads the player's
    // counter, which carries on between levels. Tests therefore compare money with a value read
    // beforehand and this one with a plain number.
    int32_t Earned() { return gameplay->GetLevelProperties().GetInt("score_earned"); }
};

TEST_F(Scoring, TwoSpecialsAtLevelTwoEarnSixty) {
    LoadThree();
    RaiseMultiplier(2);
    const int32_t counter = player.GetCounter("player_money_counter");
    const int32_t money = Money();
    // Two specials are worth 30 in the test settings, and level 2 doubles that to 60. The same 60
    // has to reach the level total, both money counters and the score record.
    Match(1, 2);
    EXPECT_TRUE(ById(1)->IsRemoved());
    EXPECT_EQ(Earned(), 60);
    EXPECT_EQ(Money(), money + 60);
    EXPECT_EQ(player.GetCounter("player_money_counter"), counter + 60);
    EXPECT_GE(Count("save"), 1);
    EXPECT_EQ(Count("sound card_match"), 1);
    EXPECT_EQ(Count("sound card_fly"), 1);
    ASSERT_EQ(gameplay->GetScoreRecords().size(), 1u);
    // The record keeps the points after multiplication. An undo can then take back the exact
    // amount even if the multiplier has moved on since.
    EXPECT_EQ(gameplay->GetScoreRecords()[0].points, 60);
    EXPECT_EQ(gameplay->GetScoreRecords()[0].type, "");
    EXPECT_EQ(gameplay->GetLevelProperties().GetInt("actions"), 1);
    // The level property went out to the game object with every change.
    EXPECT_GE(Count("changed score_earned"), 1);
}

TEST_F(Scoring, APairScoresWithTheLevelBeforeItsOwnMove) {
    LoadThree();
    // Two quick moves: time 4 of level 1's 6; this move fills level 1.
    gameplay->GetMultiplier().OnAction();
    gameplay->GetMultiplier().OnAction();
    Match(1, 3);  // one special: 20 x 1
    // The move's own time is added after scoring. Before it the time is 4, still level 1, so the
    // pair earns 20 x 1. Adding the time first would reach 6, which is level 2, and give 40.
    EXPECT_EQ(Earned(), 20);
    EXPECT_EQ(gameplay->GetScoreRecords().back().points, 20);
    EXPECT_FLOAT_EQ(gameplay->GetMultiplier().GetTime(), 6.0f);
    // A tick of zero seconds works out the level from the time without letting any of it run down.
    // RefreshMultiplier then carries the new level into the level property and plays the sound, so
    // the tick has to come first.
    EXPECT_TRUE(gameplay->GetMultiplier().Tick(0.0f));
    gameplay->RefreshMultiplier();
    EXPECT_EQ(gameplay->GetLevelProperties().GetInt("multipler_value"), 2);
    EXPECT_EQ(Count("sound multiplier"), 1);
}

TEST_F(Scoring, AnUndoTakesBackThePointsAndTheGrantedJokers) {
    LoadThree();
    // The bonus is drawn from the clock, so fixing a second whose draw lies between 0 and 0.3
    // makes the joker entry win. It must be set before the match, because the draw happens there.
    gameplaytest::gFixedSeconds = gameplaytest::SecondWithDraw(0.0f, 0.3f);
    const int32_t jokers = player.GetCounter("player_joker_amount");
    const int32_t money = Money();
    auto window = std::make_unique<gameplaytest::RecordingScoreWindow>();
    Match(1, 3);
    ASSERT_EQ(gameplay->GetScoreRecords().size(), 1u);
    EXPECT_EQ(gameplay->GetScoreRecords()[0].type, "player_joker_amount");
    // The joker bonus is worth 2 and comes on top of the 20 points for one special card. The undo
    // below has to reverse both parts.
    EXPECT_EQ(player.GetCounter("player_joker_amount"), jokers + 2);
    EXPECT_EQ(Money(), money + 20);
    ASSERT_TRUE(Settle());
    // Clearing the calls here makes the later save count belong to the undo and not to the match,
    // which may already have saved.
    game.calls.clear();
    ASSERT_TRUE(gameplay->GetHistory().UndoLast());
    EXPECT_EQ(log.Count("30:1,3"), 1);
    EXPECT_EQ(player.GetCounter("player_joker_amount"), jokers);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Earned(), 0);
    EXPECT_TRUE(gameplay->GetScoreRecords().empty());
    EXPECT_GE(Count("save"), 1);
    // The move counter goes back as well, so an undone move leaves no trace in the level's
    // properties.
    EXPECT_EQ(gameplay->GetLevelProperties().GetInt("actions"), 0);
    // A second undo has nothing to take back.
    EXPECT_FALSE(gameplay->GetHistory().UndoLast());
    EXPECT_EQ(Money(), money);
}

TEST_F(Scoring, BonusMoneyFromTheBarIsAddedAndSaved) {
    LoadThree();
    const int32_t money = Money();
    // The event carries the amount itself, and it is added as it stands: 25 stays 25, with no
    // multiplier applied.
    hub.Send(GAME_EVENT_BONUS_EARNED, 25u);
    EXPECT_EQ(Money(), money + 25);
    EXPECT_EQ(Count("save"), 1);
    // With no player set, the event has to pass without effect. Money still works because it reads
    // the fixture's own player and does not go through the application.
    gcApp::Instance().SetPlayer(nullptr);
    hub.Send(GAME_EVENT_BONUS_EARNED, 25u);
    EXPECT_EQ(Money(), money + 25);
    gcApp::Instance().SetPlayer(&player);
}

// A draw past the probabilities' sum (0.5): the finish once the tutorial is
// passed; before it, one of the profile items instead.
TEST_F(Scoring, ADrawPastTheSumFinishesOnlyAfterTheTutorial) {
    // The second is found once and used for both rows, so the draw is the same and only the
    // tutorial flag differs.
    const int64_t second = gameplaytest::SecondWithDraw(0.6f, 1.0f);
    struct Row {
        bool passed;
        bool finishes;
    };
    // Both rows run on the same fixture. The level is loaded again for each, but the player's
    // counters carry over from the first, so the starting values are read inside the loop.
    for (const Row& row : {Row{true, true}, Row{false, false}}) {
        SCOPED_TRACE(row.passed ? "passed" : "not passed");
        player.SetPassedTutorial(row.passed);
        LoadThree();
        gameplaytest::gFixedSeconds = second;
        const int32_t jokers = player.GetCounter("player_joker_amount");
        const int32_t money = Money();
        Match(1, 3);
        const std::string type = gameplay->GetScoreRecords().back().type;
        EXPECT_EQ(gameplay->IsAutoFinishPending(), row.finishes);
        if (row.finishes) {
            EXPECT_EQ(type, "");
            EXPECT_EQ(player.GetCounter("player_joker_amount"), jokers);
            EXPECT_EQ(Money(), money + 20);
        } else {
            // In proportion 0.3 : 0.2 of the same draw.
            const float u = gameplaytest::DrawAt(second) * 0.5f;
            // The draw is scaled to the sum of the two items before it is compared. A draw of 0.7,
            // for example, becomes 0.35, which lies past the joker's 0.3 and therefore picks the
            // money.
            const std::string expected = u < 0.3f ? "player_joker_amount" : "player_money";
            EXPECT_EQ(type, expected);
            if (expected == "player_money") {
                // The pair's 20 points and the bonus of 50 both land in the same money counter.
                EXPECT_EQ(Money(), money + 20 + 50);
            } else {
                EXPECT_EQ(player.GetCounter("player_joker_amount"), jokers + 2);
            }
        }
        // The match just marks the finish as pending. It is carried out while the board settles,
        // and the flag is down again afterwards, whether or not a pair was found.
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(gameplay->IsAutoFinishPending());
        // The finish finds no plain card left to pair the last special card
        // with, so card 2 stays in both cases.
        EXPECT_FALSE(ById(2)->IsRemoved());
    }
}

TEST_F(Scoring, TheChooserPicksByTheClockAndItsOwnGenerator) {
    ZCWeightedChooser& chooser = gameplay->GetChooser();
    ASSERT_EQ(chooser.GetEntries().size(), 2u);
    gameplaytest::gFixedSeconds = gameplaytest::SecondWithDraw(0.0f, 0.3f);
    EXPECT_EQ(chooser.Pick(), "player_joker_amount");
    EXPECT_EQ(chooser.Pick(), "player_joker_amount");  // the same second, the same type
    // Seeded anew from the clock: the state is one step past the clock's seed.
    ZCRandom expected(ZCWeightedChooser::SeedForSeconds(gameplaytest::gFixedSeconds));
    expected.NextFloat(0.0f, 1.0f);
    // Two picks came before this, yet the state is one step from the seed and not two. Each pick
    // starts from the clock again and draws once, so earlier picks leave nothing behind.
    EXPECT_EQ(chooser.GetRandom().state, expected.state);
    // The entries lie one after another on the scale: the joker takes the draws up to 0.3, and the
    // money the next 0.2, up to 0.5.
    gameplaytest::gFixedSeconds = gameplaytest::SecondWithDraw(0.3f, 0.5f);
    EXPECT_EQ(chooser.Pick(), "player_money");
    gameplaytest::gFixedSeconds = gameplaytest::SecondWithDraw(0.5f, 1.0f);
    EXPECT_EQ(chooser.Pick(), "");
    // Seconds x 1000 in 64 bits, low 32 bits kept: no overflow of 32 bits.
    EXPECT_EQ(ZCWeightedChooser::SeedForSeconds(1700000000), static_cast<uint32_t>(1700000000000ull));
    EXPECT_EQ(ZCWeightedChooser::SeedForSeconds(0), 0u);
    // Seconds before the epoch are allowed: -1 becomes -1000, and the conversion to 32 unsigned
    // bits wraps that to 4294966296.
    EXPECT_EQ(ZCWeightedChooser::SeedForSeconds(-1), static_cast<uint32_t>(-1000));
    // Without "player_" entries the restricted pick grants nothing.
    ZCWeightedChooser empty;
    EXPECT_EQ(empty.PickWithPrefix("player_"), "");
    EXPECT_EQ(empty.Pick(), "");
}

// Four cards: a special (0) with the bonus card (13), and a special (1)
// with a plain card (14) that the level does not mark.
class AutoFinish : public Scoring {
protected:
    // A single entry with probability 1 makes each draw end in the finish, so these tests need no
    // fixed second.
    std::string Bonuses() const override { return "<bonus type='finish' probability='1'/>"; }
};

TEST_F(AutoFinish, ABonusPairThatFinishesScoresAndRemovesEachCardOnce) {
    // Without a passed tutorial the finish would not be granted, and the rest of the test would
    // have nothing to observe.
    player.SetPassedTutorial(true);
    // The bonus is placed by hand: the level's own marking draws among both
    // plain cards.
    ASSERT_TRUE(LoadLevelText(Level(Card(1, 200, 0, true) + Card(2, 320, 1, true) + Card(3, 440, 13, false) +
                                    Card(4, 560, 14, false))));
    ASSERT_TRUE(Settle());
    ById(3)->MarkBonus();
    ASSERT_TRUE(ById(3)->IsBonus());
    ASSERT_FALSE(ById(4)->IsBonus());
    log.Clear();
    // Values 0 and 13 match, and card 3 carries the bonus, so this move scores and triggers the
    // finish at once. Left over are card 2 (value 1) and card 4 (value 14), which share a rank and
    // form the pair that the finish removes.
    Match(1, 3);
    EXPECT_TRUE(gameplay->IsAutoFinishPending());
    EXPECT_EQ(log.Count("29:1,3"), 1);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(gameplay->IsAutoFinishPending());
    EXPECT_EQ(log.Count("29:1,3"), 1);
    EXPECT_EQ(log.Count("29:2,4"), 1);
    EXPECT_EQ(log.Count("29:1,2"), 0);  // card 1 went with the bonus card
    int removals = 0;
    // The search from position 0 is a test for the prefix, so each removal event counts whatever
    // cards it names. Two removals for four cards show that no card was taken twice.
    for (const std::string& event : log.events) removals += event.rfind("29:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(removals, 2);
    ASSERT_EQ(gameplay->GetScoreRecords().size(), 2u);
    EXPECT_EQ(gameplay->GetScoreRecords()[0].type, "finish");
    EXPECT_EQ(gameplay->GetScoreRecords()[1].points, 20);
    // Each of the two pairs holds one special card and scores 20 at level 1, so the finish earns
    // points just like the player's move.
    EXPECT_EQ(Earned(), 40);
    EXPECT_EQ(log.Count("15"), 1);
    // The finish is no command: nothing of it is undone.
    EXPECT_EQ(gameplay->GetHistory().GetCount(), 1u);
}

class ChainScoring : public GameplayTest {
protected:
    // Turns on the chain in the level settings, so single cards are matched against the chain card
    // instead of in pairs.
    bool Chain() const override { return true; }
};

TEST_F(ChainScoring, AChainUndoTakesItsPointsBack) {
    // The stock's first card (value 0, rank 1) becomes the chain card; the
    // special board card of rank 2 fits it.
    ASSERT_TRUE(LoadLevelText(Level(Card(1, 300, 1, true) + Card(2, 420, 2, false), 0, 2, "0 5")));
    ASSERT_TRUE(Settle());
    gcCard* chain = gameplay->GetBoard().GetDeck().GetChainCard();
    ASSERT_NE(chain, nullptr);
    // A plain chain card matters for the points below: the first move then involves exactly one
    // special card and scores 20, not 30.
    ASSERT_FALSE(chain->IsSpecial());
    const int32_t money = player.GetCounter("player_money");
    game.calls.clear();
    hub.Send(GAME_EVENT_CHAIN_CARD_MATCHED, ById(1));
    // The matched card takes the old one's place as chain card. That is why the next move, with a
    // plain card, still counts one special.
    EXPECT_EQ(gameplay->GetBoard().GetDeck().GetChainCard(), ById(1));
    EXPECT_EQ(gameplay->GetLevelProperties().GetInt("score_earned"), 20);
    EXPECT_EQ(player.GetCounter("player_money"), money + 20);
    ASSERT_TRUE(Settle());
    // The next card is scored against the special chain card.
    hub.Send(GAME_EVENT_CHAIN_CARD_MATCHED, ById(2));
    EXPECT_EQ(gameplay->GetScoreRecords().back().points, 20);
    ASSERT_TRUE(Settle());
    // The moves come back in reverse order: first card 2, then card 1. Together they return 20 +
    // 20, which brings both totals to where they began.
    ASSERT_TRUE(gameplay->GetHistory().UndoLast());
    ASSERT_TRUE(gameplay->GetHistory().UndoLast());
    EXPECT_EQ(log.Count("31:1"), 1);
    EXPECT_EQ(gameplay->GetLevelProperties().GetInt("score_earned"), 0);
    EXPECT_EQ(player.GetCounter("player_money"), money);
    EXPECT_TRUE(gameplay->GetScoreRecords().empty());
}

TEST_F(ChainScoring, AJokerOnTheChainNeedsOne) {
    ASSERT_TRUE(LoadLevelText(Level(Card(1, 300, 1, true), 0, 2, "0 5")));
    ASSERT_TRUE(Settle());
    player.SetCounter("player_joker_amount", 0);
    game.calls.clear();
    // With no joker in stock the call has to stop before the click sound and before a command is
    // stored. An empty command would give the player an undo that changes nothing.
    gameplay->UseJokerOnChain();
    EXPECT_EQ(Count("sound joker_click"), 0);
    EXPECT_EQ(gameplay->GetHistory().GetCount(), 0u);
    player.SetCounter("player_joker_amount", 1);
    gameplay->UseJokerOnChain();
    EXPECT_EQ(Count("sound joker_click"), 1);
    // Using the joker is stored as a command, unlike the refused attempt above, so the count goes
    // from 0 to 1.
    EXPECT_EQ(gameplay->GetHistory().GetCount(), 1u);
    EXPECT_TRUE(gameplay->GetBoard().GetDeck().GetChainCard()->IsJoker());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 0);
}

TEST_F(Scoring, AnArmedJokerGoesToTheNextSelectedCard) {
    LoadThree();
    player.SetCounter("player_joker_amount", 0);
    // Arming needs a joker in stock. The refusal leaves the normal mode in place, so the next
    // selection just selects card 1.
    gameplay->ArmJoker();
    EXPECT_FALSE(gameplay->IsJokerArmed());
    hub.Send(GAME_EVENT_CARD_SELECTED, ById(1));
    EXPECT_EQ(Count("sound card_select"), 1);
    player.SetCounter("player_joker_amount", 1);
    gameplay->ArmJoker();
    EXPECT_TRUE(gameplay->IsJokerArmed());
    EXPECT_EQ(Count("sound joker_click"), 1);
    // Arming drops the present selection. Otherwise card 1, chosen before the joker, would still
    // be waiting for a partner.
    EXPECT_EQ(gameplay->GetBoard().GetDeck().GetSelectedCard(), nullptr);
    // The armed joker turns the next selected card into a joker and is disarmed in the same step,
    // so one joker serves one card.
    hub.Send(GAME_EVENT_CARD_SELECTED, ById(2));
    EXPECT_FALSE(gameplay->IsJokerArmed());
    EXPECT_TRUE(ById(2)->IsJoker());
    EXPECT_EQ(player.GetCounter("player_joker_amount"), 0);
}

TEST_F(Scoring, SettingsFillTheTablesAndTheCardShake) {
    // Other tests build on these numbers: 20 for one special card and 30 for two lie behind the
    // 20, 40 and 60 points they expect.
    EXPECT_EQ(gameplay->GetScoreValues().GetInt("no_special"), 10);
    EXPECT_EQ(gameplay->GetScoreValues().GetInt("special_one"), 20);
    EXPECT_EQ(gameplay->GetScoreValues().GetInt("special_two"), 30);
    EXPECT_EQ(gameplay->GetBonusValues().at("player_money"), 50);
    EXPECT_EQ(gameplay->GetBonusTexts().at("player_money"), L"+%i coins");
    // The shake settings are reached through the class and not through a card, so one set of
    // values serves every card.
    EXPECT_FLOAT_EQ(gcCard::Shaking().shift, 5.0f);
    EXPECT_FLOAT_EQ(gcCard::Shaking().speed, 60.0f);
    EXPECT_FLOAT_EQ(gcCard::Shaking().damping, 40.0f);
    // Three quick moves of 2 each fill the first level. The test of a pair's own move relies on
    // this when it starts from time 4.
    EXPECT_FLOAT_EQ(gameplay->GetMultiplier().Capacity(1), 6.0f);
}

TEST(ShippedGameprocess, BonusChancesSumToOneAndTextsReadOneInt) {
    const pugi::xml_node process = boardtest::ShippedSettings().document_element().child("gameprocess");
    // pugixml answers a lookup for a missing node with an empty one whose numbers read as 0.
    // Checking the node first tells a missing block from a wrong value.
    ASSERT_TRUE(process.child("multipler"));
    EXPECT_GT(process.child("multipler").attribute("action_to_multipler").as_uint(), 0u);
    EXPECT_EQ(process.child("score").attribute("special_two").as_int(), 40);
    float sum = 0.0f;
    int counters = 0;
    bool finish = false;
    for (const pugi::xml_node& bonus : process.child("bonuses").children("bonus")) {
        // A missing probability reads as 0 and so shows up as a sum below 1. The comparison after
        // the loop has a small tolerance because decimal fractions do not add up exactly in
        // floats.
        sum += bonus.attribute("probability").as_float();
        const std::string type = bonus.attribute("type").value();
        // Types that begin with "player_" name a counter and need an amount and a text to show.
        // Any other type is taken as the finish, which needs neither.
        if (type.rfind("player_", 0) == 0) {
            ++counters;
            EXPECT_GT(bonus.attribute("value").as_int(), 0) << type;
            EXPECT_STRNE(bonus.attribute("text").value(), "") << type;
        } else {
            finish = true;
        }
    }
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
    EXPECT_EQ(counters, 4);
    EXPECT_TRUE(finish);
    EXPECT_TRUE(process.child("shake_card"));
}

// The level score window of the screens, as a window that takes the
// gameplay's requests.
class ScoreWindow : public ZCWindow, public gameplaytest::RecordingScoreWindow {
public:
    // Buttons do nothing here, as the test runs the stored continuations itself.
    void OnButton(int32_t) override {}
};

TEST_F(Scoring, ABonusGoesToTheScoreWindowWithItsValue) {
    test::ResourceScope resources;
    // The class must be registered before the window is loaded, since the XML refers to it by its
    // type name. In the same way, the file has to be written before its folder is mounted.
    RegisterWindowClass<ScoreWindow>("T_SCORE_WINDOW");
    resources.Write("ScoringWindows", "score.xml", "<window _type='T_SCORE_WINDOW' _name='gameplay_score'/>");
    ASSERT_EQ(resources.Mount("ScoringWindows"), 1);
    ZCWindowManager windows(nullptr, nullptr);
    auto* window = dynamic_cast<ScoreWindow*>(windows.LoadWindow("ScoringWindows score.xml"));
    ASSERT_NE(window, nullptr);
    gcAppServices services = gcApp::Instance().GetServices();
    services.windows = &windows;
    gcApp::Instance().SetServices(services);
    // The gameplay looks the window up through the application's services, so this works only
    // after they have been set. The cast is needed because the window has two base classes, and
    // the interface may lie at another address than the window.
    EXPECT_EQ(gcGameplay::FindScoreWindow(), static_cast<gcScoreWindowInterface*>(window));

    LoadThree();
    gameplaytest::gFixedSeconds = gameplaytest::SecondWithDraw(0.3f, 0.5f);
    Match(1, 3);
    ASSERT_EQ(window->requests.size(), 1u);
    // The bonus value 50 is put into the text "+%i coins" from the settings. No continuation comes
    // with it, as nothing waits for this window to close.
    EXPECT_EQ(window->requests[0], L"+50 coins");
    EXPECT_FALSE(window->continuations[0]);
    // A continuation travels with its request.
    int ran = 0;
    gameplay->ShowBonusWindow(L"text", [&ran] { ++ran; });
    ASSERT_EQ(window->continuations.size(), 2u);
    // Showing the window does not run the continuation. It rests with the window until that calls
    // it, which the test does by hand below.
    EXPECT_EQ(ran, 0);
    window->continuations[1]();
    EXPECT_EQ(ran, 1);

    // The window manager is a local, so the services must let go of it before the test ends. This
    // also sets up the last check.
    services.windows = nullptr;
    gcApp::Instance().SetServices(services);
    // Without the window the continuation runs at once.
    gameplay->ShowBonusWindow(L"text", [&ran] { ++ran; });
    EXPECT_EQ(ran, 2);
}

}  // namespace

namespace {

// The shipped effects, with their fonts and textures from the staged data set.
class PairPopup : public GameplayTest {
protected:
    // The global manager is set before the folders are mounted, and the converters are registered
    // first so that they are in place when fonts and textures are loaded.
    void SetUp() override {
        GameplayTest::SetUp();
        RegisterResourceConverters();
        gResourceManager = &manager;
        ASSERT_EQ(manager.MountRepository("data/share/fx"), 1);
        ASSERT_EQ(manager.MountRepository("data/share/font"), 1);
    }
    // Undoes the setup in reverse. The services lose their pointer before the library is
    // destroyed, and the library goes while the resource manager is still set.
    void TearDown() override {
        SetEffects(nullptr);
        library.reset();
        gResourceManager = nullptr;
        GameplayTest::TearDown();
    }
    // Loads either the shipped effects or those in the given text. The library is handed to the
    // services last, so a failed load stops before the gameplay can see it.
    void Load(const std::string& text) {
        library = std::make_unique<ZCEffectLibrary>();
        if (text.empty()) {
            pugi::xml_document* shipped = manager.GetXml(ZCEffectLibrary::kResourceName);
            ASSERT_NE(shipped, nullptr);
            ASSERT_TRUE(library->Load(shipped->document_element()));
            // The XML is given back once the library has been loaded from it, because GetXml and
            // Release belong together.
            manager.Release(static_cast<const void*>(shipped));
        } else {
            ASSERT_TRUE(document.load_string(text.c_str()));
            ASSERT_TRUE(library->Load(document.document_element()));
        }
        SetEffects(library.get());
    }
    // Changes one entry and writes the rest back as it was, so the other services of the fixture
    // stay in place.
    static void SetEffects(ZCEffectLibrary* effects) {
        gcAppServices services = gcApp::Instance().GetServices();
        services.effects = effects;
        gcApp::Instance().SetServices(services);
    }
    void At(int x, int y) { pointer = ZS_POINT(x, y); }

    // Members are destroyed in reverse order, so the library goes before the manager and the
    // manager before the staged data it reads from.
    StagedDataLink data;
    ZCResourceManager manager;
    std::unique_ptr<ZCEffectLibrary> library;
    pugi::xml_document document;
};

TEST_F(PairPopup, ThePointsRiseFromThePointerAtTheFontsOwnOffset) {
    Load("");
    ZCParticles* font = library->Get("pair_font");
    ZCParticles* sprite = library->Get("pair_sprite");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(sprite, nullptr);
    ASSERT_STREQ(font->GetTypeName(), ZCParticlesFont::kTypeName);
    // The offset has to be read before the first popup, because ShowPairPopup moves the font and
    // the original position is then gone.
    const ZS_VECTOR2 offset = font->GetPosition();
    ASSERT_FLOAT_EQ(offset.y, -24.0f);
    // Table: pointer, points; the offset is the library's, taken once.
    const struct {
        int x, y, points;
        const wchar_t* text;
    } rows[] = {{300, 400, 60, L"60"}, {10, 20, 20, L"20"}, {300, 400, 0, L"0"}};
    for (const auto& row : rows) {
        At(row.x, row.y);
        // Repeated calls must not add up the offset. The third row uses the first pointer again
        // and expects y = 400 - 24 = 376, whereas an offset added anew on each call would have
        // drifted to 328.
        gameplay->ShowPairPopup(row.points);
        // The cast is valid because the type name was checked above.
        EXPECT_EQ(static_cast<ZCParticlesFont*>(font)->GetText(), row.text);
        EXPECT_FLOAT_EQ(font->GetPosition().x, row.x + offset.x);
        EXPECT_FLOAT_EQ(font->GetPosition().y, row.y + offset.y);
        // The sprite sits exactly at the pointer, without an offset of its own.
        EXPECT_FLOAT_EQ(sprite->GetPosition().x, static_cast<float>(row.x));
        EXPECT_FLOAT_EQ(sprite->GetPosition().y, static_cast<float>(row.y));
    }
}

TEST_F(PairPopup, APairFontOfAnotherRendererIsPlacedButTakesNoText) {
    // The effect has the expected name but is drawn by the sprite system, and there is no
    // pair_sprite in this library. The popup therefore has to cope with both a font that takes no
    // text and a missing sprite.
    Load("<effects><effect name='pair_font'><system type='sprite' name='pair_font' loop='false' position='4 8' "
         "count_max='4'/><emitter><emission><per_second value='10'/></emission><particle>"
         "<life_time min='1' max='1'/><color start='FFFFFFFF'/></particle></emitter>"
         "<texture image='data/share/fx particle_dot.png'/></effect></effects>");
    ZCParticles* font = library->Get("pair_font");
    ASSERT_NE(font, nullptr);
    ASSERT_STRNE(font->GetTypeName(), ZCParticlesFont::kTypeName);
    At(100, 50);
    gameplay->ShowPairPopup(40);
    // The position from the XML serves as the offset here too: 100 + 4 = 104 and 50 + 8 = 58.
    EXPECT_FLOAT_EQ(font->GetPosition().x, 104.0f);
    EXPECT_FLOAT_EQ(font->GetPosition().y, 58.0f);
    // Without any effects nothing happens.
    SetEffects(nullptr);
    gameplay->ShowPairPopup(40);
}

}  // namespace
