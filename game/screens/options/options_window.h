#pragma once

#include <cstdint>
#include <memory>

#include "engine/gui/windows/window.h"
#include "game/screens/common/return_callbacks.h"

class gOptionsPages;
class gPlayer_Solitaire;

// The options ("options"): card faces and backs (two rows of choices),
// sound (9) and music (10) volumes, game cursor (8) and full screen (7),
// each applied at once and announced on the hub; save (3) keeps them, cancel
// (4) restores the state of the latest show. Help (5) and credits (6) open
// over it and bring it back when they hide. The top entry of the return
// callbacks runs at every hide.
class SG_WINDOW_OPTIONS : public ZCWindow {
public:
    enum : int32_t {
        ID_SAVE = 3,
        ID_CANCEL = 4,
        ID_HELP = 5,
        ID_CREDITS = 6,
        ID_FULLSCREEN = 7,
        ID_GAME_CURSOR = 8,
        ID_SOUND = 9,
        ID_MUSIC = 10,
        ID_FULLSCREEN_CAPTION = 11,
    };
    // The smallest desktop on which the window mode can be chosen.
    enum : int32_t { MIN_WINDOWED_WIDTH = 1024, MIN_WINDOWED_HEIGHT = 768 };

    SG_WINDOW_OPTIONS();
    ~SG_WINDOW_OPTIONS() override;

    void Draw() override;
    ZS_GUI_EVENT* OnPointerDown(int32_t key) override;
    ZS_GUI_EVENT* OnPointerUp(int32_t key) override;
    ZS_GUI_EVENT* OnPointerMove() override;
    void OnLoadDescription(const pugi::xml_node& root) override;
    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnShowStart() override;
    void OnHidden() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnButton(int32_t widgetId) override;

    void AddReturnCallback(intptr_t user, ZCReturnCallbacks::Function function) {
        returnCallbacks.Push(user, function);
    }
    // Puts back the profile's values of the latest show and re-selects the
    // profile, which tells every listener.
    void RestoreSnapshot();
    // Hides this window for help or credits, which bring it back.
    void OpenSubWindow(const char* target);
    // User callback 5 of help and credits: shows the options again, once.
    static void ShowOwnWindow(intptr_t window);

    gPlayer_Solitaire* GetProfile() const { return profile; }
    const gPlayer_Solitaire* GetSnapshot() const { return snapshot.get(); }
    bool GetSavedFullscreen() const { return savedFullscreen; }
    gOptionsPages* GetFacesPages() const { return facesPages.get(); }
    gOptionsPages* GetBacksPages() const { return backsPages.get(); }
    size_t GetReturnCallbackCount() const { return returnCallbacks.Count(); }

private:
    void SendEvent(int32_t id);
    void ApplySound();
    void ApplyMusic();
    bool IsChecked(int32_t id) const;
    float SliderValue(int32_t id) const;
    void SetChecked(int32_t id, bool on);
    void SetSlider(int32_t id, float value);

    gPlayer_Solitaire* profile = nullptr;
    std::unique_ptr<gPlayer_Solitaire> snapshot;
    bool savedFullscreen = false;
    std::unique_ptr<gOptionsPages> facesPages;
    std::unique_ptr<gOptionsPages> backsPages;
    ZCReturnCallbacks returnCallbacks;
    // The window a sub-window's user callback 5 was set on, so that it is
    // cleared when it fires and help opened later from the title does not
    // bring the options back.
    ZCWindow* subWindow = nullptr;
};
