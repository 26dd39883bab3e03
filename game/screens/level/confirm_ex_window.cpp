/*
 * Fills a confirmation's message label from a format first read from that label.
 */
#include "game/screens/level/confirm_ex_window.h"

#include "game/screens/common/game_calls.h"
#include "game/services/text/checked_format.h"

void SG_WINDOW_CONFIRM_EX::SetMessageArg(const std::wstring& argument) {
    if (messageLabel == nullptr) return;
    // Saved before SetText overwrites the label; otherwise a second call would format the first
    // call's result.
    if (messageFormat.empty()) messageFormat = messageLabel->GetText();
    const gcCheckedFormat format(messageFormat, "s");
    messageLabel->SetText(LimitText(format.FormatText(argument), kMaxMessage));
}
