#pragma once

#include <cstdint>
#include <string>

#include "engine/core/listener.h"
#include "game/services/tutorial/tutorial_delegate.h"

class ZCTutorial;
class ZCTutorialStep;

// Joins the tutorial with the rest of the game both ways. Game events and
// the texts of both window managers become trigger texts offered to the
// tutorial; the tutorial's step changes go out to the game as events, on
// which the level and the screens lock, hide or admit their elements; and a
// skip is asked of the player first. The game object owns one and hands
// OnButton to whoever builds a window manager whose texts are triggers.
// Main thread only.
class gcTutorialObject : public ZITutorialDelegate, public ZOR::gListener {
public:
    // Registers the event triggers, joins gcApp's hub and becomes the
    // screens' window manager's event callback. The tutorial is gcApp's.
    gcTutorialObject();
    ~gcTutorialObject() override = default;
    gcTutorialObject(const gcTutorialObject&) = delete;
    gcTutorialObject& operator=(const gcTutorialObject&) = delete;

    // Completes or closes the step on screen, then opens the next step,
    // as the trigger names them ("any" matches every trigger).
    void OnTrigger(const std::string& trigger);
    // A window manager's event callback; the user value is the object.
    static void OnButton(intptr_t user, const std::string& text);
    // The answer of the "tutorial_skip" question; the user value is the object.
    static void OnSkipAnswer(intptr_t user, bool yes);

    void OnStepStarted(ZCTutorialStep* step) override;
    void OnStepClosed(ZCTutorialStep* step) override;
    void OnStepCompleted(ZCTutorialStep* step) override;
    // Asks "tutorial_skip" and pauses the tutorial until the answer; always
    // false, so that nothing is skipped before the player answers. Without
    // that window the tutorial runs on and nothing is skipped.
    bool OnSkipRequest() override;
    void OnTutorialOver() override;

    ZCTutorialStep* GetStepOnScreen() const { return state_.step; }
    ZCTutorial* GetTutorial() const { return state_.tutorial; }

private:
    struct State {
        ZCTutorialStep* step = nullptr;
        ZCTutorial* tutorial = nullptr;
    };
    State state_;
};
