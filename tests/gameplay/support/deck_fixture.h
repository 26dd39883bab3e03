#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/listener.h"
#include "engine/core/listener_list.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_info.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/cards/deck.h"
#include "game/services/app/game_app.h"

namespace test {

// Records the game events it hears, in order, as "id" or "id:card ids".
class EventRecorder : public ZOR::gListener {
public:
    EventRecorder();
    std::vector<std::string> events;
};

// An event hub installed in gcApp for as long as the object lives (the
// services it replaced come back afterwards), and no current profile.
class HubScope {
public:
    HubScope();
    ~HubScope();
    HubScope(const HubScope&) = delete;
    HubScope& operator=(const HubScope&) = delete;

    gListenerList hub;

private:
    gcAppServices saved_;
    gPlayer_Solitaire* savedPlayer_ = nullptr;
};

// A deck of the given mode on a hub with a recorder registered after it,
// and helpers that make cards with ids and values.
class DeckFixture : public ::testing::Test {
protected:
    // A fresh hub and a deck on it (an earlier deck and hub go first: the
    // hub never forgets a listener).
    void MakeDeck(int mode);
    gListenerList& hub() { return scope->hub; }
    // A card with this id, value and cover lists, free when nothing lies on it.
    gcCard* AddCard(int id, int value, std::vector<int> under = {}, std::vector<int> over = {});

    gcCardSheet sheet;
    std::unique_ptr<HubScope> scope = std::make_unique<HubScope>();
    std::unique_ptr<gcDeck> deck;
    EventRecorder recorder;
};

}  // namespace test
