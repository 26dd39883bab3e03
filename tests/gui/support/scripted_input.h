#pragma once

#include <memory>

#include "engine/gui/widgets/gui_tree.h"
#include "engine/platform/app/input.h"

namespace test {

// The global input for one test, driven by hand the way the message pump
// would: the mouse goes somewhere, a button or key goes down or up, and the
// tree gets the matching dispatch. Each step ages the states first, as the
// main loop does once per update.
class ScriptedInput {
public:
    ScriptedInput();
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void Place(int x, int y);
    // Place, then the tree's move dispatch.
    ZS_GUI_EVENT* MoveTo(ZCGuiTree& tree, int x, int y);
    // The key or button (1 left, 2 right) goes down, then the press dispatch.
    ZS_GUI_EVENT* Press(ZCGuiTree& tree, int key = 1);
    // The key or button goes up, then the release dispatch.
    ZS_GUI_EVENT* Release(ZCGuiTree& tree, int key = 1);
    // The key goes down as the pump reports it (the typed characters
    // computed), then the press dispatch.
    ZS_GUI_EVENT* Type(ZCGuiTree& tree, int key);
    // Press then release at the current position; the release's answer.
    ZS_GUI_EVENT* Click(ZCGuiTree& tree, int key = 1);

    ZCInput& Get() { return *input; }

private:
    std::unique_ptr<ZCInput> input;
};

// The kind of an answer, or 0 for none (and -1 for a non-record answer).
int KindOf(const ZS_GUI_EVENT* answer);

}  // namespace test
