/*
 * Connects a HUD panel's widgets to game values through rules read from its settings. LoadSettings
 * fills the element list, and each later property change runs through that list, where the rules
 * set a widget's text, enabled state or visibility. Clicks go the other way, from a widget's id to
 * the commands sent to the game. Rule values come from the player's counters or from the level
 * properties, which all panels share through one static pointer.
 */
#include "game/gameplay/hud/hud_base.h"

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/plist.h"
#include "engine/core/string_conversions.h"
#include "engine/core/string_utils.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"

namespace {

// The panels do not own this list; whoever sets it must set null before the list goes away.
const ZOR::gPlist* gLevelProperties = nullptr;

// A rule such as "a|b" gives the two names a and b. A missing key gives an empty list, which
// matches no property, so the rule never acts.
std::deque<std::string> RuleNames(const ZCPropertyMap& element, const char* key) {
    if (!element.Has(key)) return {};
    return SplitString(element.Get(key).GetString(), '|', true);
}

bool Names(const std::deque<std::string>& parts, const char* name) {
    for (const std::string& part : parts) {
        if (part == name) return true;
    }
    return false;
}

// A missing list reads as 0, which enables under a disable rule, hides under a show rule and shows
// under a hide rule.
int32_t ListInt(const ZOR::gPlist* list, const char* name) { return list != nullptr ? list->GetInt(name) : 0; }

}  // namespace

gcHUD_Base::gcHUD_Base() {
    Closure<void(const char*, const ZOR::gPlist*)> handler;
    // The handler is a plain function with a target pointer, so the panel passes itself along and
    // ForwardPropertyChanged turns the pointer back into the object.
    handler.target = this;
    handler.function = &gcHUD_Base::ForwardPropertyChanged;
    Subscribe(GAME_EVENT_PROPERTY_CHANGED, handler);
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->AddListener(this);
}

gcHUD_Base::~gcHUD_Base() = default;

void gcHUD_Base::SetLevelProperties(const ZOR::gPlist* levelProperties) { gLevelProperties = levelProperties; }
const ZOR::gPlist* gcHUD_Base::GetLevelProperties() { return gLevelProperties; }

// The prefix picks the source: player_money is read from the player's counters, any other name
// from the level properties. A missing source gives 0, which an enable rule takes as not met.
int32_t gcHUD_Base::ReadRuleValue(const std::string& name) {
    if (name.compare(0, 7, "player_") == 0) {
        const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
        return player != nullptr ? player->GetCounters().GetInt(name.c_str()) : 0;
    }
    return gLevelProperties != nullptr ? gLevelProperties->GetInt(name.c_str()) : 0;
}

void gcHUD_Base::ForwardPropertyChanged(void* panel, const char* name, const ZOR::gPlist* list) {
    static_cast<gcHUD_Base*>(panel)->HandlePropertyChanged(name, list);
}

ZOR::ZC_GUI_OBJECT* gcHUD_Base::FindWidget(int32_t id) const {
    return guiTree != nullptr ? guiTree->FindById(id) : nullptr;
}

// --- settings ---

void gcHUD_Base::LoadSettings(const pugi::xml_node& settings) {
    elements.clear();
    if (pugi::xml_node list = settings.child("elements")) {
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
            // Comments and stray text between the elements are nodes too and carry no rules.
            if (child.type() != pugi::node_element) continue;
            ZCPropertyMap rules;
            rules.LoadXml(child);
            // The list keeps the order of the file and allows an id to repeat, so one widget can
            // have several sets of rules.
            elements.emplace_back(StringToInt(child.attribute("id").value()), std::move(rules));
        }
    }
    // The links are read from the elements, so this has to follow the loop above.
    ResolveStoreLinks();
    properties.Clear();
    if (pugi::xml_node list = settings.child("properties")) properties.LoadXml(list);
}

// Gives linked labels their first text, before any change event arrives; later changes come
// through ApplyLinkRule. A link that the game does not resolve leaves the label's text as it is.
void gcHUD_Base::ResolveStoreLinks() {
    gcGameInterface* game = gcApp::Instance().GetGame();
    if (game == nullptr) return;
    for (const Element& element : elements) {
        if (!element.second.Has("link")) continue;
        ZOR::ZC_GUI_OBJECT* widget = FindWidget(element.first);
        if (widget == nullptr || widget->GetType() != ZOR::GUI_TYPE_WLABEL) continue;
        const ZCPropertyValue* value = game->ResolveStoreLink(element.second.Get("link").GetString().c_str());
        if (value == nullptr) continue;
        static_cast<ZOR::ZC_GUI_WLABEL*>(widget)->SetTextUtf8(value->GetString());
    }
}

// --- clicks ---

void gcHUD_Base::OnButton(int32_t widgetId) {
    // The commands are taken first: a command may change what the panel
    // holds before the next one is sent.
    std::vector<std::string> actions;
    for (const Element& element : elements) {
        if (element.first == widgetId && element.second.Has("action")) {
            actions.push_back(element.second.Get("action").GetString());
        }
    }
    gcGameInterface* game = gcApp::Instance().GetGame();
    if (game == nullptr) return;
    for (const std::string& action : actions) game->OnCommand(action.c_str());
}

// --- the rules ---

void gcHUD_Base::HandlePropertyChanged(const char* name, const ZOR::gPlist* list) {
    if (name == nullptr) return;
    for (const Element& element : elements) {
        ZOR::ZC_GUI_OBJECT* widget = FindWidget(element.first);
        if (widget == nullptr) continue;
        // The order settles conflicts: disable runs after enable and hide after show, so the later
        // rule wins. A property named in both show and hide with the value 1 leaves the widget
        // hidden.
        ApplyLinkRule(widget, element.second, name, list);
        ApplyEnableRule(widget, element.second, name);
        ApplyDisableRule(widget, element.second, name, list);
        ApplyShowRule(widget, element.second, name, list);
        ApplyHideRule(widget, element.second, name, list);
    }
    // The hook comes last, so a derived panel can override what the rules have just set.
    OnPropertyChanged(name, list);
}

void gcHUD_Base::OnPropertyChanged(const char*, const ZOR::gPlist*) {}

void gcHUD_Base::ApplyLinkRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                               const ZOR::gPlist* list) {
    // A link holds a single name, so the whole text is compared and not split at the bars.
    if (!element.Has("link") || element.Get("link").GetString() != name) return;
    if (widget->GetType() != ZOR::GUI_TYPE_WLABEL || list == nullptr) return;
    const ZOR::gAny* value = list->Find(name);
    if (value == nullptr) return;
    static_cast<ZOR::ZC_GUI_WLABEL*>(widget)->SetTextUtf8(value->ToText());
}

// A change of any one name checks them all again, and each must be above 0. For "a|b" with a at 5
// and b at 0 the widget is disabled, and it is enabled once b changes to 1.
void gcHUD_Base::ApplyEnableRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name) {
    const std::deque<std::string> parts = RuleNames(element, "enable");
    if (!Names(parts, name)) return;
    bool enabled = true;
    for (const std::string& part : parts) {
        if (ReadRuleValue(part) <= 0) enabled = false;
    }
    widget->SetEnabled(enabled);
}

void gcHUD_Base::ApplyDisableRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                                  const ZOR::gPlist* list) {
    // Unlike the enable rule, this looks only at the property that changed, with the value from
    // the list sent along.
    if (Names(RuleNames(element, "disable"), name)) widget->SetEnabled(ListInt(list, name) == 0);
}

void gcHUD_Base::ApplyShowRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                               const ZOR::gPlist* list) {
    // Any value other than 0 shows the widget, negative ones included, whereas the enable rule
    // asks for a value above 0.
    if (Names(RuleNames(element, "show"), name)) widget->SetVisible(ListInt(list, name) != 0);
}

void gcHUD_Base::ApplyHideRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                               const ZOR::gPlist* list) {
    if (Names(RuleNames(element, "hide"), name)) widget->SetVisible(ListInt(list, name) == 0);
}
