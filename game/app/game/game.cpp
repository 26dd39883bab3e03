/*
 * Runs the game's frame and routes what reaches it: pointer events go through the layers until one
 * takes them, and command texts go to the level or the coin shop. The window manager is cached at
 * construction, while the other services are fetched from the application at each use; a missing
 * one is skipped, so the object also works with only part of them present. A purchase runs from
 * the command text through the item lookup and the price check to the profile's counters and the
 * save.
 */
#include "game/app/game/game.h"

#include <deque>
#include <vector>

#include "engine/core/listener_list.h"
#include "engine/core/string_utils.h"
#include "engine/graphics/effect_library.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/sound/sound_library.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/services/app/game_app.h"
#include "game/services/shop/store_item.h"
#include "game/services/tutorial/tutorial.h"

std::atomic<bool> gcGame::titleInterstitialPending_{true};
gcGameHooks gcGame::programHooks_;

namespace {

// A text shorter than the prefix simply compares unequal, so no length check is needed beforehand.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

gcGameInterface* gcGame::Create() {
    return new gcGame();
}

// The hooks are copied, so a later SetProgramHooks does not reach a game object that already
// exists.
gcGame::gcGame()
    : cardSheet_(std::make_unique<gcCardSheet>()), hooks_(programHooks_), mainThread_(std::this_thread::get_id()) {
    gcApp& app = gcApp::Instance();
    windows_ = app.GetWindows();
    fonts_ = app.GetFonts();
    strings_ = app.GetStrings();
    if (gListenerList* hub = app.GetListeners()) hub->AddListener(this);
}

gcGame::~gcGame() {
    // The level first: it holds the card sheet.
    gameplay_.reset();
    cardSheet_.reset();
    DestroyStoreItems(shopItems_);
}

gcGameplay* gcGame::GetGameplay() const {
    return gameplay_ != nullptr ? gameplay_->GetGameplay() : nullptr;
}

// The controller held before, if there is one, is destroyed here, so pointers got from GetGameplay
// or GetLevelControl must not be kept across this call.
void gcGame::SetLevelControl(std::unique_ptr<gcLevelControl> control) {
    gameplay_ = std::move(control);
}

// --- frame and input ---------------------------------------------------------

int gcGame::Update() {
    // Reactions left waiting by another thread run first, so the level and the windows update
    // after them within the same frame.
    ApplyDeferredOptions();
    if (gameplay_ != nullptr) gameplay_->Update();
    if (windows_ != nullptr) windows_->Update();
    // After the level and the windows, so that events they queued in this frame go out in it too.
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Flush();
    if (ZCEffectLibrary* effects = gcApp::Instance().GetEffects()) effects->Update();
    return 1;
}

void gcGame::Render() {
    if (gameplay_ != nullptr) gameplay_->Draw();
    if (windows_ != nullptr) windows_->Draw();
    if (ZCTutorial* tutorial = gcApp::Instance().GetTutorial()) tutorial->Draw();
    if (ZCEffectLibrary* effects = gcApp::Instance().GetEffects()) effects->Draw();
    cursor_.Draw();
}

// Asks in the reverse of the drawing order, so what is drawn over the level gets the press before
// it. The level comes last and its answer does not matter: the result is 1 either way.
int gcGame::OnPointerDown(int key) {
    ZCTutorial* tutorial = gcApp::Instance().GetTutorial();
    if (tutorial != nullptr && tutorial->OnPointerDown()) return 1;
    if (windows_ != nullptr && windows_->OnPointerDown(key)) return 1;
    if (gameplay_ != nullptr) gameplay_->OnPointerDown(key);
    return 1;
}

int gcGame::OnPointerUp(int key) {
    ZCTutorial* tutorial = gcApp::Instance().GetTutorial();
    if (tutorial != nullptr && tutorial->OnPointerUp()) return 1;
    if (windows_ != nullptr && windows_->OnPointerUp(key)) return 1;
    if (gameplay_ != nullptr) gameplay_->OnPointerUp(key);
    return 1;
}

int gcGame::OnPointerMove() {
    ZCTutorial* tutorial = gcApp::Instance().GetTutorial();
    if (tutorial != nullptr && tutorial->OnPointerMove()) return 1;
    if (windows_ != nullptr && windows_->OnPointerMove()) return 1;
    if (gameplay_ != nullptr) gameplay_->OnPointerMove();
    return 1;
}

// --- commands and the coin shop ----------------------------------------------

void gcGame::OnCommand(const char* command) {
    if (command == nullptr) return;
    const std::string text = command;
    // The level gets the whole text, prefix included.
    if (StartsWith(text, "level_")) {
        if (gameplay_ != nullptr) gameplay_->OnLevelAction(text);
        return;
    }
    if (StartsWith(text, "buy")) BuyShopItem(text);
}

void gcGame::BuyShopItem(const std::string& text) {
    const std::deque<std::string> parts = SplitString(text, ' ', true);
    if (parts.size() < 2) return;
    const std::string& word = parts[0];
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr) return;
    // Also null when the profile has reached the item's limit; the command then ends without a
    // window and without a charge.
    ZCStoreItem* item = FindShopItem(parts[1]);
    if (item == nullptr) return;

    const int32_t price = item->GetPrice();
    // Having exactly the price is enough: at a price of 100, 100 coins buy and 99 do not. Of the
    // command words only "buy_force" and "buy_fail" open a window on a shortage; the others end
    // silently.
    if (player->GetCounter("player_money") < price) {
        if (windows_ != nullptr) {
            if (word == "buy_force")
                windows_->Show("shop_money", false);
            else if (word == "buy_fail")
                windows_->Show("money_not_enough", false);
        }
        return;
    }
    // The item's own name: the counter it raises.
    const std::string name = item->GetName();
    // Undos bought are also counted apart from the amount held.
    if (name == "player_undo_amount") player->AddCounter("player_undo_bought", 1);
    player->AddCounter(name.c_str(), 1);
    player->SubtractCounter("player_money", price);
    if (word == "buy_thanks" && windows_ != nullptr) windows_->QueueWindow("purchase_success", false);
    // Last, once the item is credited and the price taken, so that the save comes after both
    // changes.
    Save();
}

ZCStoreItem* gcGame::FindShopItem(const std::string& name) {
    const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    if (player == nullptr) return nullptr;
    // Only names starting with "player_" are looked up as profile counters; for others the owned
    // count is 0, whatever was bought before.
    const int32_t owned = StartsWith(name, "player_") ? player->GetCounter(name.c_str()) : 0;
    return FindStoreItem(shopItems_, name, owned);
}

const ZCPropertyValue* gcGame::ResolveStoreLink(const char* link) {
    if (link == nullptr) return nullptr;
    std::deque<std::string> parts = SplitString(link, '.', true);
    // The link needs "store" and at least two more parts: "store.a.b" goes on as "a" and "b",
    // while "store.a" is refused.
    if (parts.size() < 3 || parts[0] != "store") return nullptr;
    const std::vector<std::string> rest(parts.begin() + 1, parts.end());
    return GetStoreItemProperty(shopItems_, rest);
}

// --- sound ---------------------------------------------------------------------

int gcGame::PlaySound(const char* name) {
    ZCSoundLibrary* sounds = gcApp::Instance().GetSounds();
    // 0 means that nothing was asked of the library, whose own answers are 1 and -1.
    if (sounds == nullptr || name == nullptr) return 0;
    return sounds->PlaySound("sounds", name);
}

void gcGame::PlayMusic() {
    // The playlist is checked every 2.5 seconds, so a pause of up to about that long can follow a
    // finished track.
    if (ZCSoundLibrary* sounds = gcApp::Instance().GetSounds()) sounds->PlayGroup("music", 2.5f);
}
