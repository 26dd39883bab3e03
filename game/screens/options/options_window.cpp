/*
 * Edits the current profile directly while the options window is open. OnShowStart picks the
 * profile, copies it as a snapshot and fills the widgets; from then on sliders, buttons and the
 * two rows of choices write each change to the profile and send an event. Saving stores what is
 * already there, while cancelling copies the snapshot's values back. The rows are not in the
 * window's object list here, so drawing, pointer input, opening and closing are passed to them by
 * hand.
 */
#include "game/screens/options/options_window.h"

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/point.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include "engine/gui/widgets/gui_event.h"
#include "engine/gui/widgets/gui_simple_slider.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/relative_transform.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/system_services.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/common/page_controls.h"
#include "game/screens/options/options_pages.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_list.h"
#include "game/services/players/player_solitaire.h"

namespace {

// The pages of one "gPages" element: its file, placed at "pos_x", "pos_y"
// inside the window, the first item selected.
std::unique_ptr<gOptionsPages> LoadPages(const pugi::xml_node& element, ZS_TRANSFORM* parent) {
    // The file must be loaded before SelectByIndex, which looks for the index among the items. A
    // file without items leaves the row with nothing selected.
    auto pages = std::make_unique<gOptionsPages>();
    pages->LoadFromFile(element.attribute("file").as_string());
    pages->SetParentTransform(parent);
    PlacePages(*pages, element);
    pages->SelectByIndex(0);
    return pages;
}

}  // namespace

SG_WINDOW_OPTIONS::SG_WINDOW_OPTIONS() = default;
SG_WINDOW_OPTIONS::~SG_WINDOW_OPTIONS() = default;

// False also stands for a missing widget, a widget of another type, or a window whose GUI is not
// loaded.
bool SG_WINDOW_OPTIONS::IsChecked(int32_t id) const {
    auto* box = guiTree != nullptr ? dynamic_cast<ZOR::ZC_GUI_CHECKBOX5*>(guiTree->FindById(id)) : nullptr;
    return box != nullptr && box->IsChecked();
}

// A missing slider reads as 0.0, the same as one set to zero, so the sound and music widgets must
// be in the description for their values to mean anything.
float SG_WINDOW_OPTIONS::SliderValue(int32_t id) const {
    auto* slider = guiTree != nullptr ? dynamic_cast<ZOR::ZC_GUI_SIMPLE_SLIDER*>(guiTree->FindById(id)) : nullptr;
    return slider != nullptr ? slider->value : 0.0f;
}

// This changes the widget only; the profile is not written and no event is sent, which lets
// OnShowStart fill the window without announcing changes.
void SG_WINDOW_OPTIONS::SetChecked(int32_t id, bool on) {
    auto* box = guiTree != nullptr ? dynamic_cast<ZOR::ZC_GUI_CHECKBOX5*>(guiTree->FindById(id)) : nullptr;
    if (box != nullptr) box->SetChecked(on, true);
}

void SG_WINDOW_OPTIONS::SetSlider(int32_t id, float value) {
    auto* slider = guiTree != nullptr ? dynamic_cast<ZOR::ZC_GUI_SIMPLE_SLIDER*>(guiTree->FindById(id)) : nullptr;
    if (slider != nullptr) slider->SetValue(value);
}

void SG_WINDOW_OPTIONS::SendEvent(int32_t id) {
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->Send(id, false);
}

// The volume is stored before the event goes out, so a listener that reads the profile finds the
// new value.
void SG_WINDOW_OPTIONS::ApplySound() {
    if (profile == nullptr) return;
    profile->SetSoundVolume(SliderValue(ID_SOUND));
    SendEvent(GAME_EVENT_SOUND_VOLUME_CHANGED);
}

void SG_WINDOW_OPTIONS::ApplyMusic() {
    if (profile == nullptr) return;
    profile->SetMusicVolume(SliderValue(ID_MUSIC));
    SendEvent(GAME_EVENT_MUSIC_VOLUME_CHANGED);
}

void SG_WINDOW_OPTIONS::OnLoadDescription(const pugi::xml_node& root) {
    const pugi::xml_node faces = root.child("gPages");
    // Without a usable faces element the backs are not looked for either.
    if (!faces || !faces.attribute("file")) return;
    facesPages = LoadPages(faces, rootTransform);
    // The backs must be the very next sibling of the faces. With another element between the two,
    // backsPages stays null, which the other methods allow for.
    const pugi::xml_node backs = faces.next_sibling();
    if (backs && std::string(backs.name()) == "gPages" && backs.attribute("file")) {
        backsPages = LoadPages(backs, rootTransform);
    }
}

void SG_WINDOW_OPTIONS::OnGuiLoaded(const pugi::xml_node&) {
    // Placeholders until the first show.
    SetSlider(ID_SOUND, 0.5f);
    SetSlider(ID_MUSIC, 0.5f);
    SetChecked(ID_FULLSCREEN, false);
    SetChecked(ID_GAME_CURSOR, true);
}

// The order matters: profile first, then the snapshot, then the widgets. Without a current profile
// the widgets keep what they showed before, and the null pointer makes the later handlers leave
// the settings alone.
void SG_WINDOW_OPTIONS::OnShowStart() {
    const ZCPlayerList* players = gcApp::Instance().GetPlayers();
    profile = players != nullptr ? players->GetCurrent() : nullptr;
    if (profile == nullptr) return;
    // Each show replaces the snapshot, including the return from help or credits. If the volume
    // goes from 0.5 to 0.8 and help is opened and closed, the new snapshot holds 0.8, and cancel
    // goes back to 0.8.
    snapshot = std::make_unique<gPlayer_Solitaire>(*profile);
    // The screen mode belongs to the application and not to the profile, so it is remembered
    // separately.
    savedFullscreen = gcApp::Instance().IsFullscreen();
    SetSlider(ID_MUSIC, profile->GetMusicVolume());
    SetSlider(ID_SOUND, profile->GetSoundVolume());
    // A stored index outside the row changes nothing: the choice made earlier, at loading the
    // first item, stays selected.
    if (facesPages) facesPages->SelectByIndex(profile->GetCounters().GetInt("player_faces_id"));
    if (backsPages) backsPages->SelectByIndex(profile->GetCounters().GetInt("player_back_id"));
    // On touch platforms the cursor and full screen widgets keep their placeholder values.
    if (gcApp::Instance().IsTouchPlatform()) return;
    SetChecked(ID_GAME_CURSOR, profile->GetGameCursor());
    const ZS_POINT desktop = GetScreenSize();
    ZOR::ZC_GUI_OBJECT* caption = guiTree != nullptr ? guiTree->FindById(ID_FULLSCREEN_CAPTION) : nullptr;
    ZOR::ZC_GUI_OBJECT* fullscreen = guiTree != nullptr ? guiTree->FindById(ID_FULLSCREEN) : nullptr;
    // One short side is enough: 1280 by 720 hides the full screen choice because 720 is below 768,
    // while 1024 by 768 keeps it.
    if (desktop.x < MIN_WINDOWED_WIDTH || desktop.y < MIN_WINDOWED_HEIGHT) {
        // Too small a desktop for the window: the game always runs full screen.
        if (caption != nullptr) caption->SetVisible(false);
        if (fullscreen != nullptr) {
            fullscreen->SetEnabled(false);
            fullscreen->SetVisible(false);
        }
        return;
    }
    SetChecked(ID_FULLSCREEN, gcApp::Instance().IsFullscreen());
}

ZS_GUI_EVENT* SG_WINDOW_OPTIONS::OnPointerUp(int32_t key) {
    ZCWindow::OnPointerUp(key);
    // The faces get the release first, and the backs see it only when the faces did not consume
    // it, so one release changes at most one row.
    if (facesPages && facesPages->OnPointerUp(key) != 0) {
        if (profile != nullptr) {
            // The index is read after the row has handled the release, since the click handler is
            // what moves the selection.
            profile->SetCounter("player_faces_id", facesPages->GetSelectedIndex());
            // The new texture is loaded before the event, so listeners that redraw the cards find
            // it in place.
            profile->LoadFacesTexture();
            SendEvent(GAME_EVENT_CARD_FACES_CHANGED);
        }
    } else if (backsPages && backsPages->OnPointerUp(key) != 0) {
        if (profile != nullptr) {
            profile->SetCounter("player_back_id", backsPages->GetSelectedIndex());
            SendEvent(GAME_EVENT_CARD_BACK_CHANGED);
        }
    }
    return nullptr;
}

ZS_GUI_EVENT* SG_WINDOW_OPTIONS::OnPointerDown(int32_t key) {
    ZS_GUI_EVENT* answer = ZCWindow::OnPointerDown(key);
    // The faces first; the backs only when the faces took nothing.
    const bool faces = facesPages && facesPages->OnPointerDown(key) != 0;
    if (!faces && backsPages) backsPages->OnPointerDown(key);
    return answer;
}

ZS_GUI_EVENT* SG_WINDOW_OPTIONS::OnPointerMove() {
    ZS_GUI_EVENT* answer = ZCWindow::OnPointerMove();
    // The base's answer is checked to be an event record before its fields are read. A moved
    // slider is applied here during the drag, so the volume is heard changing at once.
    if (IsGuiEventRecord(answer) && answer->kind != 0 && profile != nullptr) {
        if (answer->id == ID_SOUND) ApplySound();
        if (answer->id == ID_MUSIC) ApplyMusic();
    }
    // Unlike presses and releases, moves go to both rows, whichever of them consumes the move.
    if (facesPages) facesPages->OnPointerMove();
    if (backsPages) backsPages->OnPointerMove();
    return nullptr;
}

void SG_WINDOW_OPTIONS::Draw() {
    ZCWindow::Draw();
    if (facesPages) facesPages->Draw();
    if (backsPages) backsPages->Draw();
}

void SG_WINDOW_OPTIONS::OnOpened() {
    if (facesPages) facesPages->OnWindowOpened();
    if (backsPages) backsPages->OnWindowOpened();
}

void SG_WINDOW_OPTIONS::OnClosed() {
    if (facesPages) facesPages->OnWindowClosed();
    if (backsPages) backsPages->OnWindowClosed();
}

void SG_WINDOW_OPTIONS::OnHidden() { returnCallbacks.RunTop(); }

void SG_WINDOW_OPTIONS::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_SAVE:
        // The profile already holds every change, so saving needs no copying from the widgets.
        if (gcGameInterface* game = ScreenGame()) game->Save();
        if (manager != nullptr) manager->Hide(name, false);
        break;
    case ID_CANCEL:
        // Restoring comes before hiding, so the return callback run by OnHidden finds the old
        // values back in the profile.
        RestoreSnapshot();
        if (manager != nullptr) manager->Hide(name, false);
        break;
    case ID_HELP:
        OpenSubWindow("help");
        break;
    case ID_CREDITS:
        OpenSubWindow("credits");
        break;
    case ID_FULLSCREEN:
        if (profile == nullptr) break;
        // The checkbox's own state is the wanted mode; the profile is only required to exist and
        // is not written.
        gcApp::Instance().SetFullscreen(IsChecked(ID_FULLSCREEN));
        SendEvent(GAME_EVENT_FULLSCREEN_CHANGED);
        break;
    case ID_GAME_CURSOR:
        if (profile == nullptr) break;
        profile->SetGameCursor(IsChecked(ID_GAME_CURSOR));
        SendEvent(GAME_EVENT_GAME_CURSOR_CHANGED);
        break;
    case ID_SOUND:
        // The same slider can report through OnPointerMove and through here; applying the same
        // value twice leaves the profile unchanged and only repeats the event.
        ApplySound();
        break;
    case ID_MUSIC:
        ApplyMusic();
        break;
    default:
        break;
    }
}

void SG_WINDOW_OPTIONS::RestoreSnapshot() {
    // Without a profile, or before the first show with one, there is nothing to put back.
    if (profile == nullptr || !snapshot) return;
    profile->SetGameCursor(snapshot->GetGameCursor());
    profile->SetMusicVolume(snapshot->GetMusicVolume());
    profile->SetSoundVolume(snapshot->GetSoundVolume());
    profile->SetCounter("player_faces_id", snapshot->GetCounter("player_faces_id"));
    profile->SetCounter("player_back_id", snapshot->GetCounter("player_back_id"));
    // This comes before SelectPlayer, so that listeners told by it see the restored screen mode as
    // well as the restored profile.
    gcApp::Instance().SetFullscreen(savedFullscreen);
    // Re-selecting the same profile reloads the faces, sends every option
    // event, refreshes the title bar and saves; the tutorial keeps its step.
    if (gcGameInterface* game = ScreenGame()) game->SelectPlayer(profile);
}

void SG_WINDOW_OPTIONS::OpenSubWindow(const char* target) {
    // OnHidden runs the top callback at every hide. The empty entry takes that turn for the hide
    // below, so the callback of whoever opened the options waits until they are really left.
    returnCallbacks.Push(0, nullptr);
    if (manager == nullptr) return;
    manager->Hide(name, false);
    ZCWindow* window = manager->Show(target, false);
    if (window == nullptr) return;
    subWindow = window;
    // The window travels as an integer and is cast back in ShowOwnWindow, so it must still exist
    // when the sub-window hides.
    window->SetUserCallback(USER_HIDDEN, reinterpret_cast<intptr_t>(this), &SG_WINDOW_OPTIONS::ShowOwnWindow);
}

void SG_WINDOW_OPTIONS::ShowOwnWindow(intptr_t user) {
    auto* options = reinterpret_cast<SG_WINDOW_OPTIONS*>(user);
    // Once: help opened later from the title must not bring the options back.
    if (options->subWindow != nullptr) options->subWindow->SetUserCallback(USER_HIDDEN, 0, nullptr);
    options->subWindow = nullptr;
    // Showing again goes through OnShowStart, which refills the widgets and takes a new snapshot.
    if (options->manager != nullptr) options->manager->Show(options->name, false);
}
