#pragma once

class ZCTutorialStep;

// What the tutorial tells its owner: a step came up, was closed without
// being completed, or was completed; the player asked to skip; the tutorial
// is over for the player.
class ZITutorialDelegate {
public:
    virtual ~ZITutorialDelegate() = default;
    virtual void OnStepStarted(ZCTutorialStep* step) = 0;
    virtual void OnStepClosed(ZCTutorialStep* step) = 0;
    virtual void OnStepCompleted(ZCTutorialStep* step) = 0;
    // True skips the tutorial at once; false leaves it to the delegate (which
    // may ask the player first and call Skip later).
    virtual bool OnSkipRequest() = 0;
    virtual void OnTutorialOver() = 0;
};
