#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_tree.h"

class ZCLocalization;

// One step of the tutorial: the triggers that open, complete and hide it,
// the elements the screens and the level disable, hide or exclusively admit
// while it is shown, and its overlay of widgets.
class ZCTutorialStep {
public:
    // Reads the step element: the attributes "open", "compleat", "hide"
    // (texts separated by vertical bars) and "checkpoint", and the children
    // "enabled_elements" (attribute "name" of each child), "disable_gui" and
    // "hide_gui" (attribute "value" of each child) and "GUI", whose labels
    // are translated with the table (when there is one).
    ZCTutorialStep(int32_t index, const ZCLocalization* strings, const pugi::xml_node& element);
    ZCTutorialStep(const ZCTutorialStep&) = delete;
    ZCTutorialStep& operator=(const ZCTutorialStep&) = delete;

    // Exact comparisons. An empty "open" or "compleat" matches no trigger
    // (triggers are never empty).
    bool IsOpenedBy(const std::string& trigger) const { return !open_.empty() && open_ == trigger; }
    bool IsCompletedBy(const std::string& trigger) const { return !compleat_.empty() && compleat_ == trigger; }
    bool IsHiddenBy(const std::string& trigger) const;
    bool IsCheckpoint() const { return checkpoint_; }

    const std::string& GetOpen() const { return open_; }
    const std::string& GetCompleat() const { return compleat_; }
    const std::deque<std::string>& GetHide() const { return hide_; }
    const std::deque<std::string>& GetDisableGui() const { return disableGui_; }
    const std::deque<std::string>& GetHideGui() const { return hideGui_; }
    const std::deque<std::string>& GetEnabledElements() const { return enabledElements_; }
    ZCGuiTree& GetGui() { return gui_; }
    int32_t GetIndex() const { return index_; }

private:
    std::deque<std::string> disableGui_;
    std::deque<std::string> hideGui_;
    std::deque<std::string> enabledElements_;
    std::string open_;
    std::string compleat_;
    std::deque<std::string> hide_;
    ZCGuiTree gui_;
    int32_t index_ = 0;
    bool checkpoint_ = false;
};
