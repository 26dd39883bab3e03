/*
 * Runs the real gameplay controller inside gcApp while fake windows stand in for the score, finish
 * and menu screens. SetUp fills the shared gcApp singleton in steps, data first, then windows,
 * services, catalogue and profile, and builds the controller last; TearDown undoes this in an
 * order that keeps what the controller points at alive until it has gone. Tests drive it by
 * pressing cards and stepping frames, then read controllerGame.calls and gPanelLog. Score window
 * continuations wait until CloseScoreWindows runs them, so a level's ending advances when the test
 * says so.
 */
#include "gameplay/support/controller_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <pugixml.hpp>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/shipped_hud_data.h"
#include "gui/support/data_set.h"
#include "support/file_system_root.h"

namespace fs = std::filesystem;

namespace controllertest {

// Global because the fakes are made by a plain factory function that has no fixture to hand them;
// SetUp clears it so that entries of an earlier test don't count.
std::vector<std::string> gPanelLog;

namespace {

std::string Staged(const std::string& path) { return std::string(ZOR_BINARY_DIR) + "/bin/data/" + path; }

std::string Narrow(const std::wstring& text) { return pugi::as_utf8(text); }

}  // namespace

// Picks the fake from the root element's "_type" and loads it from that same element. A type it
// doesn't know gives null: "G_WINDOW_CONFIRM" in tutorial_skip.xml is such a case, yet SetUp still
// expects the manager to return a window for it.
ZCWindow* MakeControllerWindow(const pugi::xml_document& document) {
    const std::string type = document.document_element().attribute("_type").value();
    ZCWindow* window = nullptr;
    if (type == "FakeScore") window = new FakeScoreWindow();
    if (type == "FakeFinish") window = new FakeFinishPanel();
    if (type == "FakeScreen") window = new FakeScreen();
    if (window != nullptr) window->Load(document.document_element());
    return window;
}

namespace {

void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Description(const std::string& type, const std::string& name) {
    return "<window _type='" + type + "' _name='" + name + "' _typeOpen='none' _typeClose='none'/>";
}

}  // namespace

// The base class sees the command first, whatever its text. A null command counts as empty text,
// and a text shorter than six characters simply doesn't match. The controller pointer is null
// before SetUp assigns it and after TearDown clears it, so forwarding stops then.
void ControllerGame::OnCommand(const char* command) {
    test::HudGame::OnCommand(command);
    const std::string text = command != nullptr ? command : "";
    if (gameplay != nullptr && text.compare(0, 6, "level_") == 0) gameplay->OnLevelAction(text);
}

// The log line is built before the move, because the " then" suffix tests the continuation. Kind
// 2, count 3 with a continuation logs "score 2 3 then". An empty continuation is stored too, which
// keeps one entry per request.
void FakeScoreWindow::ShowThrowWord(int32_t kind, int32_t count, Continuation then) {
    gPanelLog.push_back("score " + std::to_string(kind) + " " + std::to_string(count) + (then ? " then" : ""));
    continuations.push_back(std::move(then));
}

void FakeScoreWindow::ShowBonusText(const std::wstring& text, Continuation then) {
    gPanelLog.push_back("bonus " + Narrow(text) + (then ? " then" : ""));
    continuations.push_back(std::move(then));
}

void FakeFinishPanel::ShowThrowWord(int32_t kind, int32_t count) {
    gPanelLog.push_back("finish " + std::to_string(kind) + " " + std::to_string(count));
}

void FakeFinishPanel::SetResultTexts(const std::wstring& playText, const std::wstring& bestText) {
    gPanelLog.push_back("texts " + Narrow(playText) + " | " + Narrow(bestText));
}

void FakeScreen::OnShowStart() { gPanelLog.push_back("show " + GetName()); }
void FakeScreen::OnHideStart() { gPanelLog.push_back("hide " + GetName()); }

// Values that are equal modulo 13 share a rank: 11 and 24 both leave 11 (kings), 12 and 25 leave
// 12 (aces). The fixed stock starts with 18, which leaves 5 like card 7's value, hence that pair.
// The x positions run from 140 for card 1 to 860 for card 7, 120 apart.
std::string FixtureLevelXml(bool fixedStock) {
    struct C {
        int id;
        int value;
        bool special;
    };
    const C cards[] = {{1, 11, true}, {2, 24, true}, {3, 12, false}, {4, 25, true},
                       {5, 0, false}, {6, 13, false}, {7, 5, true}};
    std::string xml = std::string("<level levelNumber='1' numberOfBonusCards='0' numberOfCardsInStockPile='2' deck='") +
                      (fixedStock ? "18 40" : "") + "'>";
    for (const C& c : cards) {
        xml += "<card id='" + std::to_string(c.id) + "' zLayer='0' x='" + std::to_string(140 + 120 * (c.id - 1)) +
               "' y='330' angle='0' assignedValue='" + std::to_string(c.value) + "' isSpecial='" +
               (c.special ? "true" : "false") + "'/>";
    }
    return xml + "</level>";
}

// Again ranks are the values modulo 13: 12, 25, 38 and 51 all leave 12, so cards 3, 4, 11 and 12
// are the four aces. Index i is one less than the id, so i < 10 marks ids 1-10 as special. The row
// runs from x 72 to 952.
std::string BowlingLevelXml() {
    const int values[] = {11, 24, 12, 25, 0, 13, 1, 14, 2, 15, 38, 51};
    std::string xml = "<level levelNumber='10' numberOfBonusCards='0' numberOfCardsInStockPile='0' deck=''>";
    for (int i = 0; i < 12; ++i) {
        xml += "<card id='" + std::to_string(i + 1) + "' zLayer='0' x='" + std::to_string(72 + 80 * i) +
               "' y='330' angle='0' assignedValue='" + std::to_string(values[i]) + "' isSpecial='" +
               (i < 10 ? "true" : "false") + "'/>";
    }
    return xml + "</level>";
}

// File names and "_name" values must agree with the list in SetUp and with the lookups by name,
// such as "gameplay_score" in ScoreWindow.
void ControllerTest::WriteResources() {
    Write(folder + "/fixture_level.xml", FixtureLevelXml());
    Write(folder + "/fixture_level_free_stock.xml", FixtureLevelXml(false));
    Write(folder + "/bowling_level.xml", BowlingLevelXml());
    Write(folder + "/gameplay_score.xml", Description("FakeScore", "gameplay_score"));
    Write(folder + "/gameplay_finish.xml", Description("FakeFinish", "gameplay_finish"));
    Write(folder + "/gameplay_pause.xml", Description("FakeScreen", "gameplay_pause"));
    Write(folder + "/levels.xml", Description("FakeScreen", "levels"));
    Write(folder + "/packs.xml", Description("FakeScreen", "packs"));
    Write(folder + "/tutorial_skip.xml",
          "<window _type='G_WINDOW_CONFIRM' _name='tutorial_skip' _typeOpen='none' _typeClose='none'/>");
}

void ControllerTest::SetUp() {
    test::HudFixture::SetUp();
    gPanelLog.clear();
    levels = std::make_unique<gLevelManager>();
    ASSERT_NO_FATAL_FAILURE(test::LoadShippedHudData(
        manager, {"data/share/main/other", "data/share/font", "data/share/fx"}, fonts, editions));
    ASSERT_TRUE(gcApp::Instance().GetEditions().LoadMemory(editions.data(), editions.size(), Edition()));
    // Chain mode follows the chosen edition, so it can be read only after the editions are loaded,
    // and it is set before the controller is built.
    gcApp::Instance().SetChainMode(gcApp::Instance().GetEdition().GetBool("chain"));
    pugi::xml_document table;
    ASSERT_TRUE(table.load_file(Staged("en/strings.xml").c_str()));
    ASSERT_TRUE(strings.Load(&table, 0, 0));

    screens = std::make_unique<ZCWindowManager>(&MakeControllerWindow, &strings);
    for (const char* name : {"gameplay_score", "gameplay_finish", "gameplay_pause", "levels", "packs",
                             "tutorial_skip"}) {
        ASSERT_NE(screens->LoadWindow(std::string(name) + ".xml"), nullptr) << name;
    }
    pugi::xml_document trophyFile;
    // Three trophies with thresholds 1, 3 and 1 and bonuses 25, 40 and 0, so tests can tell a
    // first step from a later one and a paying trophy from one without a bonus. "&gt;=" reads as
    // ">=" once parsed.
    ASSERT_TRUE(trophyFile.load_string(
        "<trophies>"
        "<trophy name='achievements_txt_joker01_name' bonus='25'>"
        "<condition value_type='int' operator='&gt;=' value='1'/></trophy>"
        "<trophy name='achievements_txt_joker02_name' bonus='40'>"
        "<condition value_type='int' operator='&gt;=' value='3'/></trophy>"
        "<trophy name='achievements_txt_score_max01_name' bonus='0'>"
        "<condition value_type='int' operator='&gt;=' value='1'/></trophy>"
        "</trophies>"));
    ASSERT_TRUE(trophies.Load(trophyFile.document_element()));

    // Edits a copy of the current services, so the fields not named here keep what the base
    // fixture installed.
    gcAppServices services = gcApp::Instance().GetServices();
    services.game = &controllerGame;
    services.strings = &strings;
    services.fonts = &fonts;
    services.windows = screens.get();
    services.levelManager = levels.get();
    services.trophies = &trophies;
    services.tutorial = &tutorial;
    services.sounds = nullptr;
    services.effects = nullptr;
    gcApp::Instance().SetServices(services);
    levels->LoadPacks();
    // Pack 0 is selected next and its name opens the pack in the profile, so an empty catalogue
    // has to stop the set-up here.
    ASSERT_GE(levels->GetPackCount(), 1);
    levels->SelectPack(0);
    levels->SetCurrentLevel(0);

    UsePlayer();
    player.SetPassedTutorial(true);
    player.OpenPack(PackName(), PACKS_CURRENT);
    player.SetCounter("player_money", 100);
    player.SetCounter("player_slots_amount", 2);
    tutorial.SetPlayer(&player);

    sheet.SetTexture(fixture.render.CreateTexture(80 * gcCardSheet::COLUMNS, 112 * gcCardSheet::ROWS));
    // The global points at this fixture's own pointer member; Press and PressStock move the mouse
    // by writing to it.
    gMousePosition = &pointer;
    gFrameDelta = 1.0f / 60.0f;
    if (WithTutorialObject()) {
        tutorialObject = std::make_unique<gcTutorialObject>();
        tutorial.SetDelegate(tutorialObject.get());
        // The callback receives its object as an integer, so the tutorial object must exist, at
        // its final address, before the controller is constructed.
        gameplay = std::make_unique<gcGameplay>(&sheet, reinterpret_cast<intptr_t>(tutorialObject.get()),
                                                &gcTutorialObject::OnButton);
    } else {
        gameplay = std::make_unique<gcGameplay>(&sheet);
    }
    controllerGame.gameplay = gameplay.get();
    gameplay->Prepare();
    gameplay->GetBoard().GetPileSet().GetStock().GetBack().SetSize(88, 120);
}

// The command forwarder loses its pointer before the controller is destroyed, so a late "level_"
// command can't reach a dead object. The controller goes while its windows, levels and services
// are still there.
void ControllerTest::TearDown() {
    tutorial.SetDelegate(nullptr);
    controllerGame.gameplay = nullptr;
    gameplay.reset();
    tutorial.SetPlayer(nullptr);
    screens.reset();
    gMousePosition = nullptr;
    // The edition store lives in the gcApp singleton and outlasts the test, so it is overwritten
    // with a single empty edition, "none".
    const std::string empty = "<plist version=\"1.0\"><dict><key>none</key><dict/></dict></plist>";
    gcApp::Instance().GetEditions().LoadMemory(empty.data(), empty.size(), "none");
    gcApp::Instance().SetChainMode(false);
    // These services point at members of this fixture, so they are cleared before levels is freed
    // and the other members are destroyed.
    gcAppServices services = gcApp::Instance().GetServices();
    services.game = &game;
    services.strings = nullptr;
    services.fonts = nullptr;
    services.windows = nullptr;
    services.levelManager = nullptr;
    services.trophies = nullptr;
    services.tutorial = nullptr;
    gcApp::Instance().SetServices(services);
    levels.reset();
    // fs::remove takes away one entry, not a tree: a link goes without its target, and a directory
    // that isn't empty would throw.
    fs::remove(FileSystemInTempRoot()->GetResourceFolder() + "Pack01");
    tutorial.SetDelegate(nullptr);
    test::HudFixture::TearDown();
    tutorialObject.reset();
}

bool ControllerTest::LoadFixtureLevel() { return gameplay->LoadLevel("fixture_level.xml"); }

// The frame time is set anew on every step, so a test that changed it in between still gets 1/60 s
// here.
void ControllerTest::Step() {
    gFrameDelta = 1.0f / 60.0f;
    gameplay->Update();
    hub().Flush();
}

// Steps at least once, even on a board at rest, so a press made just before gets its frame. A
// pending automatic finish counts as unsettled too. The extra flush delivers events queued while
// the last step was flushing. The default cap of 3000 frames is 50 s of game time.
bool ControllerTest::Settle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (!gameplay->GetBoard().IsMoving() && !gameplay->IsAutoFinishPending()) {
            hub().Flush();
            return true;
        }
    }
    return false;
}

// A null card fails the test but returns from this function only; PlayPair, for one, carries on to
// its next press.
void ControllerTest::Press(const gcCard* card) {
    ASSERT_NE(card, nullptr);
    const ZS_VECTOR3& p = card->GetTransform().position;
    pointer = ZS_POINT(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
    gameplay->OnPointerMove();
    gameplay->OnPointerDown(1);
}

void ControllerTest::PressStock() {
    const ZS_VECTOR2 p = gameplay->GetBoard().GetPileSet().GetStock().Get("position").pointForm;
    pointer = ZS_POINT(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
    gameplay->OnPointerMove();
    gameplay->OnPointerDown(1);
}

// Both presses happen with no frame between them; the cards begin to move in Settle.
void ControllerTest::PlayPair(int a, int b) {
    Press(ById(a));
    Press(ById(b));
    ASSERT_TRUE(Settle());
}

int ControllerTest::Count(const std::string& call) const {
    return static_cast<int>(std::count(controllerGame.calls.begin(), controllerGame.calls.end(), call));
}

// Compares whole entries: "score 2 3" doesn't count "score 2 3 then".
int ControllerTest::PanelCount(const std::string& entry) const {
    return static_cast<int>(std::count(gPanelLog.begin(), gPanelLog.end(), entry));
}

// Null when the window isn't found or isn't the fake.
FakeScoreWindow* ControllerTest::ScoreWindow() const {
    return dynamic_cast<FakeScoreWindow*>(screens->FindWindow("gameplay_score"));
}

// The list is swapped out first because a continuation may ask for another score window, which
// would grow the vector during the loop. Such new requests wait for the next call.
void ControllerTest::CloseScoreWindows() {
    FakeScoreWindow* window = ScoreWindow();
    ASSERT_NE(window, nullptr);
    std::vector<gcScoreWindowInterface::Continuation> pending;
    pending.swap(window->continuations);
    for (auto& then : pending) {
        if (then) then();
    }
}

bool ControllerTest::IsShown(const char* name) const { return screens->FindVisibleWindow(name) != nullptr; }

const std::string& ControllerTest::PackName() const { return levels->GetPack(0)->GetName(); }

}  // namespace controllertest
