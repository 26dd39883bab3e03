/*
 * Runs the card table of one level. A level node is turned into cards owned by the deck, which the
 * board holds as plain pointers in several lists: all cards, those being drawn, and the special
 * ones that must be removed to clear the level. Larger changes happen in two steps: the cards fly
 * out as a group, and the group's completion callback alters the deck and flies them in again. Hub
 * events drive the removal and return of cards, after which the board checks for a cleared level
 * and records how many special cards each roll removed.
 */
#include "game/gameplay/board/board.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/plist.h"
#include "engine/core/random.h"
#include "engine/core/resource_manager.h"
#include "engine/core/result_codes.h"
#include "engine/core/string_utils.h"
#include "engine/platform/app/xml_check.h"
#include "engine/platform/sound/sound_library.h"
#include "game/gameplay/cards/card.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"

namespace {

// The z layer of a pair flying away: over every card of a level.
constexpr int kFlyAwayLayer = 500;

gListenerList* Hub() { return gcApp::Instance().GetListeners(); }

void Send(int32_t id, bool deferred) {
    if (gListenerList* hub = Hub()) hub->Send(id, deferred);
}

// Leading digits are enough: "12x" gives 12, while "x" gives 0. errno is cleared first because
// strtol sets it on overflow but never resets it. The range test is still needed where long is
// wider than int: there "3000000000" parses without an error and is turned into 0.
int ParseDecimal(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno != 0 || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}

// These plain functions let a closure, which holds only a pointer and a function, reach a board
// method. The first argument is the `this` given to Subscribe in the constructor.
void OnPairRemovedEvent(void* b, gcCard* x, gcCard* y) { static_cast<gcBoard*>(b)->FlyPairAway(x, y); }
void OnPairRestoredEvent(void* b, gcCard* x, gcCard* y) { static_cast<gcBoard*>(b)->FlyPairBack(x, y); }
void OnChainTakenEvent(void* b, gcCard* card) { static_cast<gcBoard*>(b)->RemoveFromBoard(card); }
void OnChainReturnedEvent(void* b, gcCard* card) { static_cast<gcBoard*>(b)->ReturnChainCard(card); }
void OnChainRemovedEvent(void* b) { static_cast<gcBoard*>(b)->CheckLevelCleared(); }
void OnStockEmptyEvent(void* b) { static_cast<gcBoard*>(b)->RecordRoll(); }
void OnReshuffleEvent(void* b, std::vector<int>* values) { static_cast<gcBoard*>(b)->OnReshuffle(values); }
void OnPairFlownAway(void* b) { static_cast<gcBoard*>(b)->CheckLevelCleared(); }

// Replaces the position only, so a card keeps the rest of its transform during the flight.
// FlyEveryCard passes corners 0 to 3, FlyPairAway passes -1.
ZS_TRANSFORM AtCorner(const ZS_TRANSFORM& from, int corner) {
    ZS_TRANSFORM moved = from;
    moved.SetPosition(FlyStartCorner(corner));
    return moved;
}

}  // namespace

// Chain mode is asked of the application once, when the deck is made; later code asks the deck for
// its mode instead.
gcBoard::gcBoard(gcCardSheet* sheet)
    : sheet_(sheet),
      deck_(sheet, gcApp::Instance().IsChainMode() ? gcDeck::MODE_CHAIN : gcDeck::MODE_PAIRS),
      piles_(&deck_) {
    Subscribe(GAME_EVENT_PAIR_REMOVED, Closure<void(gcCard*, gcCard*)>{this, &OnPairRemovedEvent});
    Subscribe(GAME_EVENT_PAIR_RESTORED, Closure<void(gcCard*, gcCard*)>{this, &OnPairRestoredEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN, Closure<void(gcCard*)>{this, &OnChainTakenEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_RETURNED, Closure<void(gcCard*)>{this, &OnChainReturnedEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_REMOVED, Closure<void()>{this, &OnChainRemovedEvent});
    Subscribe(GAME_EVENT_STOCK_EMPTY, Closure<void()>{this, &OnStockEmptyEvent});
    Subscribe(GAME_EVENT_RESHUFFLE, Closure<void(std::vector<int>*)>{this, &OnReshuffleEvent});
    if (gListenerList* hub = Hub()) hub->AddListener(this);
}

gcBoard::~gcBoard() { ForgetFlights(); }

void gcBoard::Load() {
    LoadSettings();
    piles_.Load();
}

// The edition names the settings file, so editions can differ in flights and layout. The values
// are read before the document is released, since the nodes belong to it.
void gcBoard::LoadSettings() {
    if (gResourceManager == nullptr) return;
    const std::string name = gcApp::Instance().GetEdition().GetString("gameplay_settings");
    pugi::xml_document* document = gResourceManager->GetXml(name.c_str());
    CheckXmlLoaded(document, name);
    if (document == nullptr) return;
    ReadSettings(document->document_element());
    gResourceManager->Release(static_cast<const void*>(document));
}

void gcBoard::ReadSettings(const pugi::xml_node& root) {
    const pugi::xml_node board = root.child("cards_board");
    flyPair_.Read(board.child("fly_pair"));
    flyAll_.Read(board.child("fly_all"));
    // The position of this transform is added to each card in ReadLevelCards, so the settings have
    // to be loaded before a level is.
    transform_.Parse(root.child("gameprocess").child("transform").child_value());
}

void gcBoard::ForgetFlights() {
    group_.ClearInFlight();
    group_.Reset();
    piles_.ForgetFlights();
}

bool gcBoard::LoadLevel(const pugi::xml_node& level) {
    // The groups must not hold the cards deleted below.
    ForgetFlights();
    // Clearing the deck deletes the cards, so the three lists of plain pointers must be emptied
    // with it.
    deck_.Clear();
    allCards_.clear();
    drawList_.clear();
    specialCards_.clear();
    // An empty node leaves the board without cards and inactive, so updates, drawing and pointer
    // input do nothing until a level loads.
    if (!level) {
        SetActive(false);
        return false;
    }
    ReadLevelHeader(level);
    ReadLevelCards(level);
    piles_.Deal(stockSize_, levelDeckValues_);
    rolls_.clear();
    deck_.ShuffleValues();
    // Must come before FlyAllIn: a change of state resets the flight group and would drop a flight
    // already begun.
    SetActive(true);
    FlyAllIn(false, this, &gcBoard::OnDealt);
    cleared_ = false;
    pinsRecorded_ = 0;
    Send(GAME_EVENT_LEVEL_STARTED, true);
    return active_;
}

void gcBoard::ReadLevelHeader(const pugi::xml_node& level) {
    levelNumber_ = 0;
    stockSize_ = 0;
    bonusCount_ = 0;
    specialCount_ = 0;
    levelNumber_ = level.attribute("levelNumber").as_int(0);
    bonusCount_ = level.attribute("numberOfBonusCards").as_uint(0);
    // A stock size from the file is bounded: every card is made at once.
    stockSize_ = std::clamp(level.attribute("numberOfCardsInStockPile").as_int(0), 0, kMaxStockCards);
    levelDeckValues_.clear();
    // A part that is not a number becomes 0 rather than being dropped, so the values after it keep
    // their places: "3 x 12" gives 3, 0, 12.
    for (const std::string& part : SplitString(level.attribute("deck").as_string(""), ' ', true)) {
        levelDeckValues_.push_back(ParseDecimal(part));
    }
}

void gcBoard::ReadLevelCards(const pugi::xml_node& level) {
    specialCount_ = 0;
    const ZS_VECTOR3 offset = transform_.position;
    int read = 0;
    // The walk starts at the first "card" element and then takes the sibling elements that follow,
    // whatever their names. Comments and text are skipped without counting towards kMaxBoardCards,
    // but an element whose card fails to load does count.
    for (pugi::xml_node node = level.child("card"); node && read < kMaxBoardCards; node = node.next_sibling()) {
        if (node.type() != pugi::node_element) continue;
        ++read;
        gcCard* card = deck_.CreateCard();
        if (!card->Load(node)) continue;
        if (card->IsSpecial()) {
            ++specialCount_;
            specialCards_.push_back(card);
        }
        card->Offset(offset);
        allCards_.push_back(card);
        drawList_.push_back(card);
    }
    // Draws indices without putting them back, so the loop ends even if too few ordinary cards
    // exist. Special cards use up a draw but are not marked. With 5 cards, 3 of them special, and
    // 4 bonus cards asked for, all 5 are drawn and 2 are marked. NextInt must answer below its
    // upper argument, because the pick is used directly as an index.
    if (bonusCount_ > 0) {
        std::vector<size_t> remaining(allCards_.size());
        for (size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
        uint32_t marked = 0;
        while (marked < bonusCount_ && !remaining.empty()) {
            const size_t pick = static_cast<size_t>(
                ZCRandom::Instance().NextInt(0, static_cast<int32_t>(remaining.size())));
            const size_t index = remaining[pick];
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
            gcCard* card = allCards_[index];
            if (card->IsSpecial()) continue;
            card->MarkBonus();
            ++marked;
        }
    }
    SortDrawList();
}

void gcBoard::SortDrawList() { gcCard::SortForDrawing(drawList_); }

void gcBoard::Unload() { piles_.Unload(); }

void gcBoard::Update() {
    if (!active_) return;
    piles_.Update();
    // A copy: landing callbacks add to, take from and re-sort the list.
    const std::vector<gcCard*> cards = drawList_;
    for (gcCard* card : cards) card->Update();
}

void gcBoard::Draw() {
    if (!active_) return;
    for (gcCard* card : drawList_) card->Draw();
    piles_.Draw();
}

// The piles are asked first, and a board card only if they did not take the press. A press that
// hits neither drops the selection and sends the tap event at once. The answer is 0 while
// inactive, RESULT_CONSUMED for a hit and 1 for a miss.
int gcBoard::OnPointerDown(int key) {
    if (!active_) return 0;
    if (piles_.OnPointerDown(key) || ClickCards(nullptr)) return ZOR::RESULT_CONSUMED;
    deck_.ClearSelection();
    Send(GAME_EVENT_BOARD_TAPPED, false);
    return 1;
}

// inputBlocked_ holds back only the board's cards; the piles have already been asked by then. The
// loop runs over a copy because a click can lead to RemoveFromBoard, which erases from drawList_.
// At most one card takes the press.
bool gcBoard::ClickCards(void* pointer) {
    if (inputBlocked_) return false;
    const std::vector<gcCard*> cards = drawList_;
    for (gcCard* card : cards) {
        if (card->OnClick(pointer)) return true;
    }
    return false;
}

int gcBoard::OnPointerMove() {
    if (!active_) return 0;
    piles_.OnPointerMove();
    for (gcCard* card : drawList_) card->HitTest();
    return 0;
}

// The group is reset only on a real change, so activating an already active board leaves its
// flights alone.
void gcBoard::SetActive(bool active) {
    if (active == active_) return;
    group_.Reset();
    active_ = active;
}

// Not a pure query: it goes through TryComplete, the call that also closes an empty group in
// FlyEveryCard and FlyPairBack.
bool gcBoard::IsBusy() { return !group_.TryComplete(); }

bool gcBoard::IsMoving() { return IsBusy() || piles_.IsMoving(); }

void gcBoard::PlayFlySound() {
    if (ZCSoundLibrary* sounds = gcApp::Instance().GetSounds()) sounds->PlaySound("sounds", "card_fly");
}

void gcBoard::FlyAllOut(bool onlyRemaining, void* user, gcFlyGroup::Completion completion) {
    group_.Begin(user, completion, nullptr, nullptr);
    deck_.ClearSelection();
    FlyEveryCard(onlyRemaining, true);
}

void gcBoard::FlyAllIn(bool onlyRemaining, void* user, gcFlyGroup::Completion completion) {
    group_.Begin(user, completion, nullptr, nullptr);
    FlyEveryCard(onlyRemaining, false);
}

// Starts the flights for the group that the caller has already begun. Outwards, a card goes from
// where it is to a corner; inwards, from a corner to its home place. The copy of the list protects
// the loop from callbacks that change drawList_.
void gcBoard::FlyEveryCard(bool onlyRemaining, bool outwards) {
    int k = 0;
    const std::vector<gcCard*> cards = drawList_;
    for (gcCard* card : cards) {
        if (onlyRemaining && card->IsRemoved()) continue;
        // k counts only cards that fly, so skipped ones leave no gap: six flying cards use corners
        // 0, 1, 2, 3, 0, 1.
        const ZS_TRANSFORM corner = AtCorner(card->GetTransform(), k % 4);
        if (outwards) {
            flyAll_.SetForward(card->GetTransform(), corner);
        } else {
            flyAll_.SetForward(corner, card->GetHomeTransform());
        }
        group_.Add(card, flyAll_);
        ++k;
    }
    // With no card to fly there is no landing to wait for, so the group is completed here and no
    // sound is played.
    if (!group_.IsFlying()) {
        group_.TryComplete();
        return;
    }
    PlayFlySound();
}

// While anything moves the request is refused with false and the completion is not stored; the
// caller has to ask again.
bool gcBoard::FlyAllOutThen(void* user, gcFlyGroup::Completion completion) {
    if (IsMoving()) return false;
    FlyAllOut(true, user, completion);
    piles_.Reset();
    return true;
}

// The end of a fresh deal sends both events, while OnSettled, used after a reshuffle, sends only
// the second. The completion is cleared last so that it does not stay attached to the group.
void gcBoard::OnDealt(void* board) {
    Send(GAME_EVENT_CARDS_DEALT, true);
    Send(GAME_EVENT_CARDS_SETTLED, true);
    static_cast<gcBoard*>(board)->group_.ClearCompletion();
}

void gcBoard::OnSettled(void* board) {
    Send(GAME_EVENT_CARDS_SETTLED, true);
    static_cast<gcBoard*>(board)->group_.ClearCompletion();
}

// The layers are raised before the sort, which puts the list into its new drawing order. Both
// cards share one group, and its completion checks whether the level is cleared.
void gcBoard::FlyPairAway(gcCard* a, gcCard* b) {
    if (a == nullptr || b == nullptr) return;
    a->SetZLayer(kFlyAwayLayer);
    b->SetZLayer(kFlyAwayLayer);
    SortDrawList();
    group_.Begin(this, &OnPairFlownAway, nullptr, nullptr);
    for (gcCard* card : {a, b}) {
        flyPair_.SetForward(card->GetTransform(), AtCorner(card->GetTransform(), -1));
        group_.Add(card, flyPair_);
    }
}

bool gcBoard::IsBoardCard(const gcCard* card) const {
    return card != nullptr && std::find(allCards_.begin(), allCards_.end(), card) != allCards_.end();
}

// A card that is not in allCards_ keeps its layer, but its return is still announced.
void gcBoard::OnCardBack(void* board, gcCard* card) {
    auto* self = static_cast<gcBoard*>(board);
    if (self->IsBoardCard(card)) {
        // Back in its own layer: the fly-away layer would keep it over the cards that lie on it.
        card->SetZLayer(card->GetLoadedInfo().zLayer);
        self->SortDrawList();
    }
    if (gListenerList* hub = Hub()) hub->Send(GAME_EVENT_CARD_RETURNED, card);
}

void gcBoard::FlyPairBack(gcCard* a, gcCard* b) {
    group_.Begin(nullptr, nullptr, this, &gcBoard::OnCardBack);
    for (gcCard* card : {a, b}) {
        if (!IsBoardCard(card)) continue;
        // The flight is stopped before the transform is read, so a card still on its way out turns
        // back from where it is. IsBoardCard has already skipped null.
        card->StopFlight();
        flyAll_.SetForward(card->GetTransform(), card->GetHomeTransform());
        group_.Add(card, flyAll_);
    }
    // A pair of slot cards flies back with the piles: the entry begun here
    // must not serve the board's next flights.
    if (!group_.IsFlying()) group_.TryComplete();
}

void gcBoard::ReturnChainCard(gcCard* card) {
    if (card == nullptr) return;
    group_.Begin(nullptr, nullptr, this, &gcBoard::OnCardBack);
    // RemoveFromBoard took the card out of this list when it was taken; the search keeps it from
    // being listed, and so drawn, twice.
    if (std::find(drawList_.begin(), drawList_.end(), card) == drawList_.end()) drawList_.push_back(card);
    card->StopFlight();
    flyPair_.SetBackward(card->GetTransform(), card->GetHomeTransform());
    group_.Add(card, flyPair_);
    SortDrawList();
}

// The card stays in allCards_. Its absence from drawList_ alone marks it as taken, which lets
// OnFlownOutForRedeal bring it back and GetBoardCardsInOrder leave it out.
void gcBoard::RemoveFromBoard(gcCard* card) {
    const auto found = std::find(drawList_.begin(), drawList_.end(), card);
    if (found != drawList_.end()) drawList_.erase(found);
}

// Several events lead here, so cleared_ makes sure the level's end is recorded and sent once until
// a new deal resets it. A level without special cards counts as cleared at the first check, since
// 0 is not below 0.
void gcBoard::CheckLevelCleared() {
    if (cleared_ || CountRemovedSpecial() < specialCount_) return;
    cleared_ = true;
    RecordRoll();
    Send(GAME_EVENT_LEVEL_CLEARED, true);
}

// Unlike StartNextRoll, this also forgets the earlier rolls. Both set pinsRecorded_ to 0, because
// the cards are reset after flying out and removed special cards are counted from the start again.
bool gcBoard::Restart() {
    if (IsMoving()) return false;
    FlyAllOut(true, this, &gcBoard::OnFlownOutForRedeal);
    cleared_ = false;
    pinsRecorded_ = 0;
    rolls_.clear();
    return true;
}

bool gcBoard::StartNextRoll() {
    if (IsMoving()) return false;
    FlyAllOut(true, this, &gcBoard::OnFlownOutForRedeal);
    cleared_ = false;
    pinsRecorded_ = 0;
    return true;
}

void gcBoard::OnFlownOutForRedeal(void* board) {
    auto* self = static_cast<gcBoard*>(board);
    self->deck_.ResetCards();
    self->piles_.Reset();
    // Cards taken in a chain are missing from drawList_, so it is rebuilt from the full list
    // before they all fly in.
    self->drawList_ = self->allCards_;
    self->SortDrawList();
    Send(GAME_EVENT_LEVEL_STARTED, true);
    self->FlyAllIn(false, self, &gcBoard::OnDealt);
}

// The values are copied because they are used only after the cards have flown out, when the
// caller's vector may be gone. Null gives an empty list, which later means a random shuffle. A
// request made while cards move is dropped.
void gcBoard::OnReshuffle(std::vector<int>* values) {
    if (IsMoving()) return;
    savedValues_ = values != nullptr ? *values : std::vector<int>();
    FlyAllOut(true, this, &gcBoard::OnFlownOutForReshuffle);
}

// In chain mode only the cards still on the board get new values; otherwise the whole deck is
// passed on. Removed cards are then left out of the flight back in.
void gcBoard::OnFlownOutForReshuffle(void* board) {
    auto* self = static_cast<gcBoard*>(board);
    const std::vector<gcCard*> targets =
        self->deck_.GetMode() == gcDeck::MODE_CHAIN ? self->GetBoardCardsInOrder() : self->deck_.GetCards();
    if (self->savedValues_.empty()) {
        self->deck_.ShuffleValues(targets);
    } else {
        self->deck_.ApplyValues(self->savedValues_, targets);
    }
    self->piles_.ReturnSlotsAfterReshuffle();
    self->FlyAllIn(true, self, &gcBoard::OnSettled);
}

// Removes the remaining special cards in pairs. An odd number is evened out with the first
// remaining card that is neither special nor bonus: 5 special cards and one such partner make 3
// pairs. The bound i + 1 < size also copes with an empty list, where size - 1 would wrap around.
void gcBoard::AutoFinish() {
    deck_.ClearSelection();
    std::vector<gcCard*> collected;
    for (gcCard* card : specialCards_) {
        if (!card->IsRemoved()) collected.push_back(card);
    }
    if (collected.size() % 2 == 1) {
        for (gcCard* card : allCards_) {
            if (!card->IsRemoved() && !card->IsSpecial() && !card->IsBonus()) {
                collected.push_back(card);
                break;
            }
        }
    }
    // Without a partner the last special card stays.
    for (size_t i = 0; i + 1 < collected.size(); i += 2) deck_.RemovePair(collected[i], collected[i + 1]);
}

// A roll is the number of special cards removed since the last record. With 4 removed it stores 4;
// when 9 are removed in total the next call stores 5. A roll that removed nothing is stored as 0.
int gcBoard::RecordRoll() {
    const int roll = CountRemovedSpecial() - pinsRecorded_;
    rolls_.push_back(roll);
    pinsRecorded_ += roll;
    return roll;
}

// Undoes RecordRoll: after rolls of 4 and 5, dropping the 5 sets pinsRecorded_ back to 4, so the
// same cards can be counted again.
void gcBoard::DropLastRoll() {
    if (rolls_.empty()) return;
    pinsRecorded_ -= rolls_.back();
    rolls_.pop_back();
}

int gcBoard::SumRolls() const {
    int sum = 0;
    for (int roll : rolls_) sum += roll;
    return sum;
}

int gcBoard::FrameResult() const {
    const bool tenthFrame = gcApp::Instance().GetEdition().GetBool("bowling") && levelNumber_ == 10;
    return FrameResultFor(rolls_, specialCount_, piles_.GetTriesUsed(), tenthFrame);
}

// Works from its arguments alone. Rolls 4 and 6 with 10 special cards sum to 10, which divides
// evenly: kStrike if one try was used, otherwise kSpare. A sum of 7 gives kOther.
int gcBoard::FrameResultFor(const std::vector<int>& rolls, int specialCount, uint32_t triesUsed, bool tenthFrame) {
    enum { kStrike = 0, kSpare = 1, kOther = 2 };
    int64_t pins = 0;
    for (int roll : rolls) pins += roll;
    if (tenthFrame) {
        pins = 0;
        for (size_t i = 0; i < rolls.size(); ++i) {
            pins += rolls[i];
            // In the tenth frame a sum of 10 or more starts afresh if another roll follows. Rolls
            // 10 and 3 leave 3, so kOther; rolls 10 and 10 leave the last 10, which counts. Three
            // rolls always give kOther.
            if (pins > 9 && i + 1 < rolls.size()) pins = 0;
        }
        if (rolls.size() == 3) return kOther;
    }
    // No modulo by a special count of 0: such a level has no pins to clear.
    if (pins != 0 && specialCount != 0 && pins % specialCount == 0) return triesUsed == 1 ? kStrike : kSpare;
    return kOther;
}

int gcBoard::CountRemovedSpecial() const {
    return static_cast<int>(
        std::count_if(specialCards_.begin(), specialCards_.end(), [](const gcCard* c) { return c->IsRemoved(); }));
}

// Keeps the order of allCards_, not the drawing order, which changes with each sort.
// CollectBoardValues and the chain-mode reshuffle both use this order, so values and cards line
// up.
std::vector<gcCard*> gcBoard::GetBoardCardsInOrder() const {
    std::vector<gcCard*> ordered;
    for (gcCard* card : allCards_) {
        if (std::find(drawList_.begin(), drawList_.end(), card) != drawList_.end()) ordered.push_back(card);
    }
    return ordered;
}

void gcBoard::CollectBoardValues(std::vector<int>& out) const { deck_.CollectValues(out, GetBoardCardsInOrder()); }

// Answers the first match in drawing order, or null when no free card on the board fits; the piles
// are not searched.
gcCard* gcBoard::FindFreeMatch(const gcCard* card) const {
    for (gcCard* candidate : drawList_) {
        if (candidate->IsFree() && !candidate->IsRemoved() && deck_.IsMatch(card, candidate)) return candidate;
    }
    return nullptr;
}
