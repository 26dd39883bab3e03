/*
 * Turns one XML element into a tutorial step: trigger texts, lists of interface element names, a
 * checkpoint flag and a widget overlay. Attributes or children that are absent leave empty texts
 * and lists, so a sparse element still gives a valid step.
 */
#include "game/services/tutorial/tutorial_step.h"

#include "engine/gui/widgets/gui_loader.h"

namespace {

// Looks at the first character alone, so "1", "true" and "Yes" count as true. A missing attribute
// reads as an empty string, whose terminator gives false.
bool IsTrueText(const char* text) {
    const char c = text[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

void ReadTexts(const pugi::xml_node& list, const char* attribute, std::deque<std::string>& texts) {
    for (const pugi::xml_node& item : list.children()) {
        if (item.type() != pugi::node_element) continue;
        texts.emplace_back(item.attribute(attribute).value());
    }
}

// Parts separated by '|'; an empty last part adds nothing.
void SplitBars(const std::string& text, std::deque<std::string>& parts) {
    // For "a||b|" the parts are "a", "" and "b": an empty part in the middle is kept, and the
    // final bar leaves start at the end of the text.
    size_t start = 0;
    while (start < text.size()) {
        const size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            parts.push_back(text.substr(start));
            return;
        }
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

}  // namespace

ZCTutorialStep::ZCTutorialStep(int32_t index, const ZCLocalization* strings, const pugi::xml_node& element)
    : index_(index) {
    open_ = element.attribute("open").value();
    compleat_ = element.attribute("compleat").value();
    SplitBars(element.attribute("hide").value(), hide_);
    checkpoint_ = IsTrueText(element.attribute("checkpoint").value());
    ReadTexts(element.child("enabled_elements"), "name", enabledElements_);
    ReadTexts(element.child("disable_gui"), "value", disableGui_);
    ReadTexts(element.child("hide_gui"), "value", hideGui_);
    if (const pugi::xml_node gui = element.child("GUI")) {
        LoadGuiTree(&gui_, gui);
        // Works on the loaded tree, so it must follow LoadGuiTree.
        LocalizeGuiLabels(gui_.GetRoot(), strings);
    }
}

bool ZCTutorialStep::IsHiddenBy(const std::string& trigger) const {
    for (const std::string& text : hide_)
        if (text == trigger) return true;
    return false;
}
