/*
 * Plays input one step at a time: the key states age, the new state or position goes into the
 * input, and the tree gets the dispatch whose answer is returned.
 */
#include "gui/support/scripted_input.h"

namespace test {

ScriptedInput::ScriptedInput() : input(std::make_unique<ZCInput>()) {}

// The body runs before the member is freed, so ClearGlobal still has a live input.
ScriptedInput::~ScriptedInput() { input->ClearGlobal(); }

void ScriptedInput::Place(int x, int y) { input->MoveMouse(x, y); }

ZS_GUI_EVENT* ScriptedInput::MoveTo(ZCGuiTree& tree, int x, int y) {
    input->AgeStates();
    Place(x, y);
    return tree.OnPointerMove();
}

ZS_GUI_EVENT* ScriptedInput::Press(ZCGuiTree& tree, int key) {
    // Ageing comes first, or the fresh kPressedNow would age before the tree reads it.
    input->AgeStates();
    input->keyStates[key] = ZCInput::kPressedNow;
    return tree.OnPointerDown();
}

ZS_GUI_EVENT* ScriptedInput::Release(ZCGuiTree& tree, int key) {
    input->AgeStates();
    input->keyStates[key] = ZCInput::kReleasedNow;
    return tree.OnPointerUp();
}

ZS_GUI_EVENT* ScriptedInput::Type(ZCGuiTree& tree, int key) {
    input->AgeStates();
    input->KeyDown(key);
    return tree.OnPointerDown();
}

ZS_GUI_EVENT* ScriptedInput::Click(ZCGuiTree& tree, int key) {
    Press(tree, key);
    return Release(tree, key);
}

int KindOf(const ZS_GUI_EVENT* answer) {
    if (answer == nullptr) return 0;
    if (!IsGuiEventRecord(answer)) return -1;
    return answer->kind;
}

}  // namespace test
