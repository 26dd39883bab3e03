/*
 * Applies the rules to a level's cards, from dealing values to taking cards off the table and
 * back. A click only changes the selection and announces a match through the hub; the removal
 * comes in separately through RemovePair or TakeToChain, which the move commands call, and is
 * reversed by RestorePair or ReturnFromChain. Covers are lifted as a card leaves, but they come
 * back only with the card-returned event, not in the restoring calls. The selection and chain
 * pointers refer to cards the deck owns, so Clear resets them together with the deletion.
 */
#include "game/gameplay/cards/deck.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/listener_list.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"

namespace {

constexpr int kDeckSize = 52;
constexpr int kRanks = 13;

int gRankCounter = kRanks;

// A card without a value (-1) has no rank: it must not pass for an ace.
bool HasValue(const gcCard* card) { return card->GetValue() >= 0 && card->GetValue() < kDeckSize; }

// The closures carry the deck as an untyped pointer, so these casts are valid only because the
// constructor passes a gcDeck as this.
void OnCardReturned(void* deck, gcCard* card) { static_cast<gcDeck*>(deck)->RestoreCovers(card); }
void OnStockDealStarted(void* deck) { static_cast<gcDeck*>(deck)->ClearSelection(); }

}  // namespace

// Any mode other than MODE_CHAIN becomes MODE_PAIRS, so later tests need to compare with
// MODE_CHAIN only.
gcDeck::gcDeck(gcCardSheet* sheet, int mode) : sheet_(sheet), mode_(mode == MODE_CHAIN ? MODE_CHAIN : MODE_PAIRS) {
    Subscribe(GAME_EVENT_CARD_RETURNED, Closure<void(gcCard*)>{this, &OnCardReturned});
    Subscribe(GAME_EVENT_STOCK_DEAL_STARTED, Closure<void()>{this, &OnStockDealStarted});
    if (gListenerList* hub = Hub()) hub->AddListener(this);
}

gcDeck::~gcDeck() { Clear(); }

gListenerList* gcDeck::Hub() { return gcApp::Instance().GetListeners(); }

int gcDeck::GetRankCounter() { return gRankCounter; }
void gcDeck::SetRankCounter(int count) { gRankCounter = count; }

gcCard* gcDeck::CreateCard() {
    const int value = NextCardValue();
    auto* card = new gcCard(sheet_, this);
    card->SetValue(value);
    cards_.push_back(card);
    return card;
}

bool gcDeck::RefillValuePool() {
    if (!pool_.empty()) return false;
    for (int value = 0; value < kDeckSize; ++value) pool_.push_back(value);
    return true;
}

int gcDeck::NextCardValue() {
    // Chain mode deals the pool from the front: 0, 1, 2 and so on up to 51, then again from 0.
    if (mode_ == MODE_CHAIN) {
        RefillValuePool();
        const int value = pool_.front();
        pool_.pop_front();
        return value;
    }
    // Pairs mode deals four cards of one rank in a row. With 52 values left the counter drops to
    // 12 and index 0 gives value 0; then indexes 12, 24 and 36 of the shrinking pool give 13, 26
    // and 39. At 48 left the counter drops to 11 and the next four are 1, 14, 27 and 40. The
    // counter must restart with the pool, or the steps no longer land on the same rank.
    if (RefillValuePool()) gRankCounter = kRanks;
    const size_t n = pool_.size();
    size_t index = 0;
    if (n % 4 != 0) {
        index = (4 - n % 4) * static_cast<size_t>(std::max(gRankCounter, 0));
    } else {
        --gRankCounter;
    }
    // The shared counter follows this pool only while one deck deals at a
    // time; an index past the end takes the last value rather than reading
    // outside the pool.
    if (index >= n) index = n - 1;
    const int value = pool_[index];
    pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

// Emptying the pool makes the next card created start a fresh pass at value 0, in both modes.
void gcDeck::Clear() {
    for (gcCard* card : cards_) delete card;
    cards_.clear();
    pool_.clear();
    selected_ = nullptr;
    second_ = nullptr;
    chainCard_ = nullptr;
    allowed_.clear();
}

void gcDeck::ShuffleValues() { ShuffleValues(cards_); }

uint32_t gcDeck::DrawBelow(uint32_t n) {
    // Draws at or above the largest multiple of n are thrown away, so that
    // every remainder is equally likely.
    const uint32_t limit = static_cast<uint32_t>((uint64_t{1} << 32) - ((uint64_t{1} << 32) % n));
    // For n = 52 the limit is 4294967248, so only the top 48 draws are repeated. When n divides
    // 2^32 the limit wraps to 0, which means that no draw has to be rejected.
    for (;;) {
        const uint32_t draw = static_cast<uint32_t>(shuffleRandom_());
        if (limit == 0 || draw < limit) return draw % n;
    }
}

void gcDeck::ShuffleValues(const std::vector<gcCard*>& cards) {
    std::vector<int> values;
    CollectValues(values, cards);
    // Walks from the end and swaps each place with a random one at or below it, itself included,
    // so every order is equally likely. Zero or one value needs no draw.
    for (size_t i = values.size(); i > 1; --i) {
        const size_t j = DrawBelow(static_cast<uint32_t>(i));
        std::swap(values[i - 1], values[j]);
    }
    ApplyValues(values, cards);
}

void gcDeck::ApplyValues(const std::vector<int>& values) { ApplyValues(values, cards_); }

void gcDeck::ApplyValues(const std::vector<int>& values, const std::vector<gcCard*>& cards) {
    if (values.empty() || values.size() != cards.size()) return;
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    for (size_t i = 0; i < cards.size(); ++i) {
        gcCard* card = cards[i];
        if (card == nullptr) continue;
        if (card->IsJoker()) {
            card->ClearJoker();
            // The joker goes back to the player; without a profile there is
            // no one to give it to.
            if (player != nullptr) {
                player->AddCounter("player_joker_amount", 1);
                player->SubtractCounter("player_joker_counter", 1);
                // sgCommand_JokerUse::Undo reads this mark; without it, undoing the joker after a
                // shuffle would credit the player twice.
                card->MarkJokerRefunded();
            }
        }
        card->SetValue(values[i]);
    }
}

void gcDeck::CollectValues(std::vector<int>& out) const { CollectValues(out, cards_); }

void gcDeck::CollectValues(std::vector<int>& out, const std::vector<gcCard*>& cards) const {
    out.clear();
    // A null card still adds an entry, because ApplyValues pairs values and cards by index.
    for (const gcCard* card : cards) out.push_back(card != nullptr ? card->GetValue() : -1);
}

void gcDeck::ResetCards() {
    for (gcCard* card : cards_) card->Reset();
    ShuffleValues();
}

void gcDeck::SetCardValue(gcCard* card, int value) {
    if (card != nullptr) card->SetValue(value);
}

bool gcDeck::IsSameRank(const gcCard* a, const gcCard* b) const {
    if (a == nullptr || b == nullptr || a == b) return false;
    // Tested before the values, so a joker matches any other card even if one of them has no
    // value.
    if (a->IsJoker() || b->IsJoker()) return true;
    if (!HasValue(a) || !HasValue(b)) return false;
    // Values of one rank lie a multiple of 13 apart: 5 and 44 differ by 39, so they match.
    return std::abs(a->GetValue() - b->GetValue()) % kRanks == 0;
}

bool gcDeck::IsNeighbourRank(const gcCard* a, const gcCard* b) const {
    if (a == nullptr || b == nullptr || a == b) return false;
    if (a->IsJoker() || b->IsJoker()) return true;
    if (!HasValue(a) || !HasValue(b)) return false;
    const int d = std::abs(a->GetValue() - b->GetValue()) % kRanks;
    // A remainder of 12 covers the wrap between the lowest and highest rank (0 and 12), and also
    // neighbours from different suits such as 1 and 13, whose ranks are 1 and 0.
    return d == 1 || d == 12;
}

bool gcDeck::IsMatch(const gcCard* a, const gcCard* b) const {
    return mode_ == MODE_CHAIN ? IsNeighbourRank(a, b) : IsSameRank(a, b);
}

bool gcDeck::IsAllowed(const gcCard* card) const {
    // An empty list means no restriction, not that every card is barred.
    return allowed_.empty() || std::find(allowed_.begin(), allowed_.end(), card->GetId()) != allowed_.end();
}

bool gcDeck::OnCardClick(gcCard* card) {
    if (card == nullptr || !IsAllowed(card)) return false;
    gListenerList* hub = Hub();
    if (mode_ == MODE_CHAIN) {
        if (chainCard_ == nullptr) return false;
        const bool fits = IsNeighbourRank(chainCard_, card);
        // The click is announced even when the card does not fit. The chain card itself changes
        // later, in TakeToChain.
        if (hub) hub->Send(GAME_EVENT_CHAIN_CARD_CLICKED, card);
        if (!fits) return false;
        if (hub) hub->Send(GAME_EVENT_CHAIN_CARD_MATCHED, card);
        return true;
    }
    if (selected_ == nullptr || selected_ == card) {
        // Clicking the selected card again keeps it selected and sends nothing.
        if (!card->IsSelected()) {
            if (hub) hub->Send(GAME_EVENT_CARD_SELECTED, card);
            card->SetSelected(true);
        }
        selected_ = card;
        return true;
    }
    second_ = card;
    card->SetSelected(true);
    if (IsSameRank(selected_, card)) {
        gcCard* first = selected_;
        // Both flags stay set until the removal clears them.
        selected_ = nullptr;
        second_ = nullptr;
        // Sent after both pointers are emptied, so a listener that starts the removal finds no
        // selection left in the deck.
        if (hub) hub->Send(GAME_EVENT_PAIR_MATCHED, first, card);
        return true;
    }
    // Without a match the new card, already flagged above, replaces the old selection.
    selected_->SetSelected(false);
    selected_ = card;
    second_ = nullptr;
    if (hub) hub->Send(GAME_EVENT_CARD_SELECTED, card);
    return true;
}

void gcDeck::ClearSelection() {
    if (selected_ != nullptr) selected_->SetSelected(false);
    selected_ = nullptr;
}

bool gcDeck::RemovePair(gcCard* a, gcCard* b) {
    if (a == nullptr || b == nullptr || a == b) return false;
    // The click restriction lasts for one move only: any removal lifts it.
    allowed_.clear();
    RemoveCovers(a);
    RemoveCovers(b);
    if (gListenerList* hub = Hub()) hub->Send(GAME_EVENT_PAIR_REMOVED, a, b);
    // Marked after the event, so the covers are already lifted when the event goes out, but this
    // call has not yet marked either card.
    a->MarkRemoved();
    b->MarkRemoved();
    return true;
}

bool gcDeck::RestorePair(gcCard* a, gcCard* b) {
    if (a == nullptr || b == nullptr || a == b) return false;
    ClearSelection();
    a->SetRemoved(false);
    b->SetRemoved(false);
    if (gListenerList* hub = Hub()) hub->Send(GAME_EVENT_PAIR_RESTORED, a, b);
    return true;
}

void gcDeck::TakeToChain(gcCard* card) {
    if (card == nullptr || chainCard_ == nullptr) return;
    allowed_.clear();
    RemoveCovers(card);
    if (gListenerList* hub = Hub()) hub->Send(GAME_EVENT_CHAIN_CARD_TAKEN, card);
    // Replaced after the event: until then GetChainCard still answers the previous chain card.
    chainCard_ = card;
    card->MarkRemoved();
}

// Leaves chainCard_ as it is; putting the earlier chain card back takes a call to SetChainCard.
bool gcDeck::ReturnFromChain(gcCard* card) {
    if (card == nullptr) return false;
    card->SetRemoved(false);
    if (gListenerList* hub = Hub()) hub->Send(GAME_EVENT_CHAIN_CARD_RETURNED, card);
    // The hub's sends answer nothing: the return itself is done.
    return true;
}

gcCard* gcDeck::AllowCard(int id) {
    // The id is stored even when no card has it; the list is then no longer empty and bars every
    // card not named in it.
    allowed_.push_back(id);
    return FindCard(id);
}

gcCard* gcDeck::FindCard(int id) const {
    for (gcCard* card : cards_) {
        if (card->GetId() == id) return card;
    }
    return nullptr;
}

void gcDeck::RemoveCovers(gcCard* card) {
    if (card == nullptr) return;
    // A card 7 lying on cards 2 and 3 has its id taken off both. Its own "under" list is not
    // edited here, and RestoreCovers relies on that list to put the id back.
    const std::vector<int> under = card->GetInfo().under;  // a copy: the walk changes other cards
    for (int id : under) {
        if (gcCard* below = FindCard(id)) below->RemoveCoverId(card->GetId());
    }
}

void gcDeck::RestoreCovers(gcCard* card) {
    if (card == nullptr) return;
    const std::vector<int> under = card->GetInfo().under;
    for (int id : under) {
        if (gcCard* below = FindCard(id)) below->AddCoverId(card->GetId());
    }
}

void gcDeck::OnCardRemoved(gcCard*) {
    // Only chain mode reports single removals; pairs are reported in RemovePair.
    if (mode_ != MODE_CHAIN) return;
    if (gListenerList* hub = Hub()) hub->Send(GAME_EVENT_CHAIN_CARD_REMOVED, true);
}

void gcDeck::OnCardFacesChanged() {
    for (gcCard* card : cards_) card->RefreshLayers();
}

void gcDeck::OnCardBackChanged() {
    for (gcCard* card : cards_) card->RefreshBack();
}
