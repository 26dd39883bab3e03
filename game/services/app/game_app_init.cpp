/*
 * Starts and stops the game's services. Init clears away an earlier start-up, creates the services
 * and then works in a fixed order, because the user's settings go over the shipped ones and the
 * save folder is named after the edition. A failing step returns at once with the services still
 * in place, so Shutdown has to follow. DeleteServices acts only after CreateServices has set the
 * ownership flag, and clears that flag when it is done.
 */
#include <cstdio>
#include <exception>

#include "engine/core/listener_list.h"
#include "engine/core/resource_manager.h"
#include "engine/graphics/effect_library.h"
#include "engine/graphics/font_manager.h"
#include "engine/graphics/localization.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/sound/sound_library.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/app/ui_sound.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/gamecenter/game_center.h"
#include "game/services/gamecenter/game_center_delegate.h"
#include "game/services/leaderboards/leaderboards.h"
#include "game/services/players/player_list.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/tutorial/tutorial.h"

namespace {

constexpr const char* kErrorCaption = "Error";
constexpr const char* kEditionsName = "data/share/main/other editions.plist";

// Through the main window when there is one (the box is then owned by it),
// otherwise straight to the engine's message function.
void ShowError(const std::string& text) {
    if (gMainWindow != nullptr)
        gMainWindow->ShowMessage(kErrorCaption, text.c_str());
    else
        ShowMessageBox(kErrorCaption, text.c_str());
}

// Takes the pointer by reference so that the locator answers null once the destructor has run.
// Deleting null does nothing, which covers a game object that had no factory. The service's full
// header must be included above, or its destructor could not be called.
template <class T>
void DeleteService(T*& service) {
    delete service;
    service = nullptr;
}

}  // namespace

void gcApp::ReportOnce(std::atomic<bool>& told, const std::string& text) {
    constexpr const char* kCaption = "Settings";
    // The exchange sets the flag and returns its old value in one step, so when two threads report
    // together only one shows the box.
    if (!told.exchange(true))
        ShowMessageBox(kCaption, text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", kCaption, text.c_str());
}

// In the order of the service table: a later service may reach the earlier
// ones through the locator while it is built.
void gcApp::CreateServices() {
    // Starts from an all-null table, so a service asked for before its turn is null and not a
    // leftover.
    services_ = gcAppServices();
    ownsServices_ = true;
    services_.leaderboards = new ZCLeaderboards;
    services_.levelManager = new gLevelManager;
    services_.sounds = new ZCSoundLibrary;
    services_.listeners = new gListenerList;
    services_.trophies = new ZCTrophyManager;
    services_.strings = new ZCLocalization;
    services_.players = new ZCPlayerList;
    // Needs the strings as an argument, so it has to come after them.
    services_.windows = new ZCWindowManager(windowFactory_, services_.strings);
    services_.windows->SetSoundCallback(reinterpret_cast<intptr_t>(this), &PlayUiSoundCallback);
    services_.fonts = new ZCFontManager;
    services_.tutorial = new ZCTutorial;
    // The factory can reach the ten services above through the locator, but the effects are still
    // null while it runs.
    if (gameFactory_ != nullptr) services_.game = gameFactory_();
    services_.effects = new ZCEffectLibrary;
}

void gcApp::DeleteServices() {
    if (!ownsServices_) return;
    // The profiles go before the tutorial and the game object: neither may
    // keep a pointer to one of them, nor may the locator.
    if (services_.tutorial != nullptr) services_.tutorial->SetPlayer(nullptr);
    player_ = nullptr;
    if (services_.sounds != nullptr) {
        services_.sounds->UnloadGroup("music");
        services_.sounds->UnloadGroup("sounds");
        DeleteService(services_.sounds);
    }
    DeleteService(services_.trophies);
    DeleteService(services_.strings);
    DeleteService(services_.players);
    // Goes after the strings it was given at creation, so whatever its destructor runs cannot
    // count on them.
    DeleteService(services_.windows);
    DeleteService(services_.levelManager);
    DeleteService(services_.fonts);
    DeleteService(services_.game);
    DeleteService(services_.listeners);
    DeleteService(services_.tutorial);
    DeleteService(services_.effects);
    DeleteService(services_.leaderboards);
    ownsServices_ = false;
}

bool gcApp::LoadShippedSettings(const char* settingsName) {
    if (gResourceManager == nullptr || settingsName == nullptr) return false;
    uint8_t* bytes = gResourceManager->GetData(settingsName);
    if (bytes == nullptr) {
        ShowError(std::string("The game's settings \"") + settingsName + "\" are missing.");
        return false;
    }
    // The data pointer carries no length, so the size comes from the manager's entry for it, and
    // is taken as 0 without one.
    const ZCResourceEntry* entry = gResourceManager->FindByData(bytes);
    const int32_t size = entry != nullptr ? entry->GetContentSize() : 0;
    std::string error;
    try {
        settings_.LoadMemory(bytes, size > 0 ? static_cast<size_t>(size) : 0);
    } catch (const std::exception& e) {
        // Only noted here, so that the bytes are released on both paths before the failure is
        // reported.
        error = e.what();
    }
    gResourceManager->Release(bytes);
    if (!error.empty()) {
        ShowError(std::string("The game's settings \"") + settingsName + "\" are damaged: " + error);
        return false;
    }
    // Copied once: changing "lang" in the settings later does not change the folder
    // LoadResourceList mounts.
    language_ = settings_.GetString("lang");
    return true;
}

bool gcApp::SelectEdition() {
    const std::string name = settings_.GetString("edition");
    ZCEditions& editions = GetEditions();
    if (!editions.Load(kEditionsName, nullptr)) {
        // A damaged list says so; a missing one leaves no edition to select
        // (not even one of an earlier start-up).
        if (gResourceManager != nullptr && gResourceManager->Lookup(kEditionsName) != nullptr) {
            ShowError(std::string("The editions \"") + kEditionsName +
                      "\" cannot be read: " + editions.GetLoadError());
            return false;
        }
        const std::string none = "<plist version=\"1.0\"><dict/></plist>";
        // A missing list is no error by itself; the Select below decides, and its message names
        // the edition.
        editions.LoadMemory(none.data(), none.size(), nullptr);
    }
    if (!editions.Select(name.c_str())) {
        ShowError("EDITION with name \"" + name + "\" not found");
        return false;
    }
    return true;
}

bool gcApp::Init(const char* settingsName) {
    // A second start-up in one process begins from nothing.
    Shutdown();
    settings_ = ZOR::gPlist();
    language_.clear();
    firstRun_ = false;
    chainMode_ = false;

    CreateServices();
    if (gApplication != nullptr) gApplication->desktopResolution = true;
    if (!LoadShippedSettings(settingsName)) return false;
    if (!SelectEdition()) return false;
    // An edition without the key keeps the false set above.
    if (GetEdition().HasKey("chain") && GetEdition().GetBool("chain")) chainMode_ = true;
    designWidth_ = 1024;
    designHeight_ = 768;
    LoadEars();
    // Has to follow SelectEdition, because GetSaveFolder uses the edition's names, and to precede
    // ApplyWindowMode, which reads "fullscreen". A damaged file counts as a first run too.
    firstRun_ = !LoadUserSettings(settingsName);
    ApplyWindowMode();
    LoadCardFaces();

    // Signs in at once on this platform.
    ZCGameCenter& gameCenter = ZCGameCenter::Instance();
    // The cast gives null when there is no game object or when it is not a delegate. The delegate
    // is set before Authenticate so that it is in place during sign-in.
    gameCenter.SetDelegate(dynamic_cast<ZCGameCenter_Delegate*>(services_.game));
    gameCenter.Authenticate();
    gameCenter.SetEnabled(false);

    // The result is ignored: a failed save is reported by SaveSettings and does not stop the
    // start-up.
    SaveSettings();
    return true;
}

void gcApp::Shutdown() {
    DeleteEars();
    DeleteServices();
    // The delegate Init set was the game object, which is deleted by now, so the game centre must
    // not keep its pointer.
    if (ZCGameCenter::Instance().GetDelegate() != nullptr) ZCGameCenter::Instance().SetDelegate(nullptr);
}
