/*
 * Turns GUI elements into widgets by looking each tag up in one shared factory table, and changes
 * finished widgets found by id. LoadGuiTree hands the child elements to CreateGuiObject, which
 * calls the factory found for the tag. LoadGuiObjectCommon goes back into CreateGuiObject for the
 * "CONTEXT" children, which closes the recursion. The label and button helpers work on existing
 * widgets and read no XML.
 */
#include "engine/gui/widgets/gui_loader.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <unordered_map>

#include "engine/core/engine_error.h"
#include "engine/graphics/localization.h"
#include "engine/gui/widgets/gui_attributes.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_widget_factories.h"
#include "engine/gui/widgets/gui_wlabel.h"

namespace {

// toupper is undefined for negative values other than EOF, so each byte goes through unsigned
// char.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The factories by upper-case tag, the standard ones put in on first use.
std::unordered_map<std::string, ZCGuiFactory>& Factories() {
    static std::unordered_map<std::string, ZCGuiFactory> factories = [] {
        std::unordered_map<std::string, ZCGuiFactory> table;
        for (const ZS_GUI_FACTORY_ENTRY& entry : StandardGuiFactories()) table[UpperCase(entry.tag)] = entry.factory;
        return table;
    }();
    return factories;
}

// Two blank-separated integers; false when fewer are there.
bool ReadPair(const std::string& text, int32_t& first, int32_t& second) {
    // "120 40" gives 120 and 40. "12.5 40" fails at the point with first already set to 12, so
    // callers may use the numbers only on true.
    std::istringstream stream(text);
    return static_cast<bool>(stream >> first >> second);
}

ZOR::ZC_GUI_BUTTON5* FindButton(ZCGuiTree* tree, int32_t id) {
    if (tree == nullptr) return nullptr;
    return dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(tree->FindById(id));
}

}  // namespace

// Factories() has put the standard entries in before this assignment, so a standard tag can be
// replaced. Registering null makes the tag act as unknown.
void RegisterGuiFactory(const std::string& tag, ZCGuiFactory factory) { Factories()[UpperCase(tag)] = factory; }

ZCGuiFactory FindGuiFactory(const std::string& tag) {
    const auto found = Factories().find(UpperCase(tag));
    return found == Factories().end() ? nullptr : found->second;
}

// Widgets nested in "CONTEXT" are made by recursion, and every walk of the
// finished tree (drawing lists, dispatch, deletion) recurses once per level
// too: a description nested deeper than kGuiMaxDepth is cut there, so that a
// damaged file cannot exhaust the stack. Counted per thread, since the
// loading thread builds windows while the main thread runs others.
ZOR::ZC_GUI_OBJECT* CreateGuiObject(const pugi::xml_node& element) {
    thread_local int depth = 0;
    if (element.type() != pugi::node_element) return nullptr;
    const ZCGuiFactory factory = FindGuiFactory(element.name());
    if (factory == nullptr) return nullptr;
    // The 512th nested level enters with depth 511 and is made; the next one sees 512 and stops.
    if (depth >= kGuiMaxDepth) {
        ReportEngineError(kGuiTooDeep);
        return nullptr;
    }
    // The destructor lowers the count on a return and on an exception alike, so sibling elements
    // start from the same depth.
    struct Level {
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
        int& depth;
    } level(depth);
    return factory(element);
}

void LoadGuiTree(ZCGuiTree* tree, const pugi::xml_node& gui) {
    if (tree == nullptr) return;
    tree->DetachAll();
    for (const pugi::xml_node& child : gui.children()) {
        if (ZOR::ZC_GUI_OBJECT* widget = CreateGuiObject(child)) tree->AddObject(widget);
    }
    tree->RebuildDrawLists();
}

// "CONTEXT" has to stay last: SetEnabled and SetVisible pass their value on to existing children,
// so applying the flags after it would overwrite what the children's own attributes set.
// "POSITION" comes after "TRANSFORM" so that it has the last word on the position.
void LoadGuiObjectCommon(ZOR::ZC_GUI_OBJECT* widget, const pugi::xml_node& element) {
    if (widget == nullptr) return;
    if (const pugi::xml_attribute enable = element.attribute("ENABLE")) {
        widget->SetEnabled(gui_attributes::IsTrue(enable.value()));
    }
    if (const pugi::xml_attribute visible = element.attribute("VISIBLE")) {
        widget->SetVisible(gui_attributes::IsTrue(visible.value()));
    }
    if (const pugi::xml_node transform = element.child("TRANSFORM")) widget->GetTransform()->Parse(transform.child_value());
    int32_t first = 0, second = 0;
    if (const pugi::xml_node size = element.child("SIZE")) {
        if (ReadPair(size.child_value(), first, second)) widget->SetSize(static_cast<float>(first), static_cast<float>(second));
    }
    if (const pugi::xml_node position = element.child("POSITION")) {
        if (ReadPair(position.child_value(), first, second)) {
            widget->SetPosition(static_cast<float>(first), static_cast<float>(second), 0.0f);
        }
    }
    for (const pugi::xml_node& child : element.child("CONTEXT").children()) {
        // AddChild ignores null, so text nodes and unknown tags drop out here.
        widget->AddChild(CreateGuiObject(child));
    }
}

// The label's current text is the lookup key and is replaced by the result, so a second pass looks
// up the translated text, not the original.
void LocalizeGuiLabels(ZOR::ZC_GUI_OBJECT* widget, const ZCLocalization* table) {
    if (widget == nullptr || table == nullptr) return;
    if (widget->GetType() == ZOR::GUI_TYPE_WLABEL) {
        auto* label = static_cast<ZOR::ZC_GUI_WLABEL*>(widget);
        label->SetText(table->TranslateWide(pugi::as_utf8(label->GetText())));
    }
    for (ZOR::ZC_GUI_OBJECT* child : widget->GetChildren()) LocalizeGuiLabels(child, table);
}

void DisableButton(ZCGuiTree* tree, int32_t id) {
    if (ZOR::ZC_GUI_BUTTON5* button = FindButton(tree, id)) button->SetEnabled(false);
}

void EnableButton(ZCGuiTree* tree, int32_t id) {
    if (ZOR::ZC_GUI_BUTTON5* button = FindButton(tree, id)) button->SetEnabled(true);
}

void HideButton(ZCGuiTree* tree, int32_t id) {
    if (ZOR::ZC_GUI_BUTTON5* button = FindButton(tree, id)) {
        button->SetVisible(false);
        button->SetEnabled(false);
    }
}

// Enables the button even if it was disabled before it was hidden; the earlier state is not kept.
void ShowButton(ZCGuiTree* tree, int32_t id) {
    if (ZOR::ZC_GUI_BUTTON5* button = FindButton(tree, id)) {
        button->SetVisible(true);
        button->SetEnabled(true);
    }
}
