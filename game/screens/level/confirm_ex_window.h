#pragma once

#include <string>

#include "engine/gui/windows/window_confirm.h"

// A yes/no confirmation whose message (label 2) is a format with one text,
// filled each time it is shown: the label's text as loaded from the
// description is remembered as the format the first time.
class SG_WINDOW_CONFIRM_EX : public ZCWindow_Confirm {
public:
    static constexpr size_t kMaxMessage = 512;

    SG_WINDOW_CONFIRM_EX() = default;
    ~SG_WINDOW_CONFIRM_EX() override = default;

    // Call after the window has been shown (ZCWindowManager::ShowConfirm).
    void SetMessageArg(const std::wstring& argument);

    const std::wstring& GetMessageFormat() const { return messageFormat; }

private:
    std::wstring messageFormat;
};
