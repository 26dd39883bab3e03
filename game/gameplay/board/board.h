#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/listener.h"
#include "engine/core/transform.h"
#include "game/gameplay/cards/deck.h"
#include "game/gameplay/flight/fly_property.h"
#include "game/gameplay/piles/fly_group.h"
#include "game/gameplay/piles/pile_set.h"

class gcCard;
class gcCardSheet;

namespace pugi {
class xml_node;
}

// The level in play: reads a level file into cards, hands the stock to the
// pile set, marks bonus cards, draws and updates the cards, turns pointer
// input into card clicks, flies cards in at the start, away when removed and
// back on an undo, re-deals for a restart or a new bowling roll, re-deals
// values for a shuffle, records the rolls and announces the level goal.
// It owns the deck and the pile set. Main thread, except the construction
// and Load, which run on the loading thread with the game data.
class gcBoard : public ZOR::gListener {
public:
    // The deck is made in the game mode of gcApp; the handlers (29, 30, 35,
    // 31, 14, 17, 23) are registered and the board joins the hub after its
    // deck and pile set.
    explicit gcBoard(gcCardSheet* sheet);
    ~gcBoard();
    gcBoard(const gcBoard&) = delete;
    gcBoard& operator=(const gcBoard&) = delete;

    void Load();
    // The settings document named by the edition: "cards_board" and
    // "gameprocess" here, "cards_deck" through the pile set.
    void LoadSettings();
    // Reads the document's root element (tests feed it directly).
    void ReadSettings(const pugi::xml_node& root);
    bool LoadLevel(const pugi::xml_node& level);
    void ReadLevelHeader(const pugi::xml_node& level);
    void ReadLevelCards(const pugi::xml_node& level);
    void Unload();
    void Update();
    void Draw();

    int OnPointerDown(int key);
    int OnPointerMove();
    bool ClickCards(void* pointer);
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    void SetInputBlocked(bool blocked) { inputBlocked_ = blocked; }
    bool IsInputBlocked() const { return inputBlocked_; }
    // True while a card of the board's group flies; when none does, the
    // group's completion runs again and one landing entry is dropped.
    bool IsBusy();
    // Busy, or a pile still receiving cards or returning its slots: what
    // undo, restart, reshuffle and leaving the level wait for.
    bool IsMoving();

    void FlyAllOut(bool onlyRemaining, void* user, gcFlyGroup::Completion completion);
    void FlyAllIn(bool onlyRemaining, void* user, gcFlyGroup::Completion completion);
    bool FlyAllOutThen(void* user, gcFlyGroup::Completion completion);
    void FlyPairAway(gcCard* a, gcCard* b);
    void FlyPairBack(gcCard* a, gcCard* b);
    void ReturnChainCard(gcCard* card);
    void RemoveFromBoard(gcCard* card);
    void CheckLevelCleared();

    bool Restart();
    bool StartNextRoll();
    static void OnFlownOutForRedeal(void* board);
    void OnReshuffle(std::vector<int>* values);
    static void OnFlownOutForReshuffle(void* board);
    void AutoFinish();

    int RecordRoll();
    // The undo of an empty-stock press: its roll and pins are taken back.
    void DropLastRoll();
    int SumRolls() const;
    // The frame's result kind: 0 strike (the pins cleared in the first pass
    // through the stock), 1 spare (cleared in a later pass), 2 other. In the
    // bowling edition the tenth frame ("levelNumber" 10) counts its pins
    // anew after each clearing roll, and three rolls there are always 2. A
    // level without special cards is never cleared by count.
    int FrameResult() const;
    // The same rule on given values: the rolls, the level's special count,
    // the passes begun, and whether the tenth-frame rule applies.
    static int FrameResultFor(const std::vector<int>& rolls, int specialCount, uint32_t triesUsed, bool tenthFrame);
    int CountRemovedSpecial() const;
    int GetSpecialCount() const { return specialCount_; }
    const std::vector<int>& GetRolls() const { return rolls_; }
    int GetPinsRecorded() const { return pinsRecorded_; }
    void CollectBoardValues(std::vector<int>& out) const;
    // The draw list's cards in document order (the order values are saved in).
    std::vector<gcCard*> GetBoardCardsInOrder() const;
    gcCard* FindFreeMatch(const gcCard* card) const;

    gcDeck& GetDeck() { return deck_; }
    gcPileSet& GetPileSet() { return piles_; }
    gcFlyGroup& GetFlyGroup() { return group_; }
    const std::vector<gcCard*>& GetAllCards() const { return allCards_; }
    const std::vector<gcCard*>& GetDrawList() const { return drawList_; }
    const std::vector<gcCard*>& GetSpecialCards() const { return specialCards_; }
    int GetLevelNumber() const { return levelNumber_; }
    int GetStockSize() const { return stockSize_; }
    uint32_t GetBonusCount() const { return bonusCount_; }
    const std::vector<int>& GetLevelDeckValues() const { return levelDeckValues_; }
    bool IsCleared() const { return cleared_; }
    const ZS_TRANSFORM& GetBoardTransform() const { return transform_; }
    gFlyProperty& GetFlyPair() { return flyPair_; }
    gFlyProperty& GetFlyAll() { return flyAll_; }

    // Upper bounds of what a level file may ask for.
    static constexpr int kMaxBoardCards = 1000;
    static constexpr int kMaxStockCards = 1000;

private:
    static void OnDealt(void* board);
    static void OnSettled(void* board);
    static void OnPairLanded(void* board, gcCard* card);
    static void OnCardBack(void* board, gcCard* card);
    void ForgetFlights();
    void PlayFlySound();
    // Flies every card in drawing order (only those not removed when
    // onlyRemaining) between its place and the board's corners in turn:
    // outwards from where it stands, or inwards to its home; the group
    // begun by the caller completes at once when no card flies.
    void FlyEveryCard(bool onlyRemaining, bool outwards);
    bool IsBoardCard(const gcCard* card) const;
    void SortDrawList();

    gcCardSheet* sheet_;
    ZS_TRANSFORM transform_;
    std::vector<int> rolls_;
    int pinsRecorded_ = 0;
    gcDeck deck_;
    gcPileSet piles_;
    bool active_ = false;
    bool cleared_ = false;
    bool inputBlocked_ = false;
    int levelNumber_ = 0;
    int stockSize_ = 0;
    uint32_t bonusCount_ = 0;
    int specialCount_ = 0;
    gFlyProperty flyPair_;
    gFlyProperty flyAll_;
    std::vector<gcCard*> allCards_;
    std::vector<gcCard*> drawList_;
    std::vector<gcCard*> specialCards_;
    gcFlyGroup group_;
    std::vector<int> savedValues_;
    std::vector<int> levelDeckValues_;
};
