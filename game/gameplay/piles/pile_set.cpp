/*
 * Runs the stock, the slots beside it and the abyss that holds removed pairs, and moves cards
 * between them in answer to game events and commands. A deal sends one stock card to each slot; a
 * redeal empties the slots back into the stock one after another, each landing group starting the
 * next. In chain mode there is one slot, which also receives cards from the board, and no redeal.
 * The draw list holds plain pointers to the piles, so it has to be rebuilt whenever slots are made
 * or destroyed. Settings must be read before resources are loaded, because reading them creates
 * the sprites and images that need loading.
 */
#include "game/gameplay/piles/pile_set.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/resource_manager.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/xml_check.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_info.h"
#include "game/gameplay/cards/deck.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "engine/core/plist.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"

namespace {

// The slot count when there is no current profile (the profile default).
constexpr int kDefaultSlots = 2;
// The chain pile's extra turns on the way: three full turns about z.
const ZS_VECTOR3 kChainTurnover(0.0f, 0.0f, 6.0f);

gListenerList* Hub() { return gcApp::Instance().GetListeners(); }

// Does nothing when there is no listener list.
void Send(int32_t id, bool deferred) {
    if (gListenerList* hub = Hub()) hub->Send(id, deferred);
}

// The listener list calls plain functions with a user pointer; these cast it back to the set and
// pass the event on.
void OnPairRemovedEvent(void* set, gcCard* a, gcCard* b) { static_cast<gcPileSet*>(set)->MovePairToAbyss(a, b); }
void OnPairRestoredEvent(void* set, gcCard* a, gcCard* b) { static_cast<gcPileSet*>(set)->OnPairRestored(a, b); }
void OnChainTakenEvent(void* set, gcCard* card) { static_cast<gcPileSet*>(set)->OnChainCardTaken(card); }
void OnChainReturnedEvent(void* set, gcCard* card) { static_cast<gcPileSet*>(set)->OnChainCardReturned(card); }
void OnPropertyEvent(void* set, const char* name, const ZOR::gPlist* list) {
    static_cast<gcPileSet*>(set)->ResizeSlots(name, list);
}

}  // namespace

// Becomes a listener as the last step, when the subscriptions and the draw list are ready for an
// event. No slot is made here; SetSlotCount makes them.
gcPileSet::gcPileSet(gcDeck* deck) : deck_(deck), stock_("deck"), abyss_("abyss"), prototype_("add") {
    Subscribe(GAME_EVENT_PAIR_REMOVED, Closure<void(gcCard*, gcCard*)>{this, &OnPairRemovedEvent});
    Subscribe(GAME_EVENT_PAIR_RESTORED, Closure<void(gcCard*, gcCard*)>{this, &OnPairRestoredEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN, Closure<void(gcCard*)>{this, &OnChainTakenEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_RETURNED, Closure<void(gcCard*)>{this, &OnChainReturnedEvent});
    Subscribe(GAME_EVENT_PROPERTY_CHANGED, Closure<void(const char*, const ZOR::gPlist*)>{this, &OnPropertyEvent});
    RebuildDrawList();
    if (gListenerList* hub = Hub()) hub->AddListener(this);
}

gcPileSet::~gcPileSet() = default;

// Without a deck the set follows the ordinary rules, not the chain rules.
bool gcPileSet::IsChainMode() const { return deck_ != nullptr && deck_->GetMode() == gcDeck::MODE_CHAIN; }

void gcPileSet::Load() {
    LoadSettings();
    LoadResources();
}

void gcPileSet::LoadResources() {
    stock_.LoadTexture();
    // Slots made later are copies of the prototype and SetSlotCount loads nothing for them, so the
    // prototype's texture is loaded along with the slots'. The abyss is left out because Draw
    // never draws its back.
    prototype_.LoadTexture();
    for (auto& slot : slots_) slot->LoadTexture();
    shuffleImage_.LoadResources();
    finishImage_.LoadResources();
    if (counterLabel_) counterLabel_->LoadResourcesTree();
}

void gcPileSet::Unload() {
    stock_.ReleaseTexture();
    prototype_.ReleaseTexture();
    for (auto& slot : slots_) slot->ReleaseTexture();
    shuffleImage_.ReleaseResources();
    finishImage_.ReleaseResources();
    if (counterLabel_) counterLabel_->ReleaseResourcesTree();
}

void gcPileSet::LoadSettings() {
    if (gResourceManager == nullptr) return;
    const std::string name = gcApp::Instance().GetEdition().GetString("gameplay_settings");
    pugi::xml_document* document = gResourceManager->GetXml(name.c_str());
    CheckXmlLoaded(document, name);
    if (document == nullptr) return;
    ReadSettings(document->document_element().child("cards_deck"));
    // The document is given back once the values have been read; nothing may keep a node of it
    // after this.
    gResourceManager->Release(static_cast<const void*>(document));
}

// Each child element is optional, and a pile or image without one stays as it was. The order
// matters: the images and the label hang on the stock's back sprite, which stock_.Load makes anew,
// and the slots are copied from the prototype after it has been loaded.
void gcPileSet::ReadSettings(const pugi::xml_node& cardsDeck) {
    if (const pugi::xml_node property = cardsDeck.child("property")) {
        // A missing or smaller count still allows the one pass every level has.
        tryLimit_ = std::max(1, property.attribute("max_try_count").as_int(1));
        rowCentre_.Parse(property.attribute("pos").as_string());
        slotOffset_.Parse(property.attribute("offset_slots").as_string());
        slotStep_.Parse(property.attribute("offset_between_slots").as_string());
    }
    if (const pugi::xml_node deck = cardsDeck.child("deck")) stock_.Load(deck);
    if (const pugi::xml_node slot = cardsDeck.child("slot")) prototype_.Load(slot);
    if (const pugi::xml_node abyss = cardsDeck.child("abyss")) abyss_.Load(abyss);
    const ZCLocalization* strings = gcApp::Instance().GetStrings();
    if (const pugi::xml_node gui = cardsDeck.child("GUI_Finish")) {
        LoadGuiTree(&finishImage_, gui);
        LocalizeGuiLabels(finishImage_.GetRoot(), strings);
    }
    if (const pugi::xml_node gui = cardsDeck.child("GUI_Shuffle")) {
        LoadGuiTree(&shuffleImage_, gui);
        LocalizeGuiLabels(shuffleImage_.GetRoot(), strings);
    }
    ParentToStock(finishImage_);
    ParentToStock(shuffleImage_);
    // The old label goes even when the new settings have none, and then no counter is shown.
    counterLabel_.reset();
    if (const pugi::xml_node labelElement = cardsDeck.child("WLABEL")) {
        ZOR::ZC_GUI_OBJECT* widget = CreateGuiObject(labelElement);
        if (widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_WLABEL) {
            counterLabel_.reset(static_cast<ZOR::ZC_GUI_WLABEL*>(widget));
            counterLabel_->GetTransform()->parent = stock_.GetBackTransform();
        } else {
            // The created widget belongs to this method until the label takes it, so one of
            // another type is deleted here.
            delete widget;
        }
    }
    // Slots made before the settings follow the prototype.
    const size_t count = slots_.size();
    // SetSlotCount returns early when the count already matches, so the old slots must go first.
    // Cards they hold are dropped, not moved to the stock.
    slots_.clear();
    if (count > 0) SetSlotCount(static_cast<int>(count));
    UpdateCounterLabel();
}

void gcPileSet::ParentToStock(ZCGuiTree& tree) {
    if (tree.GetRoot() != nullptr && tree.GetRoot()->GetTransform() != nullptr) {
        tree.GetRoot()->GetTransform()->parent = stock_.GetBackTransform();
    }
}

// Starts a level. The first pass counts as a used try, hence 1. The stock is filled before the
// label is updated, because in chain mode the label shows the stock's size; chain mode then also
// turns over its first card.
void gcPileSet::Deal(int stockSize, const std::vector<int>& deckValues) {
    deckValues_ = deckValues;
    FillStock(stockSize);
    triesUsed_ = 1;
    returning_ = false;
    UpdateCounterLabel();
    inputBlocked_ = false;
    if (IsChainMode()) TakeFromAddDeck();
}

// Values are used up from the front of deckValues_, and an out-of-range one still uses up its
// place. For a count of 3 and values 5, 60, 12, the cards get 5, -1 and 12, with ids one, two and
// three above the base.
void gcPileSet::FillStock(int count) {
    stock_.Clear();
    abyss_.Clear();
    for (auto& slot : slots_) slot->Clear();
    if (deck_ == nullptr || count <= 0) return;
    std::vector<gcCard*> made;
    made.reserve(static_cast<size_t>(count));
    size_t next = 0;
    for (int k = 1; k <= count; ++k) {
        gCardInfo info;
        info.Clear();
        info.id = kStockIdBase + k;
        info.value = -1;
        if (next < deckValues_.size()) {
            const int value = deckValues_[next++];
            // Values outside the deck count as missing: the dealt value stays.
            if (value >= 0 && value <= 51) info.value = value;
        }
        gcCard* card = deck_->CreateCard();
        card->SetInfo(info);
        made.push_back(card);
    }
    deckValues_.erase(deckValues_.begin(), deckValues_.begin() + static_cast<std::ptrdiff_t>(next));
    // Placed last to first, so the first card made ends on top and is dealt first.
    for (auto it = made.rbegin(); it != made.rend(); ++it) stock_.PlaceCard(*it);
}

// Returns the cards in the order they were dealt, which UndoDeal needs. An empty stock is only
// reported, and the result is empty. The start event goes out undeferred before a card moves; the
// dealt event is sent deferred.
std::vector<gcCard*> gcPileSet::TakeFromAddDeck() {
    std::vector<gcCard*> dealt;
    if (stock_.GetCount() == 0) {
        Send(GAME_EVENT_STOCK_EMPTY, false);
        return dealt;
    }
    Send(GAME_EVENT_STOCK_DEAL_STARTED, false);
    for (auto& slot : slots_) {
        // A short stock serves the first slots: one card left for two slots goes to the first, and
        // the second keeps the top it had.
        if (stock_.GetCount() == 0) break;
        gcCard* card = stock_.PopTopTo(slot.get());
        if (card == nullptr) break;
        if (deck_ != nullptr) deck_->SetChainCard(card);
        dealt.push_back(card);
    }
    Send(GAME_EVENT_STOCK_DEALT, true);
    // Sorted after the flights have begun, since the sort asks which top cards are flying.
    SortSlotsForDrawing();
    UpdateCounterLabel();
    return dealt;
}

bool gcPileSet::Redeal() {
    if (IsChainMode()) return false;
    // Compared as 64-bit values, so that signed and unsigned operands do not mix. With a limit of
    // 3, the deal uses try 1, two redeals follow, and the next call returns false.
    if (static_cast<int64_t>(triesUsed_) >= tryLimit_) return false;
    ++triesUsed_;
    UpdateCounterLabel();
    ReturnNextSlotToStock();
    return true;
}

// Sends back the first slot that still holds cards and leaves the rest to OnSlotReturned, which
// calls this again when they have landed. With A, C in the first slot and B, D in the second, an
// empty stock ends up, from the bottom, as C, A, D, B. False means that no slot had cards left,
// which ends the return.
bool gcPileSet::ReturnNextSlotToStock() {
    for (auto& slot : slots_) {
        if (slot->GetCount() == 0) continue;
        // Set before the flights start and cleared when no slot has cards left, so IsMoving covers
        // the whole sequence.
        returning_ = true;
        slot->SendAllTo(&stock_, this, &gcPileSet::OnSlotReturned);
        SortSlotsForDrawing();
        UpdateCounterLabel();
        return true;
    }
    returning_ = false;
    SortSlotsForDrawing();
    UpdateCounterLabel();
    return false;
}

// The completion of one slot's return. Once every slot is empty, chain mode turns over a new first
// card, as Deal does.
void gcPileSet::OnSlotReturned(void* pileSet) {
    auto* set = static_cast<gcPileSet*>(pileSet);
    if (!set->ReturnNextSlotToStock() && set->IsChainMode()) set->TakeFromAddDeck();
}

void gcPileSet::Reset() {
    triesUsed_ = 1;
    UpdateCounterLabel();
    // Cards taken from the board were added without an origin, while stock cards name the stock.
    // Dropping the former keeps board cards from being mixed into the stock.
    if (IsChainMode() && !slots_.empty()) slots_.front()->DropEntriesWithoutOrigin();
    // Removed slot cards go back without flight, before the slots start sending theirs.
    abyss_.MoveAllTo(&stock_);
    ReturnNextSlotToStock();
}

void gcPileSet::ReturnSlotsAfterReshuffle() {
    if (!IsChainMode()) ReturnNextSlotToStock();
}

// Goes backwards through the deal, so the card dealt first ends on top of the stock again. A card
// that is no longer on top of a slot is passed over.
void gcPileSet::UndoDeal(const std::vector<gcCard*>& dealt) {
    for (auto it = dealt.rbegin(); it != dealt.rend(); ++it) {
        for (auto& slot : slots_) {
            if (slot->GetTopCard() == *it) {
                slot->PopTopTo(&stock_);
                break;
            }
        }
    }
    // The chain continues from the card now on top, or from null when the slot is empty.
    if (IsChainMode() && deck_ != nullptr && !slots_.empty()) deck_->SetChainCard(slots_.front()->GetTopCard());
    SortSlotsForDrawing();
    UpdateCounterLabel();
}

// Relies on the origins recorded when the slots were sent back; stock cards without an origin
// stay. The try count never drops below 1, the pass of the deal itself.
void gcPileSet::UndoRedeal() {
    stock_.ReturnCardsToOrigins();
    if (triesUsed_ > 1) --triesUsed_;
    returning_ = false;
    SortSlotsForDrawing();
    UpdateCounterLabel();
}

// The event just tells that the amount may have changed: the new value is read from the profile,
// not from the list. Chain mode keeps its single slot whatever the profile says.
void gcPileSet::ResizeSlots(const char* name, const ZOR::gPlist*) {
    if (name == nullptr || std::strcmp(name, "player_slots_amount") != 0) return;
    int wanted = kDefaultSlots;
    if (IsChainMode()) {
        wanted = 1;
    } else if (gPlayer_Solitaire* player = gcApp::Instance().GetPlayer()) {
        wanted = player->GetCounter("player_slots_amount");
    }
    SetSlotCount(wanted);
}

// Brings the count into 1 to kMaxSlots, then adds copies of the prototype or removes slots from
// the end. Cards of a removed slot are not lost: they go on top of the stock, in their order and
// without an origin.
void gcPileSet::SetSlotCount(int count) {
    const size_t wanted = static_cast<size_t>(std::clamp(count, 1, kMaxSlots));
    if (slots_.size() == wanted) return;
    while (slots_.size() < wanted) slots_.push_back(std::make_unique<gcCardPile>(prototype_));
    while (slots_.size() > wanted) {
        // Taken out of the list but kept alive for this pass: its entries are still read below,
        // and the loop over the other slots no longer meets it.
        std::unique_ptr<gcCardPile> slot = std::move(slots_.back());
        slots_.pop_back();
        // Flights onto the slot end now: their landing would reach a pile
        // that is gone.
        for (const gcCardPile::Entry& entry : slot->GetEntries()) {
            if (slot->GetFlyGroup().IsInFlight(entry.card)) entry.card->StopFlight();
        }
        for (const gcCardPile::Entry& entry : slot->GetEntries()) {
            stock_.PlaceCard(entry.card);
            gcCardPile::ApplyFace(&stock_, entry.card);
        }
        // Entries elsewhere may still name the removed slot, and that pointer would dangle. Stock
        // cards lose their origin and so stay in the stock; cards in the abyss or in other slots
        // will return to the stock instead.
        stock_.ReplaceOrigin(slot.get(), nullptr);
        abyss_.ReplaceOrigin(slot.get(), &stock_);
        for (auto& other : slots_) other->ReplaceOrigin(slot.get(), &stock_);
    }
    // Has to come before the sort, which would otherwise follow pointers to destroyed slots.
    RebuildDrawList();
    LayoutSlots();
    SortSlotsForDrawing();
    UpdateCounterLabel();
}

// List order is drawing order, so the stock starts out lowest and the last slot highest.
void gcPileSet::RebuildDrawList() {
    drawList_.clear();
    drawList_.push_back(&stock_);
    drawList_.push_back(&abyss_);
    for (auto& slot : slots_) drawList_.push_back(slot.get());
}

// Centres the row from the stock to the last slot on rowCentre_. With centre x 400, offset 20,
// step 80 and two slots, half is 90: the stock goes to 310 and the slots to 410 and 490, whose
// outer ends average 400.
void gcPileSet::LayoutSlots() {
    const float n = static_cast<float>(slots_.size());
    const ZS_VECTOR2 half((slotStep_.x * n + slotOffset_.x) / 2.0f, (slotStep_.y * n + slotOffset_.y) / 2.0f);
    const ZS_VECTOR2 stock(rowCentre_.x - half.x, rowCentre_.y - half.y);
    stock_.SetPosition(stock);
    ZS_VECTOR2 p(stock.x + slotOffset_.x, stock.y + slotOffset_.y);
    for (auto& slot : slots_) {
        p = ZS_VECTOR2(p.x + slotStep_.x, p.y + slotStep_.y);
        slot->SetPosition(p);
    }
}

// Moves piles whose top card is flying to the end of the draw list, so that flying cards pass over
// resting ones. With stock, empty abyss, flying slot 1 and resting slot 2, the two slots change
// places. The order among the other piles is not guaranteed.
void gcPileSet::SortSlotsForDrawing() {
    if (drawList_.size() < 2) return;
    auto flying = [this](size_t i) {
        const gcCard* top = drawList_[i]->GetTopCard();
        return top != nullptr && top->IsFlying();
    };
    // Piles at the end that already fly need no move, so the range is shortened by them; empty
    // piles draw nothing and are skipped.
    long last = static_cast<long>(drawList_.size()) - 1;
    for (long j = last; j >= 0; --j) {
        if (drawList_[static_cast<size_t>(j)]->GetTopCard() == nullptr) continue;
        if (!flying(static_cast<size_t>(j))) break;
        --last;
    }
    long i = 0;
    while (i < last) {
        if (flying(static_cast<size_t>(i))) {
            std::swap(drawList_[static_cast<size_t>(i)], drawList_[static_cast<size_t>(last)]);
            // The index stays put after a swap, because the pile that came in may be flying too.
            --last;
        } else {
            ++i;
        }
    }
}

// Shows the cards left in the stock in chain mode, otherwise the redeals left: with a limit of 3
// that is 2 after the deal. The comparison before the subtraction keeps the unsigned result from
// wrapping below zero.
void gcPileSet::UpdateCounterLabel() {
    if (!counterLabel_) return;
    uint32_t shown = 0;
    if (IsChainMode()) {
        shown = static_cast<uint32_t>(stock_.GetCount());
    } else if (static_cast<int64_t>(triesUsed_) < tryLimit_) {
        shown = static_cast<uint32_t>(tryLimit_) - triesUsed_;
    }
    counterLabel_->SetTextUtf8(std::to_string(shown));
}

// Places the abyss first, which also moves the cards already in it to that corner. A card of the
// pair that no slot holds, such as one from the board, is left alone.
void gcPileSet::MovePairToAbyss(gcCard* a, gcCard* b) {
    abyss_.SetPosition(FlyStartCorner(-1));
    for (gcCard* card : {a, b}) {
        for (auto& slot : slots_) {
            if (slot->MoveCardTo(card, &abyss_)) break;
        }
    }
}

// A card that is not in the abyss is ignored, so a pair with just one slot card needs no special
// case.
void gcPileSet::OnPairRestored(gcCard* a, gcCard* b) {
    abyss_.ReturnCardToOrigin(a);
    abyss_.ReturnCardToOrigin(b);
    SortSlotsForDrawing();
}

// The card lands in the chain slot without an origin; Reset tells it from a stock card by that.
void gcPileSet::OnChainCardTaken(gcCard* card) {
    if (slots_.empty() || card == nullptr) return;
    slots_.front()->AddCard(card, kChainTurnover);
}

// Just takes the card off the chain's list and starts no flight. The deck is then told the new
// top, null when the chain is empty.
void gcPileSet::OnChainCardReturned(gcCard* card) {
    if (slots_.empty()) return;
    gcCardPile& chain = *slots_.front();
    if (chain.GetTopCard() == card) {
        chain.PopEntry();
    } else {
        chain.RemoveEntry(card);
    }
    if (deck_ != nullptr) deck_->SetChainCard(chain.GetTopCard());
}

std::vector<gcCard*> gcPileSet::CollectSlotTops() const {
    std::vector<gcCard*> tops;
    for (const auto& slot : slots_) {
        if (gcCard* top = slot->GetTopCard()) tops.push_back(top);
    }
    return tops;
}

gcCard* gcPileSet::GetFirstSlotTop() const {
    for (const auto& slot : slots_) {
        if (gcCard* top = slot->GetTopCard()) return top;
    }
    return nullptr;
}

// Flights are counted at the pile that receives them, so a card leaving a slot shows up through
// the stock or the abyss.
bool gcPileSet::IsMoving() const {
    if (returning_ || stock_.IsReceiving() || abyss_.IsReceiving()) return true;
    return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->IsReceiving(); });
}

// Drops flights without running any callback. OnSlotReturned will therefore not come to end a
// return in progress, so returning_ is cleared by hand.
void gcPileSet::ForgetFlights() {
    for (gcCardPile* pile : {&stock_, &abyss_, &prototype_}) {
        pile->GetFlyGroup().ClearInFlight();
        pile->GetFlyGroup().Reset();
    }
    for (auto& slot : slots_) {
        slot->GetFlyGroup().ClearInFlight();
        slot->GetFlyGroup().Reset();
    }
    returning_ = false;
}

// Backs, the empty-stock image and the counter come first, so that cards, flying ones included,
// are drawn over them.
void gcPileSet::Draw() {
    stock_.DrawBack();
    for (auto& slot : slots_) slot->DrawBack();
    if (stock_.GetCount() == 0) (ShowsFinishImage() ? finishImage_ : shuffleImage_).Draw();
    if (counterLabel_) counterLabel_->Draw();
    for (gcCardPile* pile : drawList_) pile->Draw();
}

// The cards are gathered before the first update, because a landing can change the piles' entry
// lists during the loop.
void gcPileSet::Update() {
    // Every held card once, even when a landing moves it to a pile updated later.
    std::vector<gcCard*> cards;
    auto collect = [&cards](const gcCardPile& pile) {
        for (const gcCardPile::Entry& entry : pile.GetEntries()) cards.push_back(entry.card);
    };
    for (const auto& slot : slots_) collect(*slot);
    collect(stock_);
    collect(abyss_);
    std::vector<gcCard*> seen;
    seen.reserve(cards.size());
    for (gcCard* card : cards) {
        if (std::find(seen.begin(), seen.end(), card) != seen.end()) continue;
        seen.push_back(card);
        card->Update();
    }
}

// The stock is asked before the slots. A click on it does not deal directly but sends the game a
// command, and it counts as handled even when there is no game. While input is blocked, the stock
// is skipped and the slots still respond.
bool gcPileSet::OnPointerDown(int key) {
    if (key != 1) return false;
    if (!inputBlocked_ && stock_.HitTest()) {
        if (gcGameInterface* game = gcApp::Instance().GetGame()) game->OnCommand("level_take_from_add_deck");
        return true;
    }
    std::vector<gcCardPile*> row;
    for (auto& slot : slots_) row.push_back(slot.get());
    // Only a slot's top card is in play: a card under it may still carry
    // the touched flag of the time it lay on top.
    for (gcCardPile* slot : row) {
        gcCard* top = slot->GetTopCard();
        if (top != nullptr && top->OnClick(nullptr)) return true;
    }
    return false;
}

// Stops at the first slot with a hit, so slots after it are not tested on this move.
void gcPileSet::OnPointerMove() {
    for (auto& slot : slots_) {
        if (slot->HitTestCards()) break;
    }
}
