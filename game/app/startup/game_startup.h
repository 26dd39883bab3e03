#pragma once

#include <memory>

#include "game/app/loading/game_data_loader.h"
#include "game/app/startup/startup_game.h"

class gcGame;
class gcTutorialObject;

// The game object as the start-up and the game data loading see it. Owns
// the tutorial's trigger object, made by the data loading (on the loading
// thread, where the game's event handlers join the hub) and deleted at exit
// before the services go.
class gcGameStartup : public gcStartupGame, public gcGameDataTarget {
public:
    explicit gcGameStartup(gcGame& game);
    ~gcGameStartup() override;
    gcGameStartup(const gcGameStartup&) = delete;
    gcGameStartup& operator=(const gcGameStartup&) = delete;

    gcGame& GetGame() { return game_; }

    // gcStartupGame
    bool LoadGameData(gcLoadTrace& trace) override;
    bool LoadTitleWindows(gcLoadTrace& trace) override;
    void LoadPlayScreens(gcLoadTrace& trace) override;
    bool StartLevelByPath(const std::string& path) override;
    void ShowTitle(bool first) override;
    void Update() override;
    void Render() override;
    void OnPointerDown(int key) override;
    void OnPointerUp(int key) override;
    void OnPointerMove() override;
    void SelectPlayer(gPlayer_Solitaire* player) override;
    void EndGameplay() override;
    void Exit() override;

    // gcGameDataTarget
    ZCStoreItemList& ShopItems() override;
    ZIAdDelegate* AdDelegate() override;
    void ShowBanner() override;
    void PrepareVideoAd() override;
    gPlayer_Solitaire& TemplatePlayer() override;
    gPlayer_Solitaire* CreatePlayer(const std::wstring& name) override;
    ZITutorialDelegate* TutorialDelegate() override;
    gCursor& Cursor() override;
    void CreateGameplay() override;
    void PrepareGameplay() override;
    void PlayMusic() override;

private:
    gcGame& game_;
    std::unique_ptr<gcTutorialObject> tutorialObject_;
};
