#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/core/object_list.h"
#include "engine/core/property_map.h"
#include "engine/gui/bots/bot_list.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/relative_transform.h"

namespace pugi {
class xml_node;
}
namespace ZOR {
class G_SPRITE;
}
class ZCWindowManager;

// Show and hide transitions of a window.
enum : int32_t {
    SH_NONE = 0,
    SH_FADE = 1,
    SH_MOVE_UP = 2,
    SH_MOVE_DOWN = 3,
    SH_MOVE_LEFT = 4,
    SH_MOVE_RIGHT = 5,
    SH_MOMENTAL = 6,
};

// How a window's "_position" is read.
enum : int32_t {
    POS_MIDDLE_SCREEN = 0,
    POS_IN_PIX = 1,
    POS_RELATIVE = 2,  // fractions of the screen
};

// The base of every screen, dialog and panel: a widget tree read from a
// window description, placed on the screen as fractions of its size, brought
// on and off the screen by show and hide transitions, and offered pointer
// input and updates by its window manager. Resident (Open/Close) and shown
// (Show/Hide) are independent. Main thread only.
class ZCWindow {
public:
    using ClickCallback = void (*)(intptr_t user, int32_t widgetId);
    using UserCallback = void (*)(intptr_t user);
    using SoundCallback = void (*)(intptr_t user, const std::string& sound);

    // Indices of the user callbacks: the steps of showing, hiding and activation.
    enum : int32_t {
        USER_SHOW_CALLED = 0,
        USER_SHOW_STARTED = 1,
        USER_SHOWN = 2,
        USER_HIDE_CALLED = 3,
        USER_HIDE_STARTED = 4,
        USER_HIDDEN = 5,
        USER_DEACTIVATED = 6,
        USER_ACTIVATED = 7,
        USER_CALLBACK_COUNT = 8,
    };

    ZCWindow();
    ZCWindow(const ZCWindow&) = delete;
    ZCWindow& operator=(const ZCWindow&) = delete;
    virtual ~ZCWindow();

    // Background, widgets, attached objects, then DrawContent.
    virtual void Draw();
    // A press while in transition is taken without effect (GuiEventConsumed).
    virtual ZS_GUI_EVENT* OnPointerDown(int32_t key);
    virtual ZS_GUI_EVENT* OnPointerUp(int32_t key);
    virtual ZS_GUI_EVENT* OnPointerMove();
    virtual void OnLoadDescription(const pugi::xml_node& root);
    virtual void OnGuiLoaded(const pugi::xml_node& gui);
    virtual void OnSettings(const pugi::xml_node& settings);
    virtual void OnShowStart() {}
    virtual void OnShowStarted() {}
    virtual void OnShown() {}
    virtual void OnHideStart() {}
    virtual void OnHideStarted() {}
    virtual void OnHidden() {}
    virtual void OnDeactivated() {}
    virtual void OnActivated() {}
    // Concrete windows re-read the data they show.
    virtual void Refresh() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    // Drawn last, over the widgets.
    virtual void DrawContent() {}
    // Per-frame work of the concrete window.
    virtual void UpdateContent() {}
    // About once per second while the window is not hidden.
    virtual void OnSecond() {}
    // A hook concrete windows may answer; the window system never calls it.
    virtual void OnCommand(const std::string& command, const std::string& argument);
    virtual void OnButton(int32_t widgetId) = 0;
    // 0 once hidden (the manager then takes the window off the screen), else 2.
    virtual int32_t Update();

    // ReadDescription, then ComputePositions.
    void Load(const pugi::xml_node& root);
    // Attributes, the hook, then "GUI", "background", "bots", "sounds", "settings".
    void ReadDescription(const pugi::xml_node& root);
    void LoadBackground(const pugi::xml_node& element);
    void LoadBotDescriptions(const pugi::xml_node& element);
    void LoadSounds(const pugi::xml_node& element);

    // Open start, target and close end from the types and the target; the
    // root is put at the open start.
    void ComputePositions();
    void Open();
    // During a transition without force the close waits for the end of a hide.
    void Close(bool force);
    void Show(bool instant);
    // Ignored while the window is not shown or a hide is already running.
    void Hide(bool instant);
    // Functions of the show-finished and hide-finished delegates; answer 0.
    static int OnShowFinished(intptr_t window);
    static int OnHideFinished(intptr_t window);
    // The fade tween's apply function: the alpha of the whole tree.
    static void ApplyFadeAlpha(intptr_t window, float* value);

    // Rebuilds the description bots; run by every show.
    void StartBots();
    // Calls OnPointerMove, OnActivated, then user callback 7.
    void Activate();
    // Calls OnDeactivated, then user callback 6.
    void Deactivate();

    // The window owns the object from then on.
    void AddObject(ZOR::ZC_BASE* object);
    // Takes it out without deleting it; true when it was there.
    bool RemoveObject(ZOR::ZC_BASE* object);

    // Only EVENT_CLICK is kept; other kinds are ignored.
    void SetEventCallback(int32_t kind, intptr_t user, ClickCallback function);
    void SetUserCallback(int32_t index, intptr_t user, UserCallback function);
    void SetSoundCallback(intptr_t user, SoundCallback function);
    void SetInputLocked(bool locked) { inputLocked = locked; }
    void SetManager(ZCWindowManager* value) { manager = value; }

    // The sound of that widget from "sounds", or the empty text.
    std::string GetButtonSound(int32_t widgetId) const;

    bool IsOpen() const { return open; }
    bool IsModal() const { return modal; }
    bool IsShown() const { return shown; }
    bool IsHidden() const { return hidden; }
    bool IsInTransition() const { return inTransition; }
    bool IsClosePending() const { return closePending; }
    bool IsInputLocked() const { return inputLocked; }
    const std::string& GetName() const { return name; }
    ZCGuiTree* GetGuiTree() const { return guiTree; }
    ZCWindowManager* GetManager() const { return manager; }
    ZOR::G_SPRITE* GetBackground() const { return background; }
    uint32_t GetLayer() const { return layer; }
    int32_t GetOpenType() const { return openType; }
    int32_t GetCloseType() const { return closeType; }
    int32_t GetPositionType() const { return positionType; }
    float GetShowTime() const { return showTime; }
    float GetHideTime() const { return hideTime; }
    float GetShowDelay() const { return showDelay; }
    float GetHideDelay() const { return hideDelay; }
    const ZS_COLOR& GetStartColor() const { return startColor; }
    const ZS_COLOR& GetEndColor() const { return endColor; }
    const ZCRelativeTransform& GetRootTransform() const { return *rootTransform; }
    const ZCRelativeTransform& GetOpenStart() const { return openStart; }
    const ZCRelativeTransform& GetTarget() const { return target; }
    const ZCRelativeTransform& GetCloseEnd() const { return closeEnd; }
    const std::vector<ZCPropertyMap>& GetBotDescriptions() const { return botDescriptions; }
    size_t GetDescriptionBotCount() const { return descriptionBots.Count(); }
    size_t GetTransitionBotCount() const { return transitionBots.Count(); }
    size_t GetObjectCount() const { return objects.Count(); }
    ZS_GUI_EVENT* GetLastEvent() const { return lastEvent; }

protected:
    struct UserSlot {
        intptr_t user = 0;
        UserCallback function = nullptr;
    };

    void CallUser(int32_t index);
    // A widget's answer as a copy the window holds; other answers as they are.
    ZS_GUI_EVENT* KeepAnswer(ZS_GUI_EVENT* answer);
    // Before a "GUI" element is read: a tree that already holds widgets is
    // deleted (its textures given back while open) and a new empty one made.
    void ReplaceGuiTree();
    // Releases what Open loaded and tells the objects; the close itself.
    void CarryOutClose();
    void AddBotsForStep(int32_t type, bool instant, bool showing);
    void AddBackgroundColorBot(float time, bool showing);
    // Puts the background at the centre of the application's screen.
    void PlaceBackground();

    ZCWindowManager* manager = nullptr;
    ZCGuiTree* guiTree = nullptr;
    ZS_GUI_EVENT* lastEvent = nullptr;
    // The last widget answer to a press or release, taken before the handlers ran.
    ZS_GUI_EVENT keptAnswer;
    ZOR::G_SPRITE* background = nullptr;
    std::string name = "gWidnow";
    ZCRelativeTransform* rootTransform = nullptr;
    ZCRelativeTransform openStart;
    ZCRelativeTransform target;
    ZCRelativeTransform closeEnd;
    ZCBotList descriptionBots;
    ZCObjectList objects;
    int32_t openType = SH_MOVE_DOWN;
    int32_t closeType = SH_MOVE_DOWN;
    int32_t positionType = POS_MIDDLE_SCREEN;
    bool hidden = false;
    bool modal = false;
    bool shown = false;
    bool open = false;
    bool inTransition = false;
    bool closePending = false;
    bool inputLocked = false;
    // A hide has started and not yet ended: a second hide then does nothing,
    // so the hidden hooks (and what they start) run once.
    bool hiding = false;
    uint32_t layer = 0;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelay = 0.0f;
    float hideDelay = 0.0f;
    ZS_COLOR startColor;
    ZS_COLOR endColor;
    std::vector<ZCPropertyMap> botDescriptions;
    ZCBotList transitionBots;
    ZCDelegate hideFinished;
    ZCDelegate showFinished;
    std::map<int32_t, std::string> buttonSounds;
    float secondAccumulator = 0.0f;
    intptr_t clickUser = 0;
    ClickCallback clickFunction = nullptr;
    UserSlot userCallbacks[USER_CALLBACK_COUNT];
    intptr_t soundUser = 0;
    SoundCallback soundFunction = nullptr;
};
