/*
 * Builds a window from its XML description, holds its textures while it is open, and passes
 * pointer input and frame updates to its widgets, bots and attached objects. Load fills the fields
 * and the widget tree; Open and Close take and give back the textures. Clicks answered by the tree
 * go on to OnButton and, on release, to the registered callbacks. inTransition and inputLocked
 * hold back input, and hidden stops updates. Bots point into the tree, so they are cleared before
 * it is replaced or deleted.
 */
#include "engine/gui/windows/window.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/core/result_codes.h"
#include "engine/core/string_conversions.h"
#include "engine/core/string_utils.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/bots/bot_factories.h"
#include "engine/gui/windows/window_description.h"
#include "engine/gui/windows/window_gui_loading.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/frame_clock.h"

ZCWindow::ZCWindow() : guiTree(new ZCGuiTree()), rootTransform(new ZCRelativeTransform()) {
    // Everything in the tree hangs from rootTransform, so moving that one transform moves all the
    // widgets.
    guiTree->GetRoot()->GetTransform()->parent = rootTransform;
    // Both delegates carry this window's address as an integer for the static functions to cast
    // back, so the window must stay at one address.
    hideFinished.userValue = reinterpret_cast<intptr_t>(this);
    hideFinished.function = &ZCWindow::OnHideFinished;
    showFinished.userValue = reinterpret_cast<intptr_t>(this);
    showFinished.function = &ZCWindow::OnShowFinished;
}

ZCWindow::~ZCWindow() {
    // Bots hold the tree's widgets and the root transform: they go first.
    descriptionBots.Clear();
    transitionBots.Clear();
    objects.Clear();
    delete background;
    delete guiTree;
    // Last, because the root of the tree has this transform as its parent.
    delete rootTransform;
}

// The default hooks do nothing, so a concrete window overrides just those it needs.
void ZCWindow::OnLoadDescription(const pugi::xml_node&) {}
void ZCWindow::OnGuiLoaded(const pugi::xml_node&) {}
void ZCWindow::OnSettings(const pugi::xml_node&) {}
void ZCWindow::OnCommand(const std::string&, const std::string&) {}

// --- the description ---

void ZCWindow::Load(const pugi::xml_node& root) {
    ReadDescription(root);
    // Must follow the reading, since the positions depend on the transition types and the target
    // found there.
    ComputePositions();
}

void ZCWindow::ReadDescription(const pugi::xml_node& root) {
    // Attributes in this order: each later one may depend on an earlier one.
    if (pugi::xml_attribute a = root.attribute("_name")) name = a.value();
    if (pugi::xml_attribute a = root.attribute("_typeOpen")) openType = ParseShowHideType(a.value());
    if (pugi::xml_attribute a = root.attribute("_typeClose")) closeType = ParseShowHideType(a.value());
    if (pugi::xml_attribute a = root.attribute("_typePos")) positionType = ParsePositionType(a.value());
    if (pugi::xml_attribute a = root.attribute("_timeShow")) {
        // Sets the hide time too, so "_timeShow" of 0.3 alone gives 0.3 for both; a "_timeHide" of
        // 0.2 read afterwards changes only the hide. Each time is ignored when its own transition
        // type is SH_NONE.
        if (openType != SH_NONE) showTime = hideTime = StringToFloat(a.value());
    }
    if (pugi::xml_attribute a = root.attribute("_timeHide")) {
        if (closeType != SH_NONE) hideTime = StringToFloat(a.value());
    }
    if (pugi::xml_attribute a = root.attribute("_delayHide")) hideDelay = StringToFloat(a.value());
    if (pugi::xml_attribute a = root.attribute("_delayShow")) showDelay = StringToFloat(a.value());
    if (pugi::xml_attribute a = root.attribute("_modal")) modal = ParseDescriptionBool(a.value());
    if (pugi::xml_attribute a = root.attribute("layer")) layer = StringToUInt(a.value());
    // Read second, so "_layer" wins when both spellings are present.
    if (pugi::xml_attribute a = root.attribute("_layer")) layer = StringToUInt(a.value());
    if (pugi::xml_attribute a = root.attribute("_position")) {
        float x = 0.0f, y = 0.0f;
        ParseDescriptionPoint(a.value(), x, y);
        // With POS_MIDDLE_SCREEN, which is also the default, "_position" is parsed but not used.
        if (positionType == POS_IN_PIX) {
            target.SetPosition(x, y, 0.0f);
        } else if (positionType != POS_MIDDLE_SCREEN) {
            target.SetRelativePosition(x, y);
        }
    }
    // Runs with the attributes already read but before this description's widgets exist; a hook
    // that needs widgets belongs in OnGuiLoaded.
    OnLoadDescription(root);

    if (pugi::xml_node gui = root.child("GUI")) {
        ReplaceGuiTree();
        LoadWindowGui(*guiTree, gui);
        // A resident window shows the new widgets with their textures.
        if (open) guiTree->LoadResources();
        OnGuiLoaded(gui);
    }
    if (pugi::xml_node element = root.child("background")) LoadBackground(element);
    if (pugi::xml_node element = root.child("bots")) LoadBotDescriptions(element);
    if (pugi::xml_node element = root.child("sounds")) LoadSounds(element);
    pugi::xml_node settings = root.child("settings");
    // The upper-case spelling counts only when there is no lower-case element.
    if (!settings) settings = root.child("SETTINGS");
    if (settings) OnSettings(settings);
}

void ZCWindow::ReplaceGuiTree() {
    // A tree without widgets, such as the one from the constructor, is filled as it is.
    if (guiTree->GetRoot()->GetChildren().empty()) return;
    // A description read again brings a whole new tree: the old one's widgets
    // belong to this window and go, textures given back first. The bots of
    // the description hold widgets of the old tree.
    descriptionBots.Clear();
    if (open) guiTree->ReleaseResources();
    delete guiTree;
    // The last answer may point into the tree just deleted, as OnPointerMove keeps it without a
    // copy.
    lastEvent = nullptr;
    guiTree = new ZCGuiTree();
    // The new root starts without this link, so it is parented again as in the constructor.
    guiTree->GetRoot()->GetTransform()->parent = rootTransform;
}

void ZCWindow::LoadBackground(const pugi::xml_node& element) {
    delete background;
    // The element's text goes to the sprite as it stands, so spaces or line breaks around it would
    // become part of the name.
    background = new ZOR::G_SPRITE(std::string(element.text().get()));
    if (pugi::xml_attribute a = element.attribute("START_COLOR")) startColor.Parse(a.value());
    if (pugi::xml_attribute a = element.attribute("END_COLOR")) endColor.Parse(a.value());
    if (pugi::xml_attribute a = element.attribute("SIZE")) {
        float w = 0.0f, h = 0.0f;
        ParseDescriptionPoint(a.value(), w, h);
        background->SetSize(w, h);
    }
    background->SetColor(startColor.GetARGB());
    background->SetHotSpot(4);
    PlaceBackground();
}

void ZCWindow::PlaceBackground() {
    // Used when there is no application, which puts the background at 512, 384.
    float width = 1024.0f, height = 768.0f;
    if (gApplication != nullptr) {
        width = static_cast<float>(gApplication->windowWidth);
        height = static_cast<float>(gApplication->windowHeight);
    }
    background->transform->SetPosition(width * 0.5f, height * 0.5f, 0.0f);
}

void ZCWindow::LoadBotDescriptions(const pugi::xml_node& element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        // Text and comments between the elements are nodes too and describe no bot.
        if (child.type() != pugi::node_element) continue;
        ZCPropertyMap description;
        description.LoadXml(child);
        botDescriptions.push_back(std::move(description));
    }
}

void ZCWindow::LoadSounds(const pugi::xml_node& element) {
    // From the first "item" on, every later element counts, whatever its tag.
    for (pugi::xml_node item = element.child("item"); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element) continue;
        // A later item with the same id replaces the earlier one. An item without a "sound" stores
        // the empty text, which GetButtonSound also answers for an unknown id.
        buttonSounds[StringToInt(item.attribute("id").value())] = item.attribute("sound").value();
    }
}

std::string ZCWindow::GetButtonSound(int32_t widgetId) const {
    auto it = buttonSounds.find(widgetId);
    return it != buttonSounds.end() ? it->second : std::string();
}

// --- residency ---

void ZCWindow::Open() {
    if (open) return;
    // Set before anything loads, so a description read from a handler below already finds the
    // window open and loads its new widgets' textures.
    open = true;
    guiTree->LoadResources();
    if (background != nullptr) background->LoadTexture();
    objects.Send(ZOR::MSG_WINDOW_OPENED, 0.0f, 0.0f, 0.0f, 0);
    OnOpened();
}

void ZCWindow::Close(bool force) {
    if (!open) return;
    // Giving textures back now would leave the moving window drawn without them, so the request is
    // only noted. A forced close goes ahead at once.
    if (inTransition && !force) {
        closePending = true;
        return;
    }
    CarryOutClose();
}

void ZCWindow::CarryOutClose() {
    closePending = false;
    // Cleared before the handlers run, so a Close called from one of them returns at once.
    open = false;
    guiTree->ReleaseResources();
    if (background != nullptr) background->ReleaseTexture();
    objects.Send(ZOR::MSG_WINDOW_CLOSED, 0.0f, 0.0f, 0.0f, 0);
    OnClosed();
    // Comes last, after the window's own textures and whatever OnClosed gives back have been
    // released.
    if (gResourceManager != nullptr) gResourceManager->Cleanup();
}

// --- input ---

ZS_GUI_EVENT* ZCWindow::KeepAnswer(ZS_GUI_EVENT* answer) {
    // The click handlers may rebuild the tree and delete the widget that
    // answered; the caller reads the copy taken before they run.
    if (!IsGuiEventRecord(answer)) return answer;
    // There is one slot, so the pointer returned for a press or release holds good only until the
    // next answer is copied over it.
    keptAnswer = *answer;
    return &keptAnswer;
}

ZS_GUI_EVENT* ZCWindow::OnPointerDown(int32_t key) {
    // Taken without effect, so that the manager's walk stops here.
    if (inTransition) return GuiEventConsumed();
    if (inputLocked) return nullptr;
    lastEvent = KeepAnswer(guiTree->OnPointerDown());
    objects.Send(ZOR::MSG_POINTER_DOWN, 0.0f, 0.0f, 0.0f, key);
    // A click answered on the press reaches only OnButton; the sound and the click callback belong
    // to the release.
    if (lastEvent != nullptr && lastEvent->kind == EVENT_CLICK) OnButton(lastEvent->id);
    return lastEvent;
}

ZS_GUI_EVENT* ZCWindow::OnPointerUp(int32_t key) {
    if (inTransition || inputLocked) return nullptr;
    lastEvent = KeepAnswer(guiTree->OnPointerUp());
    objects.Send(ZOR::MSG_POINTER_UP, 0.0f, 0.0f, 0.0f, key);
    if (lastEvent != nullptr && lastEvent->kind == EVENT_CLICK) {
        // Copied out because OnButton may read a new description, which resets lastEvent to null,
        // and the click callback still needs the id.
        const int32_t id = lastEvent->id;
        if (soundFunction != nullptr) soundFunction(soundUser, GetButtonSound(id));
        OnButton(id);
        if (clickFunction != nullptr) clickFunction(clickUser, id);
    }
    return lastEvent;
}

ZS_GUI_EVENT* ZCWindow::OnPointerMove() {
    if (inTransition || inputLocked) return nullptr;
    // The objects hear of a move before the tree does, the reverse of a press or release.
    objects.Send(ZOR::MSG_POINTER_MOVE, 0.0f, 0.0f, 0.0f, 0);
    lastEvent = guiTree->OnPointerMove();
    return lastEvent;
}

// --- frame ---

void ZCWindow::Draw() {
    if (background != nullptr) background->Draw();
    guiTree->Draw();
    objects.Draw();
    DrawContent();
}

int32_t ZCWindow::Update() {
    if (hidden) return 0;
    descriptionBots.Update();
    transitionBots.Update();
    guiTree->Update();
    // Checked again because a bot or widget updated above may have hidden the window during this
    // very frame; its content must then not be updated.
    if (hidden) return 0;
    UpdateContent();
    objects.Update();
    secondAccumulator += gFrameDelta;
    if (secondAccumulator >= 1.0f) {
        OnSecond();
        // The excess is dropped, not carried over: frames of 0.4 reach 1.2 on the third, OnSecond
        // runs, and counting restarts from 0. A long frame therefore still gives a single call.
        secondAccumulator = 0.0f;
    }
    return 2;
}

// --- activation, callbacks, objects ---

void ZCWindow::Activate() {
    // Brings the widgets up to date with the pointer before the hook runs; it has no effect during
    // a transition or while input is locked.
    OnPointerMove();
    OnActivated();
    CallUser(USER_ACTIVATED);
}

void ZCWindow::Deactivate() {
    OnDeactivated();
    CallUser(USER_DEACTIVATED);
}

void ZCWindow::CallUser(int32_t index) {
    // The index is not checked here, so callers must pass one of the USER_ constants below
    // USER_CALLBACK_COUNT.
    const UserSlot& slot = userCallbacks[index];
    if (slot.function != nullptr) slot.function(slot.user);
}

void ZCWindow::SetEventCallback(int32_t kind, intptr_t user, ClickCallback function) {
    if (kind != EVENT_CLICK) return;
    // There is one click slot: a new function replaces the old one, and null turns the callback
    // off.
    clickUser = user;
    clickFunction = function;
}

void ZCWindow::SetUserCallback(int32_t index, intptr_t user, UserCallback function) {
    if (index < 0 || index >= USER_CALLBACK_COUNT) return;
    userCallbacks[index].user = user;
    userCallbacks[index].function = function;
}

void ZCWindow::SetSoundCallback(intptr_t user, SoundCallback function) {
    soundUser = user;
    soundFunction = function;
}

void ZCWindow::AddObject(ZOR::ZC_BASE* object) {
    if (object != nullptr) objects.Add(object);
}

bool ZCWindow::RemoveObject(ZOR::ZC_BASE* object) { return objects.Remove(object); }

// --- description bots ---

namespace {

// The ids of a "show" or "hide" bot: "gui" split at "|"; an empty last part
// adds nothing, and a part that is no number reads as 0.
std::vector<int32_t> BotWidgetIds(const std::string& text) {
    std::vector<int32_t> ids;
    // For example, "3|7|" gives the ids 3 and 7.
    for (const std::string& part : SplitString(text, '|', true)) ids.push_back(StringToInt(part));
    return ids;
}

}  // namespace

void ZCWindow::StartBots() {
    // Bots left from an earlier show are dropped first, so two sets never work on the same
    // widgets.
    descriptionBots.Clear();
    for (const ZCPropertyMap& description : botDescriptions) {
        const std::string& type = description.Get("type").GetString();
        if (type == "show" || type == "hide") {
            for (int32_t id : BotWidgetIds(description.Get("gui").GetString())) {
                ZOR::ZC_GUI_OBJECT* widget = guiTree->FindById(id);
                // An id that is not in the tree is skipped, and the other ids of the same
                // description still get their bots.
                if (widget == nullptr) continue;
                if (type == "show") {
                    descriptionBots.Add(CreateBotGuiShow(description, widget));
                } else {
                    descriptionBots.Add(CreateBotGuiHide(description, widget));
                }
            }
            continue;
        }
        // Outside "show" and "hide", "gui" names a single widget, read as one number. A type that
        // matches none of the cases below adds no bot.
        ZOR::ZC_GUI_OBJECT* widget = guiTree->FindById(description.Get("gui").GetInt());
        if (widget == nullptr) continue;
        if (type == "move") {
            descriptionBots.Add(CreateBotMove(description, widget->GetTransform()));
        } else if (type == "move_loop") {
            descriptionBots.Add(CreateBotMoveLoop(description, widget->GetTransform()));
        } else if (type == "animation") {
            AddAnimationBot(descriptionBots, description, widget);
        }
    }
}
