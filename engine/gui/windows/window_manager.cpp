/*
 * Owns the loaded windows and runs those on screen. A window enters the visible list through Show
 * and leaves it in Update once its hide has ended. That list runs from front to back: updates and
 * input walk it forwards, drawing goes backwards. Walks are counted in dispatchDepth, and a window
 * shown during one waits in deferredShows until an outermost walk ends, so the indexes in use stay
 * valid. The queue shows its windows one after another, with the current one at its front.
 */
#include "engine/gui/windows/window_manager.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_gui_loading.h"
#include "engine/platform/app/xml_check.h"

ZCWindowManager::ZCWindowManager(Factory factory, ZCLocalization* table)
    : localization(table), defaultFactory(factory) {}

ZCWindowManager::~ZCWindowManager() { DeleteAllWindows(); }

// The callback is handed to windows as they are loaded, so set it before loading: windows already
// loaded are not told of a change.
void ZCWindowManager::SetSoundCallback(intptr_t user, ZCWindow::SoundCallback function) {
    soundUser = user;
    soundFunction = function;
}

void ZCWindowManager::SetEventCallback(intptr_t user, EventCallback function) {
    eventUser = user;
    eventFunction = function;
}

void ZCWindowManager::Report(const std::string& text) const {
    if (eventFunction != nullptr) eventFunction(eventUser, text);
}

// --- loading ---

bool ZCWindowManager::LoadWindowList(const std::string& fileName) {
    // The default factory is required for a list, even if every window in it has a registered
    // class.
    if (defaultFactory == nullptr) return false;
    pugi::xml_document* document = gResourceManager->GetXml(fileName.c_str());
    CheckXmlLoaded(document, fileName);
    for (pugi::xml_node child = document->document_element().first_child(); child; child = child.next_sibling()) {
        // Entries without a "file" attribute are skipped. A file that yields no window does not
        // stop the list or change the answer.
        if (pugi::xml_attribute file = child.attribute("file")) LoadWindow(file.value());
    }
    gResourceManager->Release(fileName.c_str());
    return true;
}

ZCWindow* ZCWindowManager::LoadWindow(const std::string& fileName) {
    pugi::xml_document* document = gResourceManager->GetXml(fileName.c_str());
    CheckXmlLoaded(document, fileName);
    ZCWindow* window = CreateWindowFromDescription(*document);
    // A registered class comes first and is loaded from the root element by
    // CreateWindowFromDescription. The default factory gets the whole document, and its window is
    // not loaded again here.
    if (window == nullptr && defaultFactory != nullptr) window = defaultFactory(*document);
    if (window != nullptr) {
        window->SetManager(this);
        window->SetSoundCallback(soundUser, soundFunction);
        LocalizeLabels(window->GetGuiTree()->GetRoot());
        loaded.push_back(window);
    }
    // The window is built from the document's nodes, so the release has to wait until that is
    // done.
    gResourceManager->Release(fileName.c_str());
    return window;
}

ZCWindow* ZCWindowManager::CreateWindowFromDescription(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    ZCWindow* window = CreateRegisteredWindow(root.attribute("_type").value());
    if (window != nullptr) window->Load(root);
    return window;
}

void ZCWindowManager::LocalizeLabels(ZOR::ZC_GUI_OBJECT* widget) {
    if (widget == nullptr) return;
    if (localization != nullptr && widget->GetType() == ZOR::GUI_TYPE_WLABEL) TranslateLabel(widget, *localization);
    for (ZOR::ZC_GUI_OBJECT* child : widget->GetChildren()) LocalizeLabels(child);
}

void ZCWindowManager::DeleteAllWindows() {
    // These lists hold plain pointers to windows owned by loaded; they are emptied first so that
    // none points to a deleted window.
    visible.clear();
    queue.clear();
    deferredShows.clear();
    for (ZCWindow* window : loaded) delete window;
    loaded.clear();
}

// --- finding ---

ZCWindow* ZCWindowManager::FindWindow(const std::string& name) const {
    // With two windows of one name, the one loaded first is found.
    for (ZCWindow* window : loaded) {
        if (window->GetName() == name) return window;
    }
    return nullptr;
}

ZCWindow* ZCWindowManager::FindVisibleWindow(const std::string& name) const {
    for (ZCWindow* window : visible) {
        if (window->GetName() == name) return window;
    }
    return nullptr;
}

// --- showing and hiding ---

ZCWindow* ZCWindowManager::Show(const std::string& name, bool instant) {
    ZCWindow* window = FindWindow(name);
    if (window == nullptr || window->IsShown()) return window;
    if (!window->IsOpen()) window->Open();
    window->Show(instant);
    // A deferred window has already been shown but is not in the visible list, so Hide by name
    // does not find it until it joins.
    if (IsDispatching()) {
        deferredShows.push_back(window);
    } else {
        AddVisible(window);
    }
    return window;
}

void ZCWindowManager::AddVisible(ZCWindow* window) {
    // A window shown again from its own hidden hook has not left the list
    // yet: it keeps its one entry, and its listener still hears of the show.
    if (std::find(visible.begin(), visible.end(), window) != visible.end()) {
        Report("open." + window->GetName());
        return;
    }
    // The activation hooks may show windows: they join after this one.
    BeginWalk();
    // Putting the window in front before a stable sort makes the newest one lead its layer. With A
    // on layer 5 and B on layer 3, showing C on layer 3 gives C, A, B and then A, C, B.
    visible.insert(visible.begin(), window);
    if (window->IsModal()) UpdateActivation();
    std::stable_sort(visible.begin(), visible.end(), CompareWindowLayer);
    Report("open." + window->GetName());
    EndWalk();
}

bool ZCWindowManager::CompareWindowLayer(const ZCWindow* a, const ZCWindow* b) {
    return a->GetLayer() > b->GetLayer();
}

void ZCWindowManager::FlushDeferredShows() {
    while (!deferredShows.empty()) {
        ZCWindow* window = deferredShows.front();
        // The entry is removed before AddVisible runs, because that ends a walk of its own and can
        // come back into this method; an entry left in place would be handled twice.
        deferredShows.erase(deferredShows.begin());
        AddVisible(window);
    }
}

void ZCWindowManager::EndWalk() {
    // An inner walk takes the count from 2 to 1 and leaves the waiting windows alone, as the outer
    // loop still uses the list.
    if (--dispatchDepth == 0) FlushDeferredShows();
}

ZCWindow* ZCWindowManager::Hide(const std::string& name, bool instant) {
    ZCWindow* window = FindVisibleWindow(name);
    // The window stays in the visible list after this call; Update takes it out when the hide has
    // ended.
    if (window != nullptr) window->Hide(instant);
    return window;
}

void ZCWindowManager::HideAll(bool instant) {
    ++dispatchDepth;
    // The copy keeps the loop independent of changes to the list. The count is lowered without
    // EndWalk, so windows shown by hooks during an outermost HideAll wait until a later walk ends.
    const std::vector<ZCWindow*> walked = visible;
    for (ZCWindow* window : walked) window->Hide(instant);
    --dispatchDepth;
}

ZCWindow* ZCWindowManager::Open(const std::string& name) {
    ZCWindow* window = FindWindow(name);
    if (window != nullptr) window->Open();
    return window;
}

ZCWindow* ZCWindowManager::Close(const std::string& name) {
    ZCWindow* window = FindWindow(name);
    if (window != nullptr) window->Close(false);
    return window;
}

void ZCWindowManager::CloseAll(bool force) {
    for (ZCWindow* window : loaded) {
        if (window->IsOpen()) window->Close(force);
    }
    if (gResourceManager != nullptr) gResourceManager->Cleanup();
}

ZCWindow* ZCWindowManager::QueueWindow(const std::string& name, bool instant) {
    ZCWindow* window = FindWindow(name);
    if (window == nullptr) return nullptr;
    // Only the first window of an empty queue is shown at once. After queuing A and B, A is on
    // screen and stays at the front; when its hide ends, Update drops it and shows B. The instant
    // flag given for B is not kept.
    if (queue.empty()) Show(name, instant);
    queue.push_back(window);
    return window;
}

void ZCWindowManager::ShowNextQueued() {
    // The queue must not be empty here; Update checks this before calling.
    queue.pop_front();
    if (!queue.empty()) Show(queue.front()->GetName(), false);
}

ZCWindow* ZCWindowManager::ShowConfirm(const std::string& name, intptr_t user, ConfirmCallback function,
                                       bool instant) {
    // Show also returns a window that is already on screen, whose callback is then replaced. A
    // window of another class is still shown, but the answer is null. A result callback set
    // earlier stays and runs too.
    auto* confirm = dynamic_cast<ZCWindow_Confirm*>(Show(name, instant));
    if (confirm != nullptr) confirm->SetAnswerCallback(user, function);
    return confirm;
}

ZCWindow* ZCWindowManager::ShowConfirmWithResult(const std::string& name, intptr_t user,
                                                 ConfirmResultCallback function, bool instant) {
    auto* confirm = dynamic_cast<ZCWindow_Confirm*>(Show(name, instant));
    if (confirm != nullptr) confirm->SetResultCallback(user, function);
    return confirm;
}

void ZCWindowManager::Refresh(const std::string& name) {
    if (ZCWindow* window = FindWindow(name)) window->Refresh();
}

void ZCWindowManager::RefreshAll() {
    for (ZCWindow* window : loaded) window->Refresh();
}

// --- per frame and input ---

void ZCWindowManager::UpdateActivation() {
    // The hooks run from here may show windows: those wait for the walk's
    // end, and the walk goes over the list as it was when it began.
    BeginWalk();
    const std::vector<ZCWindow*> walked = visible;
    // Windows up to and including the first modal one are activated and the rest deactivated: for
    // A, modal M and B from front to back, B alone is deactivated.
    bool belowModal = false;
    for (ZCWindow* window : walked) {
        if (belowModal) {
            window->Deactivate();
            continue;
        }
        window->Activate();
        if (window->IsModal()) belowModal = true;
    }
    EndWalk();
}

void ZCWindowManager::Update() {
    BeginWalk();
    for (size_t i = 0; i < visible.size(); ++i) {
        ZCWindow* window = visible[i];
        const int32_t answer = window->Update();
        // An answer of 1 ends this frame's walk, so windows further back are not updated; 0 means
        // the window is to be removed, and other values go on to the next one.
        if (answer == 1) break;
        if (answer != 0) continue;
        // Its hide has ended: at most one window leaves the screen per frame.
        visible.erase(visible.begin() + static_cast<std::ptrdiff_t>(i));
        Report("close." + window->GetName());
        // With a modal window gone, those behind it may be active again.
        if (window->IsModal()) UpdateActivation();
        // The next window is shown inside this walk, so it joins the visible list at EndWalk, and
        // its "open." report follows this "close." one.
        if (!queue.empty() && queue.front() == window) ShowNextQueued();
        break;
    }
    EndWalk();
}

void ZCWindowManager::Draw() {
    // Drawing from the back puts the front window on top. The decrement inside the condition lets
    // the unsigned index reach 0 and stop without wrapping.
    for (size_t i = visible.size(); i-- > 0;) visible[i]->Draw();
}

bool ZCWindowManager::OnPointerDown(int32_t key) {
    BeginWalk();
    bool taken = false;
    for (size_t i = 0; i < visible.size() && !taken; ++i) {
        ZCWindow* window = visible[i];
        // A modal window takes the press even when none of its widgets does, which keeps it from
        // the windows behind. Other windows let an unanswered press through.
        taken = window->OnPointerDown(key) != nullptr || window->IsModal();
    }
    EndWalk();
    return taken;
}

bool ZCWindowManager::OnPointerUp(int32_t key) {
    BeginWalk();
    bool taken = false;
    for (size_t i = 0; i < visible.size() && !taken; ++i) {
        ZCWindow* window = visible[i];
        ZS_GUI_EVENT* answer = window->OnPointerUp(key);
        if (answer != nullptr) {
            // An answer that is no event record still counts as taken but is not reported. Widget
            // 3 of a window named "shop" would give "click.shop.3".
            if (IsGuiEventRecord(answer)) {
                Report("click." + window->GetName() + "." + std::to_string(answer->id));
            }
            taken = true;
        } else {
            taken = window->IsModal();
        }
    }
    EndWalk();
    return taken;
}

bool ZCWindowManager::OnPointerMove() {
    BeginWalk();
    bool taken = false;
    for (size_t i = 0; i < visible.size() && !taken; ++i) {
        ZCWindow* window = visible[i];
        // The same rule as for a press: the walk stops at the first window that answers or is
        // modal.
        taken = window->OnPointerMove() != nullptr || window->IsModal();
    }
    EndWalk();
    return taken;
}
