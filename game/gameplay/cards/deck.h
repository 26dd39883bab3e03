#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "game/services/options/options_listener.h"

class gcCard;
class gcCardSheet;
class gListenerList;

// The rule keeper of one level: creates and owns every card, deals values
// from a pool in a fixed order, shuffles them, decides matches in its mode,
// keeps the pairs-mode selection and the chain card, restricts clicks to an
// allowed list, and keeps the covering lists consistent when cards leave and
// come back. Events go to the hub of gcApp; without one they are dropped.
class gcDeck : public gOptionsListener {
public:
    enum Mode : int { MODE_PAIRS = 0, MODE_CHAIN = 1 };

    // The shuffle generator's start seed: every run sees the same shuffles.
    static constexpr uint32_t kShuffleSeed = 5489u;

    // Subscribes GAME_EVENT_CARD_RETURNED to RestoreCovers and
    // GAME_EVENT_STOCK_DEAL_STARTED to ClearSelection, then registers with
    // the event hub. The mode is fixed for the deck's life.
    gcDeck(gcCardSheet* sheet, int mode);
    ~gcDeck() override;

    // A new card on the deck's sheet, owned by the deck, given the next value
    // of the pool (an assigned value, loaded later, wins).
    gcCard* CreateCard();
    int NextCardValue();
    // Refills an empty pool with 0 to 51 (true); false when it is not empty.
    bool RefillValuePool();
    // The ranks still to be dealt in the current pass through the pool,
    // shared by the whole program; Clear keeps it, a refill sets it to 13.
    static int GetRankCounter();
    static void SetRankCounter(int count);

    // Deletes every card; empties the pool, the selection, the pair under
    // test, the chain card and the allowed list.
    void Clear();

    void ShuffleValues();
    void ShuffleValues(const std::vector<gcCard*>& cards);
    // Nothing unless there is one value per card, at least one. Jokers are
    // reverted and given back to the current profile, then every card takes
    // its value (an assigned value stays).
    void ApplyValues(const std::vector<int>& values);
    void ApplyValues(const std::vector<int>& values, const std::vector<gcCard*>& cards);
    void CollectValues(std::vector<int>& out) const;
    void CollectValues(std::vector<int>& out, const std::vector<gcCard*>& cards) const;
    void ResetCards();
    void SetCardValue(gcCard* card, int value);
    // The shuffle generator's seed (tests; the game never reseeds).
    void SetShuffleSeed(uint32_t seed) { shuffleRandom_.seed(seed); }

    bool IsSameRank(const gcCard* a, const gcCard* b) const;
    bool IsNeighbourRank(const gcCard* a, const gcCard* b) const;
    bool IsMatch(const gcCard* a, const gcCard* b) const;

    // True when the click was taken.
    bool OnCardClick(gcCard* card);
    void ClearSelection();

    bool RemovePair(gcCard* a, gcCard* b);
    bool RestorePair(gcCard* a, gcCard* b);
    void TakeToChain(gcCard* card);
    bool ReturnFromChain(gcCard* card);
    void SetChainCard(gcCard* card) { chainCard_ = card; }
    gcCard* GetChainCard() const { return chainCard_; }

    // Appends the id to the allowed list; the card with that id, or null.
    gcCard* AllowCard(int id);
    void ClearAllowedCards() { allowed_.clear(); }
    const std::vector<int>& GetAllowedCards() const { return allowed_; }

    void RemoveCovers(gcCard* card);
    void RestoreCovers(gcCard* card);
    void OnCardRemoved(gcCard* card);

    void OnCardFacesChanged() override;
    void OnCardBackChanged() override;

    int GetMode() const { return mode_; }
    gcCardSheet* GetSheet() const { return sheet_; }
    const std::vector<gcCard*>& GetCards() const { return cards_; }
    // The first card with that id, or null.
    gcCard* FindCard(int id) const;
    gcCard* GetSelectedCard() const { return selected_; }
    size_t GetPoolSize() const { return pool_.size(); }

    gcDeck(const gcDeck&) = delete;
    gcDeck& operator=(const gcDeck&) = delete;

private:
    bool IsAllowed(const gcCard* card) const;
    // A uniform draw in [0, n), n >= 1, without modulo bias.
    uint32_t DrawBelow(uint32_t n);
    static gListenerList* Hub();

    gcCardSheet* sheet_;
    int mode_;
    std::deque<int> pool_;
    std::vector<gcCard*> cards_;
    std::vector<int> allowed_;
    gcCard* selected_ = nullptr;
    gcCard* second_ = nullptr;
    gcCard* chainCard_ = nullptr;
    std::mt19937 shuffleRandom_{kShuffleSeed};
};
