#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/listener.h"
#include "engine/core/vector2.h"
#include "engine/gui/widgets/gui_tree.h"
#include "game/gameplay/piles/card_pile.h"

class gcCard;
class gcDeck;

namespace ZOR {
class ZC_GUI_WLABEL;
class gPlist;
}  // namespace ZOR
namespace pugi {
class xml_node;
}

// Every pile of a level that is not the board: the stock ("deck"), the slot
// row the stock deals onto, and the abyss off screen, where matched slot
// cards wait with their slot as origin so that an undo can send them back.
// It makes the stock cards, deals, redeals while passes remain, shows the
// passes left on a label and one of two images on an empty stock. In the
// chain mode the row has one slot: the chain pile.
//
// Slots keep their addresses for the pile set's life (entries and landing
// callbacks point at them), so they are held one by one on the heap.
// Built and loaded on the loading thread; everything else on the main thread.
class gcPileSet : public ZOR::gListener {
public:
    // Upper bound of the slot row, whatever the profile counter says.
    static constexpr int kMaxSlots = 8;
    // First id of the stock cards minus one: the stock's k-th card is 10000 + k.
    static constexpr int kStockIdBase = 10000;

    // Registers the handlers (29, 30, 35, 31, 18) and joins the event hub.
    explicit gcPileSet(gcDeck* deck);
    ~gcPileSet();
    gcPileSet(const gcPileSet&) = delete;
    gcPileSet& operator=(const gcPileSet&) = delete;

    // The settings, then LoadResources.
    void Load();
    // The back textures and the images' and the label's resources.
    void LoadResources();
    void Unload();
    // "cards_deck" of the gameplay settings document named by the edition.
    void LoadSettings();
    // Reads a "cards_deck" element (tests feed it directly).
    void ReadSettings(const pugi::xml_node& cardsDeck);

    void Deal(int stockSize, const std::vector<int>& deckValues);
    void FillStock(int count);
    void Reset();
    void ReturnSlotsAfterReshuffle();
    void Draw();
    void Update();
    bool OnPointerDown(int key);
    void OnPointerMove();

    // One deal from the stock; the cards dealt, in the order dealt.
    std::vector<gcCard*> TakeFromAddDeck();
    bool Redeal();
    bool ReturnNextSlotToStock();
    static void OnSlotReturned(void* pileSet);
    // The undo of a deal: exactly the given cards fly back onto the stock,
    // last dealt first, each only while it is still the top of a slot.
    void UndoDeal(const std::vector<gcCard*>& dealt);
    // The undo of a redeal: the stock's cards fly back to their slots and
    // the pass is given back.
    void UndoRedeal();

    void ResizeSlots(const char* name, const ZOR::gPlist* list);
    void SetSlotCount(int count);
    void LayoutSlots();
    void SortSlotsForDrawing();
    void UpdateCounterLabel();

    void MovePairToAbyss(gcCard* a, gcCard* b);
    void OnPairRestored(gcCard* a, gcCard* b);
    void OnChainCardTaken(gcCard* card);
    void OnChainCardReturned(gcCard* card);

    std::vector<gcCard*> CollectSlotTops() const;
    gcCard* GetFirstSlotTop() const;
    uint32_t GetTriesUsed() const { return triesUsed_; }
    void SetTriesUsed(uint32_t tries) { triesUsed_ = tries; }
    int GetTryLimit() const { return tryLimit_; }
    void SetInputBlocked(bool blocked) { inputBlocked_ = blocked; }
    bool IsInputBlocked() const { return inputBlocked_; }
    // True while a card flies onto any pile or the slots are being returned
    // one after another: moves that rebuild the piles wait for it.
    bool IsMoving() const;
    // Every pile's group forgets its cards in flight and its landing entries
    // (before the cards are deleted).
    void ForgetFlights();

    gcCardPile& GetStock() { return stock_; }
    gcCardPile& GetAbyss() { return abyss_; }
    gcCardPile& GetSlotPrototype() { return prototype_; }
    size_t GetSlotCount() const { return slots_.size(); }
    gcCardPile& GetSlot(size_t index) { return *slots_[index]; }
    const std::vector<gcCardPile*>& GetDrawList() const { return drawList_; }
    ZCGuiTree& GetShuffleImage() { return shuffleImage_; }
    ZCGuiTree& GetFinishImage() { return finishImage_; }
    ZOR::ZC_GUI_WLABEL* GetCounterLabel() const { return counterLabel_.get(); }
    // True when the empty stock shows the finish image rather than the shuffle one.
    bool ShowsFinishImage() const { return static_cast<int64_t>(triesUsed_) == tryLimit_; }
    bool IsChainMode() const;
    gcDeck* GetDeck() const { return deck_; }

private:
    void RebuildDrawList();
    void ParentToStock(ZCGuiTree& tree);

    gcDeck* deck_;
    bool inputBlocked_ = false;
    int tryLimit_ = 1;
    ZS_VECTOR2 slotOffset_;
    ZS_VECTOR2 slotStep_;
    ZS_VECTOR2 rowCentre_;
    uint32_t triesUsed_ = 1;
    gcCardPile stock_;
    gcCardPile abyss_;
    gcCardPile prototype_;
    std::vector<std::unique_ptr<gcCardPile>> slots_;
    std::vector<gcCardPile*> drawList_;
    ZCGuiTree shuffleImage_;
    ZCGuiTree finishImage_;
    std::unique_ptr<ZOR::ZC_GUI_WLABEL> counterLabel_;
    std::vector<int> deckValues_;
    bool returning_ = false;
};
