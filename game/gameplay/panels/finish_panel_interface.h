#pragma once

#include <cstdint>
#include <string>

// The panel over the board when a level has ended. The gameplay finds it by
// window name, fills it through this interface and then queues it. Main
// thread only.
class gcFinishPanelInterface {
public:
    virtual ~gcFinishPanelInterface() = default;

    // kind: the frame result (0 strike, 1 spare, 2 other); count: the
    // special cards removed, printed by the "other" word.
    virtual void ShowThrowWord(int32_t kind, int32_t count) = 0;
    // This play's score text and the level's best score text.
    virtual void SetResultTexts(const std::wstring& playText, const std::wstring& bestText) = 0;
};
