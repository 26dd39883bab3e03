#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

class ZCLocalization;
class ZCPlayer;
class ZCTutorialStep;
class ZITutorialDelegate;

// The tutorial: the ordered steps, the step on screen and the step finished
// last, for one player. It is over for a player once the profile's
// "passed_tutorial" flag is set; without a player it does nothing (it opens
// no step and never reads or writes the flag). Main thread only.
//
// Every operation updates its own state before it tells the delegate, so a
// delegate (or a listener behind it) may begin another step from inside a
// notification without the state being overwritten afterwards.
class ZCTutorial {
public:
    ZCTutorial() = default;
    ~ZCTutorial();
    ZCTutorial(const ZCTutorial&) = delete;
    ZCTutorial& operator=(const ZCTutorial&) = delete;

    // Appends one step per child element of the root (indices continue from
    // the steps already held). False for a null element.
    bool Load(const pugi::xml_node& root, const ZCLocalization* strings);

    void SetDelegate(ZITutorialDelegate* delegate) { delegate_ = delegate; }
    // A new profile (or none): the step on screen is closed first, then both
    // indices go back to -1. The profile already held keeps the state.
    void SetPlayer(ZCPlayer* player);
    ZCPlayer* GetPlayer() const { return player_; }

    ZCTutorialStep* GetCurrentStep() const;
    // The step after the one finished last, or null.
    ZCTutorialStep* GetNextStep() const;
    ZCTutorialStep* GetStep(int32_t index) const;
    int32_t GetStepCount() const { return static_cast<int32_t>(steps_.size()); }
    int32_t GetCurrentIndex() const { return current_; }
    int32_t GetLastFinished() const { return lastFinished_; }

    // Nothing without a player or once the player has passed. An index of a
    // step begins it; any other index ends the tutorial for the player.
    void StartStep(int32_t index);
    // Closes the step on screen, then shows step index (nothing for an
    // index that names no step).
    void BeginStep(int32_t index);
    void CompleteStep();
    // Closes the step on screen without completing it; it stays the next step.
    void CancelStep();
    // Completes the step on screen, then ends the tutorial for the player.
    void Skip();
    // Goes back to the nearest checkpoint below the step on screen (or at
    // the step finished last when none is on screen) and shows it again.
    void ReturnToCheckpoint();

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }

    // Input, before the windows and the level; true when the tutorial takes
    // it. A release is taken only on the skip widget (id 3).
    bool OnPointerDown();
    bool OnPointerMove();
    bool OnPointerUp();

    void Draw();
    void LoadResources();
    void ReleaseResources();

    // True while the tutorial runs for a player who has not passed it.
    bool IsActive() const;

    static constexpr int32_t kSkipWidgetId = 3;

private:
    bool IsTakingInput() const;
    // Marks the player as passed and reports it, once.
    void Finish();

    std::vector<ZCTutorialStep*> steps_;
    int32_t current_ = -1;
    int32_t lastFinished_ = -1;
    ZITutorialDelegate* delegate_ = nullptr;
    ZCPlayer* player_ = nullptr;
    bool paused_ = false;
};
