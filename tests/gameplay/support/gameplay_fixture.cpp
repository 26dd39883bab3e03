/*
 * Runs the gameplay without windows, on a clock the test controls, so that the weighted bonus
 * picks can be foreseen. SetUp saves the gcApp state, installs the fixture's hub, game and player,
 * then builds the gameplay and feeds it the settings; TearDown reverses this. Tests pick a clock
 * value with SecondWithDraw, load a level from text and step frames.
 */
#include "gameplay/support/gameplay_fixture.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "engine/platform/render/render.h"
#include "game/gameplay/scoring/weighted_chooser.h"
#include "game/services/events/event_id.h"

namespace gameplaytest {

int64_t gFixedSeconds = 1;

int64_t FixedClock() { return gFixedSeconds; }

// Seeds a new generator just as the chooser does for that second, so the same second gives the
// same draw each time.
float DrawAt(int64_t seconds) {
    ZCRandom random(ZCWeightedChooser::SeedForSeconds(seconds));
    return random.NextFloat(0.0f, 1.0f);
}

// Tries seconds 1 to 99999. When none fits, the test is marked failed and 1 is returned, so the
// caller still goes on with a usable clock value.
int64_t SecondWithDraw(float low, float high) {
    for (int64_t s = 1; s < 100000; ++s) {
        const float u = DrawAt(s);
        if (u >= low && u < high) return s;
    }
    ADD_FAILURE() << "no second draws in [" << low << ", " << high << ")";
    return 1;
}

void RecordingScoreWindow::ShowThrowWord(int32_t kind, int32_t count, Continuation then) {
    requests.push_back(L"throw " + std::to_wstring(kind) + L" " + std::to_wstring(count));
    continuations.push_back(std::move(then));
}

void RecordingScoreWindow::ShowBonusText(const std::wstring& text, Continuation then) {
    requests.push_back(text);
    continuations.push_back(std::move(then));
}

// std::to_string writes floats with six decimals, so the default decrease appears as "2.000000".
std::string GameprocessXml(const std::string& bonuses, uint32_t actions, float decrease, float reduction) {
    return "<gameprocess><multipler action_to_multipler='" + std::to_string(actions) + "' time_decrease='" +
           std::to_string(decrease) + "' time_reduction='" + std::to_string(reduction) +
           "'/><score no_special='10' special_one='20' special_two='30'/><bonuses>" + bonuses +
           "</bonuses><shake_card shift='5' speed='60' damping='40'/></gameprocess>";
}

std::string Card(int id, float x, int value, bool special) {
    return "<card id='" + std::to_string(id) + "' zLayer='0' x='" + std::to_string(x) +
           "' y='300' angle='0' assignedValue='" + std::to_string(value) + "' isSpecial='" +
           (special ? "true" : "false") + "'/>";
}

std::string Level(const std::string& cards, int bonus, int stock, const std::string& deck) {
    return "<level levelNumber='1' numberOfBonusCards='" + std::to_string(bonus) + "' numberOfCardsInStockPile='" +
           std::to_string(stock) + "' deck='" + deck + "'>" + cards + "</level>";
}

std::string GameplayTest::Bonuses() const {
    // Half the draws grant 2 jokers or 50 coins; the other half finish the level.
    return "<bonus type='player_joker_amount' probability='0.3' value='2' text='+%i jokers'/>"
           "<bonus type='player_money' probability='0.2' value='50' text='+%i coins'/>";
}

void GameplayTest::SetUp() {
    render = std::make_unique<test::RenderFixture>();
    sheetTexture = render->render.CreateTexture(80 * gcCardSheet::COLUMNS, 112 * gcCardSheet::ROWS);
    sheet.SetTexture(sheetTexture);
    gcApp& app = gcApp::Instance();
    gcAppServices services = app.GetServices();
    services.listeners = &hub;
    services.game = &game;
    services.sounds = nullptr;
    services.windows = nullptr;
    services.effects = nullptr;
    services.strings = nullptr;
    services.levelManager = nullptr;
    // SetServices hands back the services it replaced, which TearDown reinstalls.
    saved_ = app.SetServices(services);
    savedPlayer_ = app.GetPlayer();
    savedChain_ = app.IsChainMode();
    app.SetChainMode(Chain());
    app.SetPlayer(&player);
    gFrameDelta = 1.0f / 60.0f;
    gMousePosition = &pointer;
    gFixedSeconds = 1;

    gameplay = std::make_unique<gcGameplay>(&sheet);
    // The clock is replaced before a level can make a pick; from then on gFixedSeconds decides the
    // draws.
    gameplay->GetChooser().SetClock(&FixedClock);
    boardtest::ReadShippedSettings(gameplay->GetBoard());
    gameplay->GetBoard().GetPileSet().GetStock().GetBack().SetSize(88, 120);
    const std::string xml = "<gameplay>" + GameprocessXml(Bonuses()) + "</gameplay>";
    ASSERT_TRUE(settings.load_string(xml.c_str()));
    gameplay->ReadGameprocessSettings(settings.document_element());
    // The log joins after the gameplay is built and set up, so it misses events sent during that
    // time.
    hub.AddListener(&log);
}

// The gameplay goes first, while the hub, player and services it was built on are still installed.
void GameplayTest::TearDown() {
    gameplay.reset();
    gcApp& app = gcApp::Instance();
    app.SetServices(saved_);
    app.SetPlayer(savedPlayer_);
    app.SetChainMode(savedChain_);
    gMousePosition = nullptr;
    // The shake settings are shared by all cards and outlive the test, so they go back to their
    // defaults.
    gcCard::Shaking() = gcCard::ShakeSettings();
    render.reset();
}

// EXPECT is used because ASSERT can't return from a function with a result. The slots counter is
// announced before loading, so listeners know the player's slots when the level is laid out.
bool GameplayTest::LoadLevelText(const std::string& xml) {
    EXPECT_TRUE(levelDocument.load_string(xml.c_str())) << xml;
    hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_slots_amount", &player.GetCounters());
    return gameplay->GetBoard().LoadLevel(levelDocument.child("level"));
}

void GameplayTest::Step() {
    gameplay->Update();
    hub.Flush();
}

// The default cap of 2000 frames is about 33 s of game time; reaching it returns false without
// failing the test.
bool GameplayTest::Settle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (!gameplay->GetBoard().IsMoving() && !gameplay->IsAutoFinishPending()) {
            hub.Flush();
            return true;
        }
    }
    return false;
}

// Each action is followed by a tick of zero seconds, so it is processed without time running down.
// The loop gives up after 100 actions. It can't lower the multiplier: a level already above the
// target skips the loop and fails the final check.
void GameplayTest::RaiseMultiplier(int32_t level) {
    gMultiplierTimer& multiplier = gameplay->GetMultiplier();
    for (int i = 0; i < 100 && multiplier.GetLevel() < level; ++i) {
        multiplier.OnAction();
        multiplier.Tick(0.0f);
    }
    gameplay->RefreshMultiplier();
    ASSERT_EQ(multiplier.GetLevel(), level);
}

int GameplayTest::Count(const std::string& call) const {
    return static_cast<int>(std::count(game.calls.begin(), game.calls.end(), call));
}

}  // namespace gameplaytest
