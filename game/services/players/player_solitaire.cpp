/*
 * Keeps a profile's counters, its pack progress for both difficulties and its card-face texture.
 * SetCounter, AddCounter and SubtractCounter all store through StoreCounter into the property
 * list. Pack operations get their list from GetPacks and search it by name, so the selector they
 * pass on decides which difficulty is touched. The faces texture is obtained from the resource
 * manager and handed back before another is loaded and on destruction.
 */
#include "game/services/players/player_solitaire.h"

#include <climits>

#include "engine/core/binary_file.h"
#include "engine/core/resource_manager.h"
#include "engine/platform/render/render.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"

namespace {

// The counters of a new profile, in the order they are set.
const struct {
    const char* key;
    int32_t value;
} kDefaultCounters[] = {
    {"player_back_id", 0},          {"player_faces_id", 0},
    {"player_money", 0},            {"player_money_counter", 0},
    {"player_slots_amount", 2},     {"player_shuffle_amount", 0},
    {"player_shuffle_counter", 0},  {"player_joker_amount", 0},
    {"player_joker_counter", 0},    {"player_strike_counter", 0},
    {"player_strike_counter_max", 0}, {"player_undo_amount", 0},
    {"player_undo_counter", 0},     {"player_undo_bought", 0},
};

// Counter arithmetic saturates: a counter read from a file may hold any
// 32-bit value, and a sum must not wrap into a negative count.
int32_t Saturate(int64_t value) {
    // For example 2147483647 + 1 arrives here as 2147483648 and is answered as 2147483647.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

gPlayer_Solitaire::gPlayer_Solitaire() {
    for (const auto& counter : kDefaultCounters) counters_.SetInt(counter.key, counter.value);
}

// facesTexture_ is left out and starts as null. Each profile releases the texture it holds, so a
// copied pointer would be released twice.
gPlayer_Solitaire::gPlayer_Solitaire(const gPlayer_Solitaire& other)
    : ZCPlayer(other),
      counters_(other.counters_),
      easyPacks_(other.easyPacks_),
      hardPacks_(other.hardPacks_),
      difficulty_(other.difficulty_) {}

// facesTexture_ is not assigned either: this profile goes on holding its own texture until
// LoadFacesTexture or ReleaseFacesTexture is called.
gPlayer_Solitaire& gPlayer_Solitaire::operator=(const gPlayer_Solitaire& other) {
    if (this == &other) return *this;
    ZCPlayer::operator=(other);
    counters_ = other.counters_;  // keeps this profile's own callback
    easyPacks_ = other.easyPacks_;
    hardPacks_ = other.hardPacks_;
    difficulty_ = other.difficulty_;
    return *this;
}

gPlayer_Solitaire::~gPlayer_Solitaire() { ReleaseFacesTexture(); }

void gPlayer_Solitaire::StoreCounter(const char* key, int32_t value) { counters_.SetInt(key, value); }

void gPlayer_Solitaire::SetCounter(const char* key, int32_t value) { StoreCounter(key, value); }

void gPlayer_Solitaire::AddCounter(const char* key, int32_t n) {
    // The inner call has another key, so it goes only one level deep. A listener hears of
    // "player_money_counter" while "player_money" still has its old value.
    if (std::string(key) == "player_money") AddCounter("player_money_counter", n);
    StoreCounter(key, Saturate(static_cast<int64_t>(counters_.GetInt(key)) + n));
}

void gPlayer_Solitaire::SubtractCounter(const char* key, int32_t n) {
    const int32_t value = counters_.GetInt(key);
    // 5 minus 8 stores 0. Saturate matters when n is negative: 2147483647 minus -1 would not fit
    // in 32 bits.
    StoreCounter(key, value < n ? 0 : Saturate(static_cast<int64_t>(value) - n));
}

void gPlayer_Solitaire::SetCounterListener(void* userValue, CounterCallback callback) {
    counters_.SetChangeCallback(userValue, callback);
}

std::vector<gPackProgress>& gPlayer_Solitaire::GetPacks(int32_t selector) {
    if (selector == PACKS_EASY) return easyPacks_;
    if (selector == PACKS_HARD) return hardPacks_;
    // Decided at each call, so SetDifficulty switches the current list at once. Any difficulty
    // other than 0 means the hard list.
    return difficulty_ != 0 ? hardPacks_ : easyPacks_;
}

const std::vector<gPackProgress>& gPlayer_Solitaire::GetPacks(int32_t selector) const {
    // The non-const version only picks a list and changes nothing, and the result is const again,
    // so sharing it avoids a second copy of the selection.
    return const_cast<gPlayer_Solitaire*>(this)->GetPacks(selector);
}

gPackProgress* gPlayer_Solitaire::FindPackProgress(const std::string& packName, int32_t selector) {
    for (gPackProgress& pack : GetPacks(selector))
        if (pack.GetName() == packName) return &pack;
    return nullptr;
}

const gPackProgress* gPlayer_Solitaire::FindPackProgress(const std::string& packName, int32_t selector) const {
    return const_cast<gPlayer_Solitaire*>(this)->FindPackProgress(packName, selector);
}

gLevelInfo* gPlayer_Solitaire::GetLevelInfo(const std::string& packName, int32_t levelIndex, int32_t selector) {
    gPackProgress* pack = FindPackProgress(packName, selector);
    return pack != nullptr ? pack->GetLevel(levelIndex) : nullptr;
}

void gPlayer_Solitaire::OpenPack(const std::string& packName, int32_t selector) {
    if (FindPackProgress(packName, selector) != nullptr) return;
    gPackProgress pack(packName);
    pack.AddOpenLevel();
    // Growing the vector can move its elements, so a pointer obtained earlier from
    // FindPackProgress for this list must not be used after this call.
    GetPacks(selector).push_back(pack);
}

void gPlayer_Solitaire::AddOpenLevel(const std::string& packName, int32_t selector) {
    gPackProgress* pack = FindPackProgress(packName, selector);
    if (pack != nullptr) pack->AddOpenLevel();
}

void gPlayer_Solitaire::SetLastLevel(const std::string& packName, int32_t value) {
    gPackProgress* pack = FindPackProgress(packName, PACKS_HARD);
    if (pack != nullptr) pack->SetLastLevel(value);
}

bool gPlayer_Solitaire::IsHardModeUnlocked() const {
    // The size test must come first, because element 1 exists only from two packs on. The position
    // in the list counts here, not the pack's name.
    return easyPacks_.size() >= 2 && easyPacks_[1].HasOpenLevel();
}

int32_t gPlayer_Solitaire::CountCompletedPacks(int32_t selector) const {
    const gLevelManager* catalogue = gcApp::Instance().GetLevelManager();
    if (catalogue == nullptr) return 0;
    int32_t count = 0;
    for (const gPackProgress& pack : GetPacks(selector)) {
        const gPackInfo* info = catalogue->FindPack(pack.GetName());
        // A pack the catalogue does not know is skipped. The match must be exact, so a score above
        // the total does not count as completed.
        if (info != nullptr && pack.GetScore() == info->GetSpecialCardTotal()) ++count;
    }
    return count;
}

int32_t gPlayer_Solitaire::CountPacksWithScore(int32_t minimum, int32_t selector) const {
    int32_t count = 0;
    for (const gPackProgress& pack : GetPacks(selector))
        if (pack.GetScore() >= minimum) ++count;
    return count;
}

static int32_t TotalScore(const std::vector<gPackProgress>& packs) {
    // Summed in 64 bits and clamped once at the end: a total of 4000000000 is answered as
    // 2147483647.
    int64_t total = 0;
    for (const gPackProgress& pack : packs) total += pack.GetScore();
    return Saturate(total);
}

int32_t gPlayer_Solitaire::GetTotalScoreEasy() const { return TotalScore(easyPacks_); }

int32_t gPlayer_Solitaire::GetTotalScoreHard() const { return TotalScore(hardPacks_); }

void gPlayer_Solitaire::LoadFacesTexture() {
    // The old texture goes back before the pointer is overwritten; otherwise it could no longer be
    // released. If the resource manager is null, the profile is left with the default texture.
    ReleaseFacesTexture();
    if (gResourceManager == nullptr) return;
    const std::string file = gcApp::Instance().GetCardFaceFile(counters_.GetInt("player_faces_id"));
    ZCTexture* texture = gResourceManager->GetTexture(file.c_str());
    const ZCTexture* fallback = gRender != nullptr ? gRender->GetDefaultTexture() : nullptr;
    // When the manager answers with the renderer's default texture, null is stored instead.
    // ReleaseFacesTexture then never hands that shared texture back, and GetFacesTexture still
    // answers it.
    facesTexture_ = texture == fallback ? nullptr : texture;
}

ZCTexture* gPlayer_Solitaire::GetFacesTexture() const {
    if (facesTexture_ != nullptr) return facesTexture_;
    return gRender != nullptr ? gRender->GetDefaultTexture() : nullptr;
}

void gPlayer_Solitaire::ReleaseFacesTexture() {
    if (facesTexture_ != nullptr && gResourceManager != nullptr) gResourceManager->ReleaseTexture(facesTexture_);
    // Cleared even when there is no resource manager, so a repeated call, such as the one from the
    // destructor, does nothing.
    facesTexture_ = nullptr;
}
