#include "game/gameplay/cards/card.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <pugixml.hpp>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/tween_swing.h"
#include "engine/gui/bots/tween_transform.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/cards/deck.h"
#include "game/gameplay/flight/fly_property.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// Shown for a card that has no value yet: a cell the sheet leaves clear.
constexpr int kEmptyValueCell = 69;

}  // namespace

// One queued flight: the transform tween, made when the flight reaches the
// front of the card's queue, so that its start callback comes after the
// landing of the flight before it.
class gcCard::Flight : public ZOR::ZC_BASE {
public:
    Flight(gcCard* card, const gFlyProperty& description)
        : card_(card),
          start_(description.GetStart()),
          target_(description.GetTarget()),
          time_(description.GetTime()),
          delay_(description.RandomDelay()) {
        card_->liveFlights_.push_back(this);
    }
    ~Flight() override {
        auto& live = card_->liveFlights_;
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }

    // A cancelled flight touches nothing more and ends at its next tick.
    void Cancel() { cancelled_ = true; }
    bool IsCancelled() const { return cancelled_; }

    // Puts the card at the start and makes the tween; with no delay the
    // tween starts, and reports its start, at once.
    void Begin() {
        card_->transform_.position = start_.position;
        card_->transform_.rotation = start_.rotation;
        target_.parent = nullptr;
        tween_ = std::make_unique<ZOR::ZC_BOT_TRANSFORM>(&card_->transform_, target_, time_, delay_);
        tween_->SetFinishCallback(card_->landingDelegate_);
        tween_->SetStartCallback(card_->startDelegate_);
    }

    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override {
        if (message == ZOR::MSG_TICK) {
            if (cancelled_) return ZOR::RESULT_FINISHED;
            if (!tween_) Begin();
            return tween_->Handle(message, a, b, c, data);
        }
        if (message == ZOR::MSG_STOP && tween_ && !cancelled_) return tween_->Handle(message, a, b, c, data);
        return 0;
    }

private:
    gcCard* card_;
    ZS_TRANSFORM start_;
    ZS_TRANSFORM target_;
    float time_;
    float delay_;
    bool cancelled_ = false;
    std::unique_ptr<ZOR::ZC_BOT_TRANSFORM> tween_;
};

gcCard::ShakeSettings& gcCard::Shaking() {
    static ShakeSettings settings;
    return settings;
}

gcCard::gcCard(gcCardSheet* sheet, gcDeck* deck) : sheet_(sheet), deck_(deck) {
    loaded_.Clear();
    info_.Clear();
    // The layers share the card's transform from the start, with or without
    // a sheet texture, so that hit tests work at once.
    for (ZCMeshQuad& layer : layers_) layer.transform = &transform_;
    RefreshLayers();
    startDelegate_.function = &gcCard::OnFlightStarted;
    startDelegate_.userValue = reinterpret_cast<intptr_t>(this);
    landingDelegate_.function = &gcCard::OnFlightLanded;
    landingDelegate_.userValue = reinterpret_cast<intptr_t>(this);
}

gcCard::~gcCard() {
    // Object lists do not delete their objects on destruction.
    bots_.Clear();
    flights_.Clear();
}

bool gcCard::Load(const pugi::xml_node& element) {
    gCardInfo parsed;
    if (!parsed.Parse(element)) return false;
    Apply(parsed);
    return true;
}

bool gcCard::SetInfo(const gCardInfo& info) {
    Apply(info);
    return true;
}

void gcCard::Apply(const gCardInfo& info) {
    loaded_ = info;
    info_ = info;
    RefreshLayers();
    transform_.SetPosition(info_.position);
    transform_.rotation.z = info_.angle;
}

void gcCard::SetValue(int v) {
    info_.value = loaded_.value != -1 ? loaded_.value : v;
    RefreshValue();
}

void gcCard::MakeJoker() {
    info_.joker = true;
    jokerRefunded_ = false;
    RefreshValue();
}

void gcCard::ClearJoker() {
    info_.joker = false;
    RefreshValue();
}

void gcCard::MarkBonus() {
    loaded_.bonus = true;
    info_.bonus = true;
}

void gcCard::MarkRemoved() {
    info_.removed = true;
    info_.selected = false;
    info_.touched = false;
    info_.joker = false;
    if (deck_ != nullptr) deck_->OnCardRemoved(this);
}

void gcCard::Reset() {
    info_.zLayer = loaded_.zLayer;
    info_.under = loaded_.under;
    info_.over = loaded_.over;
    info_.removed = false;
    info_.selected = false;
    info_.touched = false;
    info_.joker = false;
    RefreshValue();
}

void gcCard::ZeroFlipWhenFree() {
    if (info_.free) {
        transform_.rotation.x = 0.0f;
        transform_.rotation.y = 0.0f;
    } else {
        // A covered card takes no click until a hit test finds its face
        // again: a click can come without a move event.
        info_.touched = false;
    }
}

void gcCard::AddCoverId(int id) {
    info_.over.push_back(id);
    RefreshFree();
}

void gcCard::RemoveCoverId(int id) {
    const auto found = std::find(info_.over.begin(), info_.over.end(), id);
    if (found != info_.over.end()) info_.over.erase(found);
    RefreshFree();
}

void gcCard::SetFree(bool free) {
    info_.free = free;
    ZeroFlipWhenFree();
}

void gcCard::RefreshFree() {
    info_.free = info_.over.empty();
    ZeroFlipWhenFree();
}

void gcCard::SetAngle(float angle) {
    info_.angle = angle;
    transform_.rotation.z = angle;
}

void gcCard::SetHomePosition(const ZS_VECTOR2& position) {
    transform_.SetPosition(position);
    info_.position = position;
}

void gcCard::Offset(const ZS_VECTOR3& delta) {
    loaded_.position += ZS_VECTOR2(delta.x, delta.y);
    transform_.position.x += delta.x;
    transform_.position.y += delta.y;
    transform_.position.z += delta.z;
}

ZS_TRANSFORM gcCard::GetHomeTransform() const {
    ZS_TRANSFORM home = transform_;
    home.SetPosition(loaded_.position);
    home.rotation.z = loaded_.angle;
    return home;
}

void gcCard::RefreshLayers() {
    if (sheet_ == nullptr) return;
    sheet_->SetFaceBackground(layers_[LAYER_FACE], &transform_);
    sheet_->SetBack(layers_[LAYER_BACK], &transform_);
    sheet_->SetSpecialBackMark(layers_[LAYER_SPECIAL_BACK], &transform_);
    RefreshValue();
    sheet_->SetSpecialFace(layers_[LAYER_SPECIAL_FACE], &transform_);
    sheet_->SetBonusMark(layers_[LAYER_BONUS], &transform_);
    sheet_->SetHighlight(layers_[LAYER_HIGHLIGHT], &transform_);
}

void gcCard::RefreshBack() {
    if (sheet_ != nullptr) sheet_->SetBack(layers_[LAYER_BACK], &transform_);
}

void gcCard::RefreshValue() {
    if (sheet_ == nullptr) return;
    if (info_.joker) {
        sheet_->SetJoker(layers_[LAYER_VALUE], &transform_);
        return;
    }
    const int cell = info_.value >= 0 && info_.value <= 51 ? info_.value : kEmptyValueCell;
    sheet_->SetValue(layers_[LAYER_VALUE], cell, &transform_);
}

void gcCard::FlyTo(const gFlyProperty& flight, CallbackEntry onStart, CallbackEntry onLanding) {
    startQueue_.push_back(onStart);
    landingQueue_.push_back(onLanding);
    const bool first = flights_.Count() == 0;
    auto* step = new Flight(this, flight);
    flights_.Push(step);
    if (!first) return;
    // The only flight begins now (and, without a delay, starts flying now).
    // A start callback that stops the flights only cancels them while Begin
    // runs; they are deleted after it.
    tickingFlights_ = true;
    step->Begin();
    tickingFlights_ = false;
    if (step->IsCancelled()) flights_.Clear();
}

void gcCard::StopFlight() {
    startQueue_.clear();
    landingQueue_.clear();
    info_.flying = false;
    if (tickingFlights_) {
        // Inside a flight's tick or callback: deleting the running flight
        // would pull it from under its own call. The flights queued so far
        // end at their next tick instead; flights queued later still run.
        for (Flight* flight : liveFlights_) flight->Cancel();
    } else {
        flights_.Clear();
    }
}

int gcCard::OnFlightStarted(intptr_t user) {
    gcCard* card = reinterpret_cast<gcCard*>(user);
    card->info_.flying = true;
    if (card->startQueue_.empty()) return 0;
    // Taken off before the call: the callback may queue or stop flights.
    const CallbackEntry entry = card->startQueue_.front();
    card->startQueue_.pop_front();
    if (entry.function != nullptr) entry.function(entry.user, card);
    return 0;
}

int gcCard::OnFlightLanded(intptr_t user) {
    gcCard* card = reinterpret_cast<gcCard*>(user);
    card->info_.flying = false;
    if (card->landingQueue_.empty()) return 0;
    const CallbackEntry entry = card->landingQueue_.front();
    card->landingQueue_.pop_front();
    if (entry.function != nullptr) entry.function(entry.user, card);
    return 0;
}

void gcCard::Shake() {
    const ShakeSettings& settings = Shaking();
    if (!(settings.speed > 0.0f)) return;
    // Earlier shakes jump to their end (the position they started from).
    bots_.Send(ZOR::MSG_STOP, 0.0f, 0.0f, 0.0f, 0);
    ZS_VECTOR2 shift(settings.shift, 0.0f);
    shift.Rotate(transform_.rotation.z);
    bots_.Add(new ZOR::ZC_BOT_SWING(&transform_.position.x, shift.x, shift.x / settings.speed, settings.damping));
    bots_.Add(new ZOR::ZC_BOT_SWING(&transform_.position.y, shift.y, shift.y / settings.speed, settings.damping));
}

bool gcCard::DrawOrderLess(const gcCard* a, const gcCard* b) {
    if (a->info_.flying != b->info_.flying) return !a->info_.flying;
    return a->info_.zLayer < b->info_.zLayer;
}

void gcCard::SortForDrawing(std::vector<gcCard*>& cards) {
    std::stable_sort(cards.begin(), cards.end(), &gcCard::DrawOrderLess);
}

bool gcCard::IsFaceShown() const {
    const bool unturned = std::cos(transform_.rotation.y) > 0.0f && std::cos(transform_.rotation.x) > 0.0f;
    return info_.free ? unturned : !unturned;
}

void gcCard::Draw() {
    if (!IsFaceShown()) {
        layers_[LAYER_BACK].DrawWorld();
        if (info_.isSpecial) layers_[LAYER_SPECIAL_BACK].DrawWorld();
        return;
    }
    // A face seen from behind would be drawn mirrored: it is drawn half a
    // turn further round instead. Only the drawing uses the turned angles,
    // so the side shown stays the same from frame to frame.
    const ZS_VECTOR3 rotation = transform_.rotation;
    if (std::cos(rotation.y) < 0.0f) transform_.rotation.y += kPi;
    if (std::cos(rotation.x) < 0.0f) transform_.rotation.x += kPi;
    if (info_.selected || info_.touched) layers_[LAYER_HIGHLIGHT].DrawWorld();
    layers_[info_.isSpecial ? LAYER_SPECIAL_FACE : LAYER_FACE].DrawWorld();
    layers_[LAYER_VALUE].DrawWorld();
    if (info_.bonus) layers_[LAYER_BONUS].DrawWorld();
    transform_.rotation = rotation;
}

bool gcCard::OnClick(void*) {
    if (info_.flying || !info_.touched) return false;
    if (info_.selected) return true;
    return deck_ != nullptr && deck_->OnCardClick(this);
}

bool gcCard::HitTest() {
    if (info_.flying || !IsFaceShown()) {
        info_.touched = false;
        return false;
    }
    info_.touched = layers_[LAYER_FACE].ContainsCursor();
    return info_.touched;
}

int gcCard::Update() {
    tickingFlights_ = true;
    flights_.Tick();
    tickingFlights_ = false;
    bots_.Update();
    return 1;
}
