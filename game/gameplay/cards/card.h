#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/object_list.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/gui/bots/action_queue.h"
#include "game/gameplay/cards/card_info.h"

class gcCardSheet;
class gcDeck;
class gFlyProperty;

namespace pugi {
class xml_node;
}

// One playing card on the board or in a pile: its description as loaded and
// as it is now, one transform shared by seven layers cut from the card
// sheet, the tweens that fly and shake it, and the callbacks its flights
// report to. It decides which side is shown, whether the pointer touches it
// and whether it takes a click; the rules behind a click are its deck's.
class gcCard {
public:
    // A flight callback: called with its user pointer and the card.
    using Callback = void (*)(void* user, gcCard* card);
    struct CallbackEntry {
        void* user = nullptr;
        Callback function = nullptr;
    };

    // The layers, in the order the sheet's cells are given to them.
    enum Layer : int {
        LAYER_FACE = 0,
        LAYER_BACK = 1,
        LAYER_SPECIAL_BACK = 2,
        LAYER_VALUE = 3,
        LAYER_SPECIAL_FACE = 4,
        LAYER_BONUS = 5,
        LAYER_HIGHLIGHT = 6,
        LAYER_COUNT = 7,
    };

    // The missed-match shake, shared by all cards ("gameprocess" /
    // "shake_card": "shift", "speed", "damping").
    struct ShakeSettings {
        float shift = 3.0f;
        float speed = 100.0f;
        float damping = 100.0f;
    };
    static ShakeSettings& Shaking();

    // Neither sheet nor deck is owned. Both descriptions start cleared and
    // every layer is on the card's transform from the start.
    gcCard(gcCardSheet* sheet, gcDeck* deck);
    virtual ~gcCard();
    gcCard(const gcCard&) = delete;
    gcCard& operator=(const gcCard&) = delete;

    // Reads a "card" element into both descriptions, refreshes the layers and
    // puts the transform at the position, turned by the angle.
    bool Load(const pugi::xml_node& element);
    // The same from a ready description.
    bool SetInfo(const gCardInfo& info);

    // The value becomes the assigned value when the card has one, else v.
    void SetValue(int v);
    // Makes the card a joker and clears the refund mark.
    void MakeJoker();
    void ClearJoker();
    // Set when a shuffle reverted the joker and gave it back to the player,
    // so that undoing the joker's use does not give it back a second time.
    void MarkJokerRefunded() { jokerRefunded_ = true; }
    bool IsJokerRefunded() const { return jokerRefunded_; }
    void MarkBonus();
    // Removed; selected, touched and joker off; then the deck hears of it.
    void MarkRemoved();
    // zLayer and both lists back to the loaded ones; removed, selected,
    // touched and joker off. free is left alone.
    void Reset();

    void AddCoverId(int id);
    void RemoveCoverId(int id);
    void SetFree(bool free);
    void RefreshFree();

    void SetZLayer(int z) { info_.zLayer = z; }
    void SetAngle(float angle);
    void SetHomePosition(const ZS_VECTOR2& position);
    void Offset(const ZS_VECTOR3& delta);
    ZS_TRANSFORM GetHomeTransform() const;

    void RefreshLayers();
    void RefreshBack();

    // Queues a flight: the callbacks wait in their queues, and the flight
    // puts the card at the description's start and tweens it to the target
    // once the flights before it have landed.
    void FlyTo(const gFlyProperty& flight, CallbackEntry onStart, CallbackEntry onLanding);
    // Empties both callback queues and the flights; the card stops flying.
    void StopFlight();
    // The missed-match hint: two swings, after stopping the earlier ones.
    void Shake();

    // Cards at rest before flying ones, then by zLayer; sort with a stable sort.
    static bool DrawOrderLess(const gcCard* a, const gcCard* b);
    static void SortForDrawing(std::vector<gcCard*>& cards);

    virtual void Draw();
    virtual bool OnClick(void* pointer);
    virtual bool HitTest();
    virtual int Update();

    // The face is shown when the card is free and unturned, or covered and
    // turned half over about either axis.
    bool IsFaceShown() const;

    const gCardInfo& GetInfo() const { return info_; }
    const gCardInfo& GetLoadedInfo() const { return loaded_; }
    int GetId() const { return info_.id; }
    int GetValue() const { return info_.value; }
    bool IsJoker() const { return info_.joker; }
    bool IsSelected() const { return info_.selected; }
    bool IsTouched() const { return info_.touched; }
    bool IsFlying() const { return info_.flying; }
    bool IsRemoved() const { return info_.removed; }
    bool IsFree() const { return info_.free; }
    bool IsSpecial() const { return info_.isSpecial; }
    bool IsBonus() const { return info_.bonus; }
    void SetSelected(bool selected) { info_.selected = selected; }
    void SetRemoved(bool removed) { info_.removed = removed; }

    ZS_TRANSFORM& GetTransform() { return transform_; }
    const ZS_TRANSFORM& GetTransform() const { return transform_; }
    const ZCMeshQuad& GetLayer(int layer) const { return layers_[static_cast<size_t>(layer)]; }
    gcDeck* GetDeck() const { return deck_; }
    size_t GetFlightCount() const { return flights_.Count(); }
    size_t GetBotCount() const { return bots_.Count(); }

private:
    class Flight;
    friend class Flight;

    void Apply(const gCardInfo& info);
    void RefreshValue();
    void ZeroFlipWhenFree();
    static int OnFlightStarted(intptr_t card);
    static int OnFlightLanded(intptr_t card);

    gCardInfo loaded_;
    gCardInfo info_;
    ZS_TRANSFORM transform_;
    gcCardSheet* sheet_ = nullptr;
    gcDeck* deck_ = nullptr;
    ZCObjectList bots_;
    ZCActionQueue flights_;
    std::deque<CallbackEntry> startQueue_;
    std::deque<CallbackEntry> landingQueue_;
    std::array<ZCMeshQuad, LAYER_COUNT> layers_;
    ZCDelegate startDelegate_;
    ZCDelegate landingDelegate_;
    // While the flights are ticked (or one begins) a stop cancels them
    // rather than deleting them, so that no flight is deleted while it runs.
    bool tickingFlights_ = false;
    bool jokerRefunded_ = false;
    std::vector<Flight*> liveFlights_;
};
