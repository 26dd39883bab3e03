#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/point.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/panels/score_window_interface.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"
#include "gameplay/support/board_fixture.h"
#include "platform/support/render_fixture.h"
#include "services/support/fake_game.h"

namespace gameplaytest {

// The level score window as the gameplay asks it: every request recorded,
// its continuation kept to be run by the test.
class RecordingScoreWindow : public gcScoreWindowInterface {
public:
    void ShowThrowWord(int32_t kind, int32_t count, Continuation then) override;
    void ShowBonusText(const std::wstring& text, Continuation then) override;

    std::vector<std::wstring> requests;
    std::vector<Continuation> continuations;
};

// A wall clock the test sets (seconds since 1970).
extern int64_t gFixedSeconds;
int64_t FixedClock();
// The draw a pick makes at that clock reading.
float DrawAt(int64_t seconds);
// The first second from 1 on whose draw lies in [low, high).
int64_t SecondWithDraw(float low, float high);

// The gameplay settings of these tests: the shipped board and piles, and a
// "gameprocess" of the test's own.
std::string GameprocessXml(const std::string& bonuses, uint32_t actions = 3, float decrease = 2.0f,
                           float reduction = 0.5f);

// A real renderer, a fresh hub, a recording game object and a current
// profile in gcApp, and the gameplay on the shipped board settings with the
// test's "gameprocess"; the replaced gcApp state comes back afterwards.
class GameplayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool Chain() const { return false; }
    // The bonus children of "gameprocess" / "bonuses".
    virtual std::string Bonuses() const;

    bool LoadLevelText(const std::string& xml);
    // One frame of 1/60 s: the gameplay's update, then the hub's flush.
    void Step();
    bool Settle(int maxFrames = 2000);
    gcCard* ById(int id) { return gameplay->GetBoard().GetDeck().FindCard(id); }
    // Lifts the multiplier to that level (whole quick moves, no time lost).
    void RaiseMultiplier(int32_t level);
    int Count(const std::string& call) const;

    std::unique_ptr<test::RenderFixture> render;
    ZCTexture* sheetTexture = nullptr;
    gListenerList hub;
    test::FakeGame game;
    gPlayer_Solitaire player;
    gcCardSheet sheet;
    std::unique_ptr<gcGameplay> gameplay;
    boardtest::EventLog log;
    pugi::xml_document settings;
    pugi::xml_document levelDocument;
    ZS_POINT pointer;

private:
    gcAppServices saved_;
    gPlayer_Solitaire* savedPlayer_ = nullptr;
    bool savedChain_ = false;
};

// One "card" element and a level around some.
std::string Card(int id, float x, int value, bool special);
std::string Level(const std::string& cards, int bonus = 0, int stock = 0, const std::string& deck = "");

}  // namespace gameplaytest
