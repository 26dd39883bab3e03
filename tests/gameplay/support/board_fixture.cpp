/*
 * Sets up a playable board for gameplay tests and the helpers that drive and check it. A press
 * moves a pointer that the engine reads through a global and then calls the board. Events on the
 * hub reach a log, which writes them down, and a driver, which turns matches and stock deals into
 * commands in a history that can be undone. Time moves only when a test steps the board and
 * flushes the hub. Application state is global, so it is swapped in before the board is built and
 * put back after the board is gone.
 */
#include "gameplay/support/board_fixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "engine/platform/render/render.h"
#include "game/gameplay/commands/command_remove_chain.h"
#include "game/gameplay/commands/command_remove_pair.h"
#include "game/gameplay/commands/command_take_from_add_deck.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/event_text.h"

namespace boardtest {
namespace {

// The event id is a template argument, so each id gets a function of its own. The recorder then
// knows which event it heard, although the event itself does not carry the id.
template <int Id>
constexpr auto OnPlain = &test::RecordPlainEvent<EventLog, Id>;
template <int Id>
constexpr auto OnCard = &test::RecordCardEvent<EventLog, Id>;
template <int Id>
constexpr auto OnPair = &test::RecordPairEvent<EventLog, Id>;

// Logs only whether a list came with the event, not what it holds, so an empty list still gives
// "23:values".
void OnReshuffleLogged(void* log, std::vector<int>* values) {
    static_cast<EventLog*>(log)->events.push_back(values == nullptr ? "23" : "23:values");
}

// Driver handlers.
void DriverPairMatched(void* d, gcCard* a, gcCard* b) {
    auto* driver = static_cast<Driver*>(d);
    // The match goes through a command and not straight to the deck, so that Undo can take it
    // back.
    driver->history.Push(new sgCommand_RemovePair(&driver->board->GetDeck(), a, b));
}
void DriverChainMatched(void* d, gcCard* card) {
    auto* driver = static_cast<Driver*>(d);
    driver->history.Push(new sgCommand_RemoveChain(&driver->board->GetDeck(), card));
}
void DriverStockEmpty(void* d) {
    auto* driver = static_cast<Driver*>(d);
    // The redeal calls the pile set directly and pushes nothing to the history. A test that wants
    // to see the stock stay empty switches the flag off.
    if (driver->redealOnEmpty) driver->board->GetPileSet().Redeal();
}
// Undo must not reach back into the level played before.
void DriverLevelStarted(void* d) { static_cast<Driver*>(d)->history.Clear(); }
void DriverCommand(void* d, const char* command) {
    auto* driver = static_cast<Driver*>(d);
    // Other commands are ignored here, but the fake game has already recorded them.
    if (std::strcmp(command, "level_take_from_add_deck") == 0) {
        driver->history.Push(new sgCommand_TakeFromAddDeck(&driver->board->GetPileSet(), driver->board));
    }
}

}  // namespace

// Only the ids subscribed here can turn up in the log. The closure's signature must fit what the
// event carries: nothing, one card, two cards or a list. Nothing is heard until the log is added
// to a hub, which MakeBoard does.
EventLog::EventLog() {
    Subscribe(GAME_EVENT_LEVEL_STARTED, Closure<void()>{this, OnPlain<GAME_EVENT_LEVEL_STARTED>});
    Subscribe(GAME_EVENT_CARDS_DEALT, Closure<void()>{this, OnPlain<GAME_EVENT_CARDS_DEALT>});
    Subscribe(GAME_EVENT_CARDS_SETTLED, Closure<void()>{this, OnPlain<GAME_EVENT_CARDS_SETTLED>});
    Subscribe(GAME_EVENT_LEVEL_CLEARED, Closure<void()>{this, OnPlain<GAME_EVENT_LEVEL_CLEARED>});
    Subscribe(GAME_EVENT_STOCK_DEAL_UNDONE, Closure<void()>{this, OnPlain<GAME_EVENT_STOCK_DEAL_UNDONE>});
    Subscribe(GAME_EVENT_STOCK_EMPTY, Closure<void()>{this, OnPlain<GAME_EVENT_STOCK_EMPTY>});
    Subscribe(GAME_EVENT_BOARD_TAPPED, Closure<void()>{this, OnPlain<GAME_EVENT_BOARD_TAPPED>});
    Subscribe(GAME_EVENT_CARD_RETURNED, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CARD_RETURNED>});
    Subscribe(GAME_EVENT_RESHUFFLE, Closure<void(std::vector<int>*)>{this, &OnReshuffleLogged});
    Subscribe(GAME_EVENT_JOKER_USED, Closure<void()>{this, OnPlain<GAME_EVENT_JOKER_USED>});
    Subscribe(GAME_EVENT_STOCK_DEAL_STARTED, Closure<void()>{this, OnPlain<GAME_EVENT_STOCK_DEAL_STARTED>});
    Subscribe(GAME_EVENT_STOCK_DEALT, Closure<void()>{this, OnPlain<GAME_EVENT_STOCK_DEALT>});
    Subscribe(GAME_EVENT_PAIR_MATCHED, Closure<void(gcCard*, gcCard*)>{this, OnPair<GAME_EVENT_PAIR_MATCHED>});
    Subscribe(GAME_EVENT_PAIR_REMOVED, Closure<void(gcCard*, gcCard*)>{this, OnPair<GAME_EVENT_PAIR_REMOVED>});
    Subscribe(GAME_EVENT_PAIR_RESTORED, Closure<void(gcCard*, gcCard*)>{this, OnPair<GAME_EVENT_PAIR_RESTORED>});
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CHAIN_CARD_TAKEN>});
    Subscribe(GAME_EVENT_CHAIN_CARD_RETURNED, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CHAIN_CARD_RETURNED>});
    Subscribe(GAME_EVENT_STOCK_EMPTY_UNDONE, Closure<void()>{this, OnPlain<GAME_EVENT_STOCK_EMPTY_UNDONE>});
}

// Compares whole entries, so counting "23" does not include "23:values", and an event with cards
// must be asked for with its card ids.
int EventLog::Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

void FakeGame::OnCommand(const char* command) {
    commands.push_back(command);
    if (onCommand != nullptr) onCommand(user, command);
}

AppScope::AppScope(bool chain, bool withPlayer) {
    // Starts from a copy of the current services, so those not replaced below stay in place.
    gcAppServices services = gcApp::Instance().GetServices();
    services.listeners = &hub;
    services.game = &game;
    services.sounds = nullptr;
    saved_ = gcApp::Instance().SetServices(services);
    savedPlayer_ = gcApp::Instance().GetPlayer();
    savedChain_ = gcApp::Instance().IsChainMode();
    gcApp::Instance().SetChainMode(chain);
    if (withPlayer) player = std::make_unique<gPlayer_Solitaire>();
    // Without a profile this passes null, which also hides a player that was current before.
    gcApp::Instance().SetPlayer(player.get());
}

// The body runs before the members are destroyed, so the application lets go of the hub, the game
// and the player while they still exist.
AppScope::~AppScope() {
    gcApp::Instance().SetServices(saved_);
    gcApp::Instance().SetPlayer(savedPlayer_);
    gcApp::Instance().SetChainMode(savedChain_);
}

// The file is parsed once per process and the result is kept, so a failed load is reported again
// on every call. All callers share the one document, and a change made to it would be seen by
// later tests.
pugi::xml_document& ShippedSettings() {
    static pugi::xml_document document;
    static const bool loaded = [] {
        const std::string path = std::string(ZOR_SOURCE_DIR) + "/data/share/main/other/gameplay_settings.xml";
        return static_cast<bool>(document.load_file(path.c_str()));
    }();
    EXPECT_TRUE(loaded);
    return document;
}

void ReadShippedSettings(gcBoard& board) {
    const pugi::xml_node root = ShippedSettings().document_element();
    board.ReadSettings(root);
    board.GetPileSet().ReadSettings(root.child("cards_deck"));
}

std::string StagedLevelPath(const std::string& relative) {
    return std::string(ZOR_BINARY_DIR) + "/bin/Resources/" + relative;
}

bool LoadLevelDocument(const std::string& path, pugi::xml_document& document) {
    return static_cast<bool>(document.load_file(path.c_str()));
}

// Keeps plain pointers to the board and, through the callback, hands out one to itself. The board
// and the scope must therefore outlive the driver.
Driver::Driver(gcBoard* b, AppScope* app) : board(b) {
    Subscribe(GAME_EVENT_PAIR_MATCHED, Closure<void(gcCard*, gcCard*)>{this, &DriverPairMatched});
    Subscribe(GAME_EVENT_CHAIN_CARD_MATCHED, Closure<void(gcCard*)>{this, &DriverChainMatched});
    Subscribe(GAME_EVENT_STOCK_EMPTY, Closure<void()>{this, &DriverStockEmpty});
    Subscribe(GAME_EVENT_LEVEL_STARTED, Closure<void()>{this, &DriverLevelStarted});
    // As the delegate, the driver counts commands up when executed and down when undone: three
    // commands and one undo leave actions at 2.
    history.SetDelegate(this);
    app->game.onCommand = &DriverCommand;
    app->game.user = this;
    app->hub.AddListener(this);
}

bool Driver::Undo() {
    // A refusal during movement leaves the history untouched, so false here does not mean there
    // was nothing to undo. Call Settle first.
    if (board->IsMoving()) return false;
    return history.UndoLast();
}

// The order matters: the renderer creates the texture, the sheet takes its cell size from it, and
// the application state is in place before the board is built. Chain() and WithPlayer() are asked
// here and not in a constructor, so that the overrides of a derived test take effect.
void BoardTest::SetUp() {
    render = std::make_unique<test::RenderFixture>();
    sheetTexture = render->render.CreateTexture(80 * gcCardSheet::COLUMNS, 112 * gcCardSheet::ROWS);
    sheet.SetTexture(sheetTexture);
    app = std::make_unique<AppScope>(Chain(), WithPlayer());
    // A fixed frame time makes movement take the same number of steps on every machine.
    gFrameDelta = 1.0f / 60.0f;
    gMousePosition = &pointer;
    MakeBoard();
}

// Takes things down in reverse: the driver points at the board, so it goes first, and the scope
// with its hub goes after both. The global pointer is cleared because the point it refers to dies
// with the fixture. The renderer that made the texture goes last.
void BoardTest::TearDown() {
    driver.reset();
    board.reset();
    app.reset();
    gMousePosition = nullptr;
    render.reset();
}

// May be called again within a test to start over with a new board, an empty history and an action
// count of zero. The old driver is dropped before the board it points at.
void BoardTest::MakeBoard() {
    driver.reset();
    board.reset();
    board = std::make_unique<gcBoard>(&sheet);
    ReadShippedSettings(*board);
    // The size a loaded back texture gives: the empty stock is pressed on it.
    board->GetPileSet().GetStock().GetBack().SetSize(88, 120);
    driver = std::make_unique<Driver>(board.get(), app.get());
    app->hub.AddListener(&log);
}

void BoardTest::SendSlotsChanged() {
    app->hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_slots_amount",
                  app->player ? &app->player->GetCounters() : nullptr);
}

// The document is a member, so the nodes given to the board stay valid after the return. Text that
// does not parse is reported as a failure, but the load is still tried.
bool BoardTest::LoadLevelText(const std::string& xml) {
    EXPECT_TRUE(levelDocument.load_string(xml.c_str())) << xml;
    SendSlotsChanged();
    return board->LoadLevel(levelDocument.child("level"));
}

bool BoardTest::LoadStaged(const std::string& relative) {
    EXPECT_TRUE(LoadLevelDocument(StagedLevelPath(relative), levelDocument)) << relative;
    SendSlotsChanged();
    return board->LoadLevel(levelDocument.child("level"));
}

// Flushing after the update delivers the events queued during this frame before the step ends.
void BoardTest::Step() {
    board->Update();
    app->hub.Flush();
}

// Steps before it looks, so movement that begins only in the first frame is not missed. The
// default cap of 2000 frames is about 33 seconds of game time. With a cap of 0 it returns false
// without stepping.
bool BoardTest::Settle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (!board->IsMoving()) {
            // Anything still queued is delivered before the test goes on to check results.
            app->hub.Flush();
            return true;
        }
    }
    return false;
}

// Coordinates lose their fraction, so 100.7 becomes 100. The move comes before the press so that
// the board has already seen the new position, as with a real pointer.
int BoardTest::PressAt(float x, float y) {
    pointer = ZS_POINT(static_cast<int32_t>(x), static_cast<int32_t>(y));
    board->OnPointerMove();
    return board->OnPointerDown(1);
}

int BoardTest::Press(const gcCard* card) {
    const ZS_VECTOR3& p = card->GetTransform().position;
    return PressAt(p.x, p.y);
}

int BoardTest::PressStock() {
    gcCardPile& stock = board->GetPileSet().GetStock();
    // Aims at the pile's own position and not at a card, so it also works when the stock is empty.
    const ZS_VECTOR2 p = stock.Get("position").pointForm;
    return PressAt(p.x, p.y);
}

// Works in two passes: first where each card of the deck is held, then whether the cover lists
// agree. It uses EXPECT throughout, so one call reports every card that is wrong.
void BoardTest::ExpectConsistent() {
    gcPileSet& piles = board->GetPileSet();
    std::vector<gcCardPile*> all{&piles.GetStock(), &piles.GetAbyss()};
    for (size_t i = 0; i < piles.GetSlotCount(); ++i) all.push_back(&piles.GetSlot(i));
    const auto& boardCards = board->GetAllCards();
    const auto& drawList = board->GetDrawList();
    for (gcCard* card : board->GetDeck().GetCards()) {
        // Counts entries instead of stopping at the first, so a card held twice gives 2 and fails.
        int inPiles = 0;
        for (gcCardPile* pile : all) {
            for (const auto& entry : pile->GetEntries()) inPiles += entry.card == card ? 1 : 0;
        }
        const bool onBoard = std::find(boardCards.begin(), boardCards.end(), card) != boardCards.end();
        const int drawn = static_cast<int>(std::count(drawList.begin(), drawList.end(), card));
        if (!onBoard) {
            EXPECT_EQ(inPiles, 1) << "stock card " << card->GetId();
            EXPECT_EQ(drawn, 0) << "stock card " << card->GetId();
        } else {
            // A board card is either in a pile or in the draw list, never both. A removed card may
            // be in either, but one not removed must be drawn, which also means that no pile holds
            // it.
            EXPECT_EQ(inPiles + drawn, 1) << "board card " << card->GetId();
            if (!card->IsRemoved()) {
                EXPECT_EQ(drawn, 1) << "board card " << card->GetId();
            }
        }
    }
    // Covers: a card lies under exactly the cards still on the board that lie on it.
    for (gcCard* card : boardCards) {
        if (card->IsRemoved()) continue;
        // Rebuilds the list of covering cards from the other side: if card 3 has 7 in its under
        // list, 7 must have 3 in its over list. A multiset keeps repeats, so an id entered twice
        // in over does not pass as one.
        std::multiset<int> expected;
        for (gcCard* other : boardCards) {
            if (other->IsRemoved()) continue;
            const auto& under = other->GetInfo().under;
            if (std::find(under.begin(), under.end(), card->GetId()) != under.end()) expected.insert(other->GetId());
        }
        const std::multiset<int> over(card->GetInfo().over.begin(), card->GetInfo().over.end());
        EXPECT_EQ(over, expected) << "card " << card->GetId();
        // For a card in flight the free flag is not compared with its covers; once it has landed,
        // free must mean that nothing lies on it.
        if (!card->IsFlying()) {
            EXPECT_EQ(card->IsFree(), over.empty()) << "card " << card->GetId();
        }
    }
}

}  // namespace boardtest
