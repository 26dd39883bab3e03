#pragma once

#include <string>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/graphics/sprite.h"
#include "game/gameplay/flight/fly_property.h"
#include "game/gameplay/piles/fly_group.h"

class gcCard;

namespace pugi {
class xml_node;
}

// One place on the table where cards lie in a stack: the stock, a slot, the
// abyss. Its settings are entries of its own property map ("position",
// "shift_one", "shift_first", "max_draw_cards", "back_sprite", "debug_name",
// "is_face"). It knows where its cards go, whether they show their face at
// rest, how they fly when they leave, and for every card the pile it came
// from, so that an undo can send it back. It never owns cards.
//
// Copyable: a copy has the same settings, flight, group state, back sprite
// and entries. Built and loaded on the loading thread; everything else on
// the main thread.
class gcCardPile : public ZCPropertyMap {
public:
    struct Entry {
        gcCard* card = nullptr;
        gcCardPile* origin = nullptr;
    };

    explicit gcCardPile(const std::string& name = std::string());

    // "fly_property" through gFlyProperty::Read (always: a missing child
    // gives flights of no time), "params" through LoadXml; then the back
    // sprite is made anew from "back_sprite" (its texture loads later).
    void Load(const pugi::xml_node& element);

    // "position" + "shift_first" + "shift_one" x min(index, "max_draw_cards").
    ZS_VECTOR2 SlotPosition(size_t index) const;
    // "position" := point, then the back sprite and every card are placed.
    void SetPosition(const ZS_VECTOR2& point);
    void Relayout();

    gcCard* GetTopCard() const;
    size_t GetCount() const { return entries_.size(); }
    void Clear() { entries_.clear(); }
    bool Holds(const gcCard* card) const;
    ZS_TRANSFORM* GetBackTransform() { return back_.transform; }
    void LoadTexture() { back_.LoadTexture(); }
    void ReleaseTexture() { back_.ReleaseTexture(); }

    // Without flight: home at the next slot position, angle 0, no origin.
    void PlaceCard(gcCard* card);
    // A board card flies onto this pile, turning by the given half turns.
    void AddCard(gcCard* card, const ZS_VECTOR3& turnover);
    // The card flies from here to the target, which records this pile as its
    // origin. The caller removes the entry here and begins the target's group.
    void FlyCardTo(gcCard* card, gcCardPile* target);
    // The top card flies to the target; null when empty.
    gcCard* PopTopTo(gcCardPile* target);
    // Every card flies to the target, top card first, 0.05 s apart.
    void SendAllTo(gcCardPile* target, void* completionUser, gcFlyGroup::Completion completion);
    // Every card moves to the target at once, top card first.
    void MoveAllTo(gcCardPile* target);
    // One card moves to the target without flight; false when not held.
    bool MoveCardTo(gcCard* card, gcCardPile* target);

    // The card flies back to the pile it came from; false when not held here
    // or held without an origin.
    bool ReturnCardToOrigin(gcCard* card);
    // Every card with an origin flies back, top card first, so that each
    // origin gets its cards back in their old order; the others stay.
    void ReturnCardsToOrigins();
    bool RemoveEntry(gcCard* card);
    gcCard* PopEntry();
    void DropEntriesWithoutOrigin();
    // Entries whose origin is the pile get the replacement (null: none).
    void ReplaceOrigin(const gcCardPile* pile, gcCardPile* replacement);

    void Draw();
    void DrawBack() { back_.Draw(); }
    bool HitTest() const;
    bool ClickCards(void* pointer);
    bool HitTestCards();
    void UpdateCards();

    // The landing callback of every pile flight: the card's free flag (and so
    // its shown side) follows the pile's "is_face".
    static void OnCardLanded(void* pile, gcCard* card);
    static void ApplyFace(gcCardPile* pile, gcCard* card);

    bool IsFace() const { return Get("is_face").GetBool(); }
    std::string GetName() const { return Get("debug_name").GetString(); }
    uint32_t GetMaxDrawCards() const { return Get("max_draw_cards").GetUInt(); }
    const std::vector<Entry>& GetEntries() const { return entries_; }
    gFlyProperty& GetFlyProperty() { return fly_; }
    gcFlyGroup& GetFlyGroup() { return group_; }
    const gcFlyGroup& GetFlyGroup() const { return group_; }
    ZOR::G_SPRITE& GetBack() { return back_; }
    const ZOR::G_SPRITE& GetBack() const { return back_; }
    // True while a card flies onto this pile.
    bool IsReceiving() const { return group_.IsFlying(); }

private:
    ZS_TRANSFORM TargetFor(const gcCard* card, size_t index) const;
    void BeginLanding();

    gFlyProperty fly_;
    gcFlyGroup group_;
    ZOR::G_SPRITE back_;
    std::vector<Entry> entries_;
};
