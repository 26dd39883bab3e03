/*
 * Gives card tests a deck on a private event hub and a recorder that turns events into comparable
 * text. HubScope swaps the hub into gcApp and puts the old state back, and MakeDeck rebuilds hub,
 * deck and recorder registration together.
 */
#include "gameplay/support/deck_fixture.h"

#include "game/services/events/event_id.h"
#include "gameplay/support/event_text.h"

namespace test {
namespace {

// These give each event id its own handler address, since a handler isn't told which event called
// it.
template <int Id>
constexpr auto OnPlain = &test::RecordPlainEvent<EventRecorder, Id>;
template <int Id>
constexpr auto OnCard = &test::RecordCardEvent<EventRecorder, Id>;
template <int Id>
constexpr auto OnPair = &test::RecordPairEvent<EventRecorder, Id>;

}  // namespace

EventRecorder::EventRecorder() {
    Subscribe(GAME_EVENT_CHAIN_CARD_REMOVED, Closure<void()>{this, OnPlain<GAME_EVENT_CHAIN_CARD_REMOVED>});
    Subscribe(GAME_EVENT_CARD_SELECTED, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CARD_SELECTED>});
    Subscribe(GAME_EVENT_PAIR_MATCHED, Closure<void(gcCard*, gcCard*)>{this, OnPair<GAME_EVENT_PAIR_MATCHED>});
    Subscribe(GAME_EVENT_PAIR_REMOVED, Closure<void(gcCard*, gcCard*)>{this, OnPair<GAME_EVENT_PAIR_REMOVED>});
    Subscribe(GAME_EVENT_PAIR_RESTORED, Closure<void(gcCard*, gcCard*)>{this, OnPair<GAME_EVENT_PAIR_RESTORED>});
    Subscribe(GAME_EVENT_CHAIN_CARD_RETURNED, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CHAIN_CARD_RETURNED>});
    Subscribe(GAME_EVENT_CHAIN_CARD_CLICKED, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CHAIN_CARD_CLICKED>});
    Subscribe(GAME_EVENT_CHAIN_CARD_MATCHED, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CHAIN_CARD_MATCHED>});
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN, Closure<void(gcCard*)>{this, OnCard<GAME_EVENT_CHAIN_CARD_TAKEN>});
}

HubScope::HubScope() {
    gcAppServices services = gcApp::Instance().GetServices();
    services.listeners = &hub;
    saved_ = gcApp::Instance().SetServices(services);
    savedPlayer_ = gcApp::Instance().GetPlayer();
    gcApp::Instance().SetPlayer(nullptr);
}

// Runs before the hub member is destroyed, so gcApp never keeps a pointer to a dead hub.
HubScope::~HubScope() {
    gcApp::Instance().SetServices(saved_);
    gcApp::Instance().SetPlayer(savedPlayer_);
}

// The old scope must end before the new one begins: otherwise the new scope would save the old hub
// as the state to restore, and the old scope's destructor would then uninstall the new hub.
void DeckFixture::MakeDeck(int mode) {
    deck.reset();
    scope.reset();
    scope = std::make_unique<HubScope>();
    deck = std::make_unique<gcDeck>(&sheet, mode);
    scope->hub.AddListener(&recorder);
    recorder.events.clear();
}

// The card's cover state comes from "over" alone: over = {2} makes it covered, an empty list free.
gcCard* DeckFixture::AddCard(int id, int value, std::vector<int> under, std::vector<int> over) {
    gcCard* card = deck->CreateCard();
    gCardInfo info;
    info.Clear();
    info.id = id;
    info.value = -1;  // a dealt value: shuffles move it
    info.under = std::move(under);
    info.over = std::move(over);
    info.free = info.over.empty();
    card->SetInfo(info);
    card->SetValue(value);
    return card;
}

}  // namespace test
