/*
 * Stacks cards at computed positions and moves them between stacks, either by flight or at once. A
 * flight uses the leaving pile's flight settings but the receiving pile's group, and the entry
 * appears on the receiver as soon as the flight starts, so counts and positions already include
 * cards still in the air. When a card lands, the receiver's group calls back here and the card
 * takes the side that its new pile shows. Each entry remembers the pile it came from, and the undo
 * methods read that to send cards back. A landing entry has to be begun on the receiver before the
 * flight is added, or the landing finds no callback.
 */
#include "game/gameplay/piles/card_pile.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/point.h"
#include "engine/platform/app/input.h"
#include "game/gameplay/cards/card.h"

namespace {

// Cards sent off one after another leave this far apart, in seconds.
constexpr float kSendStep = 0.05f;

}  // namespace

// Gives every setting a value, so the getters find one even when the XML has no "params". With
// "max_draw_cards" at 1, the first card lies at the base position and the later ones share the
// place one "shift_one" further.
gcCardPile::gcCardPile(const std::string& name) {
    SetPoint("position", ZS_VECTOR2(0.0f, 0.0f));
    SetPoint("shift_one", ZS_VECTOR2(0.0f, 0.0f));
    SetPoint("shift_first", ZS_VECTOR2(0.0f, 0.0f));
    SetInt("max_draw_cards", 1);
    SetString("back_sprite", "");
    SetString("debug_name", name);
    SetBool("is_face", false);
}

void gcCardPile::Load(const pugi::xml_node& element) {
    fly_.Read(element.child("fly_property"));
    if (const pugi::xml_node params = element.child("params")) LoadXml(params);
    // The new back sprite has no place of its own yet; Relayout must follow to put it at
    // "position".
    back_ = ZOR::G_SPRITE(Get("back_sprite").GetString());
    Relayout();
}

// The cap stops a tall stack from growing without end. With "position" x 100, "shift_first" x 5,
// "shift_one" x 2 and a cap of 3, index 1 lies at 107, index 3 at 111 and index 10 at 111 too.
ZS_VECTOR2 gcCardPile::SlotPosition(size_t index) const {
    const size_t cap = std::min<size_t>(index, GetMaxDrawCards());
    ZS_VECTOR2 p = Get("position").pointForm + Get("shift_first").pointForm;
    const ZS_VECTOR2 one = Get("shift_one").pointForm;
    p.x += one.x * static_cast<float>(cap);
    p.y += one.y * static_cast<float>(cap);
    return p;
}

void gcCardPile::SetPosition(const ZS_VECTOR2& point) {
    SetPoint("position", point);
    Relayout();
}

void gcCardPile::Relayout() {
    if (back_.transform != nullptr) back_.transform->SetPosition(ZS_VECTOR3(Get("position").pointForm.x,
                                                                           Get("position").pointForm.y, 0.0f));
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].card->SetHomePosition(SlotPosition(i));
}

gcCard* gcCardPile::GetTopCard() const { return entries_.empty() ? nullptr : entries_.back().card; }

bool gcCardPile::Holds(const gcCard* card) const {
    return std::any_of(entries_.begin(), entries_.end(), [card](const Entry& e) { return e.card == card; });
}

void gcCardPile::PlaceCard(gcCard* card) {
    if (card == nullptr) return;
    // The count is read before the entry is added, so it is the index the new card will have.
    card->SetHomePosition(SlotPosition(entries_.size()));
    card->SetAngle(0.0f);
    entries_.push_back(Entry{card, nullptr});
}

// Starts from the card's present transform and changes just the position and the z angle, so
// whatever else the transform holds is the same at both ends of the flight.
ZS_TRANSFORM gcCardPile::TargetFor(const gcCard* card, size_t index) const {
    ZS_TRANSFORM target = card->GetTransform();
    target.SetPosition(SlotPosition(index));
    target.rotation.z = 0.0f;
    return target;
}

// Passes no completion, and Begin replaces the one already set: a completion still waiting on this
// group is lost. The group keeps a plain pointer to this pile, so the pile must stay at its
// address while cards fly to it.
void gcCardPile::BeginLanding() { group_.Begin(nullptr, nullptr, this, &gcCardPile::OnCardLanded); }

void gcCardPile::AddCard(gcCard* card, const ZS_VECTOR3& turnover) {
    if (card == nullptr) return;
    BeginLanding();
    // The target is worked out before the entry is added, while the count still equals the new
    // card's index. The entry gets no origin, so the undo methods here will not send this card
    // back.
    fly_.SetForwardBy(card->GetTransform(), TargetFor(card, entries_.size()), turnover);
    group_.Add(card, fly_);
    entries_.push_back(Entry{card, nullptr});
}

void gcCardPile::FlyCardTo(gcCard* card, gcCardPile* target) {
    if (card == nullptr || target == nullptr) return;
    // The flight settings are this pile's; the slot position and the group are the target's.
    fly_.SetForward(card->GetTransform(), target->TargetFor(card, target->entries_.size()));
    target->group_.Add(card, fly_);
    target->entries_.push_back(Entry{card, this});
}

gcCard* gcCardPile::PopTopTo(gcCardPile* target) {
    if (entries_.empty() || target == nullptr) return nullptr;
    target->BeginLanding();
    gcCard* card = entries_.back().card;
    // The entry leaves this pile before the flight starts, so that two piles never list the card
    // through this method.
    entries_.pop_back();
    FlyCardTo(card, target);
    return card;
}

// The completion is run by a landing, so this pile should hold at least one card: with none, the
// completion is stored but no flight is there to trigger it.
void gcCardPile::SendAllTo(gcCardPile* target, void* completionUser, gcFlyGroup::Completion completion) {
    if (target == nullptr || target == this) return;
    // Cards still flying to the target are no longer waited for; otherwise the completion would be
    // held back until they had landed as well.
    target->group_.ClearInFlight();
    target->group_.Begin(completionUser, completion, target, &gcCardPile::OnCardLanded);
    const ZS_VECTOR2 saved = fly_.GetDelayRange();
    // A copy: the flights are started from it, and no callback runs meanwhile.
    const std::vector<Entry> cards = entries_;
    float delay = 0.0f;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        // Equal ends make the delay exact instead of a range: three cards leave after 0, 0.05 and
        // 0.10 s. The pile's own range is put back after the loop, because later single flights
        // read it.
        fly_.SetDelayRange(delay, delay);
        FlyCardTo(it->card, target);
        delay += kSendStep;
    }
    fly_.SetDelayRange(saved.x, saved.y);
    entries_.clear();
}

void gcCardPile::MoveAllTo(gcCardPile* target) {
    if (target == nullptr || target == this) return;
    while (!entries_.empty()) {
        gcCard* card = entries_.back().card;
        card->SetHomePosition(target->SlotPosition(target->entries_.size()));
        target->entries_.push_back(Entry{card, this});
        // There is no landing to turn the card here, so its side is set directly.
        ApplyFace(target, card);
        entries_.pop_back();
    }
}

bool gcCardPile::MoveCardTo(gcCard* card, gcCardPile* target) {
    // RemoveEntry stands last in the test, so a bad target leaves the card where it is. The card's
    // home position is not changed; it follows the new pile at that pile's next Relayout.
    if (target == nullptr || target == this || !RemoveEntry(card)) return false;
    target->entries_.push_back(Entry{card, this});
    ApplyFace(target, card);
    return true;
}

bool gcCardPile::ReturnCardToOrigin(gcCard* card) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [card](const Entry& e) { return e.card == card; });
    if (card == nullptr || found == entries_.end() || found->origin == nullptr) return false;
    // Read out before the erase, which makes the iterator invalid.
    gcCardPile* origin = found->origin;
    entries_.erase(found);
    origin->BeginLanding();
    FlyCardTo(card, origin);
    return true;
}

void gcCardPile::ReturnCardsToOrigins() {
    std::vector<Entry> kept;
    std::vector<Entry> leaving;
    // Splitting keeps the order inside both lists. The entries are replaced before the first
    // flight starts. If a slot's cards A, B, C went top first, they lie here as C, B, A, and
    // leaving from the top returns them as A, B, C.
    for (const Entry& entry : entries_) (entry.origin != nullptr ? leaving : kept).push_back(entry);
    entries_ = kept;
    // Top card first: each pile gets its cards back in the order they left it.
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) {
        const Entry& entry = *it;
        entry.origin->BeginLanding();
        FlyCardTo(entry.card, entry.origin);
    }
}

// The origin is dropped with the entry; a caller that still needs it must read it first.
bool gcCardPile::RemoveEntry(gcCard* card) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [card](const Entry& e) { return e.card == card; });
    if (card == nullptr || found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

gcCard* gcCardPile::PopEntry() {
    if (entries_.empty()) return nullptr;
    gcCard* card = entries_.back().card;
    entries_.pop_back();
    return card;
}

void gcCardPile::DropEntriesWithoutOrigin() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.origin == nullptr; }),
                   entries_.end());
}

void gcCardPile::ReplaceOrigin(const gcCardPile* pile, gcCardPile* replacement) {
    for (Entry& entry : entries_) {
        // A pile must not be the origin of its own card, or an undo would fly the card from the
        // pile to itself; such an entry is left without an origin.
        if (entry.origin == pile) entry.origin = replacement == this ? nullptr : replacement;
    }
}

void gcCardPile::Draw() {
    size_t first = 0;
    if (IsFace()) {
        const size_t shown = std::min<size_t>(entries_.size(), GetMaxDrawCards());
        // A face pile of 10 cards with a cap of 3 draws indices 7, 8 and 9; a pile that does not
        // show faces draws its whole stack. Drawing goes upwards, so the top card covers the
        // others.
        first = entries_.size() - shown;
    }
    for (size_t i = first; i < entries_.size(); ++i) entries_[i].card->Draw();
}

// With cards present the top card's face layer decides; an empty pile is hit through its back
// sprite's rectangle, edges included, which lets an empty stock still be clicked.
bool gcCardPile::HitTest() const {
    if (!entries_.empty()) return entries_.back().card->GetLayer(gcCard::LAYER_FACE).ContainsCursor();
    if (gMousePosition == nullptr || back_.transform == nullptr) return false;
    const float halfW = back_.GetWidth() / 2.0f;
    const float halfH = back_.GetHeight() / 2.0f;
    // Written as a negated comparison so that a NaN size is rejected along with a negative one.
    if (!(halfW >= 0.0f) || !(halfH >= 0.0f)) return false;
    const ZS_VECTOR3& c = back_.transform->position;
    const float x = static_cast<float>(gMousePosition->x);
    const float y = static_cast<float>(gMousePosition->y);
    return x >= c.x - halfW && x <= c.x + halfW && y >= c.y - halfH && y <= c.y + halfH;
}

// Asks from the bottom card upwards and stops at the first that takes the click, the reverse of
// HitTestCards.
bool gcCardPile::ClickCards(void* pointer) {
    // A copy: a click's rules may move cards off this pile.
    const std::vector<Entry> cards = entries_;
    for (const Entry& entry : cards) {
        if (entry.card->OnClick(pointer)) return true;
    }
    return false;
}

bool gcCardPile::HitTestCards() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->card->HitTest()) return true;
    }
    return false;
}

void gcCardPile::UpdateCards() {
    // A copy: a landing callback may move cards between piles.
    const std::vector<Entry> cards = entries_;
    for (const Entry& entry : cards) entry.card->Update();
}

// Has the plain signature a flight group can store; the user pointer is the receiving pile given
// to Begin.
void gcCardPile::OnCardLanded(void* pile, gcCard* card) { ApplyFace(static_cast<gcCardPile*>(pile), card); }

void gcCardPile::ApplyFace(gcCardPile* pile, gcCard* card) {
    if (pile != nullptr && card != nullptr) card->SetFree(pile->IsFace());
}
