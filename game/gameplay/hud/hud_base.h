#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/listener.h"
#include "engine/core/property_map.h"
#include "engine/gui/windows/window.h"

namespace ZOR {
class gPlist;
class ZC_GUI_OBJECT;
}  // namespace ZOR

// The base of the running level's HUD panels: a window whose "settings" bind
// widgets to commands and to player or level properties. Each element names
// a widget by id and holds its rules as texts:
//   "action"  a command its click sends to the game object;
//   "enable"  names joined by "|": enabled while every named value is above 0;
//   "disable" names: disabled while the changed named value is not 0;
//   "show"    names: visible while the changed named value is not 0;
//   "hide"    names: hidden while the changed named value is not 0;
//   "link"    one property name (the label shows its value) or a store link.
// Every panel follows the property-changed event on the hub, shown or not.
// Made and loaded on the loading thread; rules, clicks and drawing run on
// the main thread.
class gcHUD_Base : public ZCWindow, public ZOR::gListener {
public:
    using Element = std::pair<int32_t, ZCPropertyMap>;

    // Subscribes to the property-changed event and joins the hub installed
    // in the service locator (none: the panel hears no events). Subclasses
    // subscribe their own events in their constructors; the hub looks the
    // handlers up at each delivery.
    gcHUD_Base();
    ~gcHUD_Base() override;

    void OnSettings(const pugi::xml_node& settings) override { LoadSettings(settings); }
    void OnButton(int32_t widgetId) override;

    // "elements" (each child with "id" and key/value children), the store
    // links, then "properties".
    void LoadSettings(const pugi::xml_node& settings);
    // Labels whose "link" names a shop item's property show its text; any
    // other link, or one the game cannot resolve, leaves the label as it is.
    void ResolveStoreLinks();
    // The five rules for every element whose widget exists, then the hook.
    void HandlePropertyChanged(const char* name, const ZOR::gPlist* list);
    // Subclasses' reaction to a property change, after the rules.
    virtual void OnPropertyChanged(const char* name, const ZOR::gPlist* list);

    const std::vector<Element>& GetElements() const { return elements; }
    const ZCPropertyMap& GetProperties() const { return properties; }

    // The running level's properties that "enable" reads for names that do
    // not begin with "player_"; null when no level exists (they read 0).
    // Set by the gameplay before its HUD is made.
    static void SetLevelProperties(const ZOR::gPlist* levelProperties);
    static const ZOR::gPlist* GetLevelProperties();
    // The current value of a name as "enable" reads it: the current
    // profile's counter for "player_" names (0 without a profile), else the
    // level property (0 without a level); integers only.
    static int32_t ReadRuleValue(const std::string& name);

protected:
    // The widget of the id in the panel's tree, or null.
    ZOR::ZC_GUI_OBJECT* FindWidget(int32_t id) const;

    std::vector<Element> elements;
    ZCPropertyMap properties;

private:
    void ApplyLinkRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                       const ZOR::gPlist* list);
    void ApplyEnableRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name);
    void ApplyDisableRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                          const ZOR::gPlist* list);
    void ApplyShowRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                       const ZOR::gPlist* list);
    void ApplyHideRule(ZOR::ZC_GUI_OBJECT* widget, const ZCPropertyMap& element, const char* name,
                       const ZOR::gPlist* list);

    static void ForwardPropertyChanged(void* panel, const char* name, const ZOR::gPlist* list);
};
