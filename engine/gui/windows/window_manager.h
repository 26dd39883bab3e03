#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_confirm.h"

namespace pugi {
class xml_document;
}
class ZCLocalization;

// Owns the windows loaded from description files and runs them as layers:
// the visible ones sorted by layer (highest first), drawn bottom up, offered
// pointer input top down with modal windows blocking those below, updated
// once per frame and taken off the screen when their hide has ended. It
// reports "open.<name>", "close.<name>" and "click.<name>.<id>" to one
// listener. Shows asked for while a walk of the visible list runs (also from
// inside a nested walk) wait until the outermost walk is over. Main thread only.
class ZCWindowManager {
public:
    // Makes a window of the game's choice for a description whose "_type" is
    // not registered, loaded from it; null when it has none.
    using Factory = ZCWindow* (*)(const pugi::xml_document& document);
    using EventCallback = void (*)(intptr_t user, const std::string& text);
    using ConfirmCallback = ZCWindow_Confirm::AnswerCallback;
    using ConfirmResultCallback = ZCWindow_Confirm::ResultCallback;

    ZCWindowManager(Factory defaultFactory, ZCLocalization* localization);
    ~ZCWindowManager();
    ZCWindowManager(const ZCWindowManager&) = delete;
    ZCWindowManager& operator=(const ZCWindowManager&) = delete;

    void SetSoundCallback(intptr_t user, ZCWindow::SoundCallback function);
    void SetEventCallback(intptr_t user, EventCallback function);

    // Every child of the list's root with a "file" attribute; false, loading
    // nothing, without a default factory.
    bool LoadWindowList(const std::string& fileName);
    ZCWindow* LoadWindow(const std::string& fileName);
    // The registered class of the root's "_type", loaded; null when unregistered.
    ZCWindow* CreateWindowFromDescription(const pugi::xml_document& document);
    // Translates the text of every label at and below the widget.
    void LocalizeLabels(ZOR::ZC_GUI_OBJECT* widget);
    void DeleteAllWindows();

    ZCWindow* FindWindow(const std::string& name) const;
    ZCWindow* FindVisibleWindow(const std::string& name) const;

    ZCWindow* Show(const std::string& name, bool instant);
    ZCWindow* Hide(const std::string& name, bool instant);
    // Shows asked for meanwhile wait for the next walk that flushes them.
    void HideAll(bool instant);
    ZCWindow* Open(const std::string& name);
    ZCWindow* Close(const std::string& name);
    void CloseAll(bool force);
    // Shown at once when the queue is empty; appended in any case.
    ZCWindow* QueueWindow(const std::string& name, bool instant);
    // Null (no callback set) when the window is not a confirm window.
    ZCWindow* ShowConfirm(const std::string& name, intptr_t user, ConfirmCallback function, bool instant);
    ZCWindow* ShowConfirmWithResult(const std::string& name, intptr_t user, ConfirmResultCallback function,
                                    bool instant);
    void Refresh(const std::string& name);
    void RefreshAll();

    void Update();
    void Draw();
    // True when a window took the input.
    bool OnPointerDown(int32_t key);
    bool OnPointerUp(int32_t key);
    bool OnPointerMove();
    void UpdateActivation();

    const std::vector<ZCWindow*>& GetVisibleWindows() const { return visible; }
    const std::vector<ZCWindow*>& GetLoadedWindows() const { return loaded; }
    const std::deque<ZCWindow*>& GetQueue() const { return queue; }
    bool IsDispatching() const { return dispatchDepth > 0; }

private:
    void AddVisible(ZCWindow* window);
    void FlushDeferredShows();
    void ShowNextQueued();
    void Report(const std::string& text) const;
    void BeginWalk() { ++dispatchDepth; }
    // Ends a walk; the outermost one adds the deferred shows.
    void EndWalk();
    static bool CompareWindowLayer(const ZCWindow* a, const ZCWindow* b);

    ZCLocalization* localization = nullptr;
    std::vector<ZCWindow*> visible;
    std::vector<ZCWindow*> loaded;
    std::deque<ZCWindow*> queue;
    Factory defaultFactory = nullptr;
    intptr_t eventUser = 0;
    EventCallback eventFunction = nullptr;
    // Walks of the visible list now running; a depth rather than a flag, so
    // that a walk started from inside another (HideAll from a click handler)
    // does not end the outer one's deferral.
    int dispatchDepth = 0;
    std::vector<ZCWindow*> deferredShows;
    intptr_t soundUser = 0;
    ZCWindow::SoundCallback soundFunction = nullptr;
};
