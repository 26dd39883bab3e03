/*
 * Adapts the game object to the two interfaces that the start-up and the data loading work with.
 * Nearly every call goes straight to the game; the exceptions create the tutorial's trigger object
 * and the level controller, or prepare that controller when there is one.
 */
#include "game/app/startup/game_startup.h"

#include "game/app/game/game.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/tutorial/tutorial_object.h"

gcGameStartup::gcGameStartup(gcGame& game) : game_(game) {}

// Defined here, where gcTutorialObject is a complete type, because the unique_ptr member needs
// that to delete it.
gcGameStartup::~gcGameStartup() = default;

// The leading :: reaches the free function of the same name, which the member would otherwise
// hide. This object goes along as the target to fill.
bool gcGameStartup::LoadGameData(gcLoadTrace& trace) { return ::LoadGameData(*this, trace); }
bool gcGameStartup::LoadTitleWindows(gcLoadTrace& trace) { return ::LoadTitleWindows(*this, trace); }
void gcGameStartup::LoadPlayScreens(gcLoadTrace& trace) { ::LoadPlayScreens(*this, trace); }
bool gcGameStartup::StartLevelByPath(const std::string& path) { return game_.StartLevelByPath(path); }
void gcGameStartup::ShowTitle(bool first) { game_.ShowTitle(first); }
void gcGameStartup::Update() { game_.Update(); }
void gcGameStartup::Render() { game_.Render(); }
void gcGameStartup::OnPointerDown(int key) { game_.OnPointerDown(key); }
void gcGameStartup::OnPointerUp(int key) { game_.OnPointerUp(key); }
void gcGameStartup::OnPointerMove() { game_.OnPointerMove(); }
void gcGameStartup::SelectPlayer(gPlayer_Solitaire* player) { game_.SelectPlayer(player); }
void gcGameStartup::EndGameplay() { game_.EndGameplay(); }

void gcGameStartup::Exit() {
    game_.Exit();
    // The trigger object leaves the hub and the tutorial before they go.
    tutorialObject_.reset();
}

ZCStoreItemList& gcGameStartup::ShopItems() { return game_.GetShopItems(); }
ZIAdDelegate* gcGameStartup::AdDelegate() { return &game_; }
void gcGameStartup::ShowBanner() { game_.ShowBanner(); }
void gcGameStartup::PrepareVideoAd() { game_.PrepareVideoAd(); }
gPlayer_Solitaire& gcGameStartup::TemplatePlayer() { return game_.GetTemplate(); }
gPlayer_Solitaire* gcGameStartup::CreatePlayer(const std::wstring& name) { return game_.CreatePlayer(name); }

ZITutorialDelegate* gcGameStartup::TutorialDelegate() {
    // Made on the first request; later calls return the same object. The caller gets a plain
    // pointer that is valid until Exit.
    if (tutorialObject_ == nullptr) tutorialObject_ = std::make_unique<gcTutorialObject>();
    return tutorialObject_.get();
}

gCursor& gcGameStartup::Cursor() { return game_.GetCursor(); }

// The game takes ownership of the controller, which is built on the game's card sheet.
void gcGameStartup::CreateGameplay() { game_.SetGameplay(std::make_unique<gcGameplay>(game_.GetCardSheet())); }

void gcGameStartup::PrepareGameplay() {
    if (gcGameplay* gameplay = game_.GetGameplay()) gameplay->Prepare();
}

void gcGameStartup::PlayMusic() { game_.PlayMusic(); }
