#pragma once

#include <string>

#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window.h"

// The class name the confirm window is registered under.
constexpr const char* kConfirmWindowClass = "G_WINDOW_CONFIRM";

// A yes/no dialog: widget 3 answers yes, 4 no, 5 closes it (no, result 0);
// widget 2 is its message label. It hides itself after an answer.
class ZCWindow_Confirm : public ZCWindow {
public:
    using AnswerCallback = void (*)(intptr_t user, bool yes);
    using ResultCallback = void (*)(intptr_t user, int32_t result);

    enum : int32_t { ID_MESSAGE = 2, ID_YES = 3, ID_NO = 4, ID_CLOSE = 5 };

    ZCWindow_Confirm() = default;
    ~ZCWindow_Confirm() override = default;

    void SetAnswerCallback(intptr_t user, AnswerCallback function);
    void SetResultCallback(intptr_t user, ResultCallback function);

    // The message label := widget 2, when it is a label.
    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnButton(int32_t widgetId) override;

    ZOR::ZC_GUI_WLABEL* GetMessageLabel() const { return messageLabel; }

protected:
    intptr_t answerUser = 0;
    AnswerCallback answerFunction = nullptr;
    intptr_t resultUser = 0;
    ResultCallback resultFunction = nullptr;
    ZOR::ZC_GUI_WLABEL* messageLabel = nullptr;
    std::wstring messageText;                    // kept for derived windows
};

// A new confirm window, not yet loaded.
ZCWindow* CreateConfirmWindow();
// Registers the confirm window under its class name (the registry also holds
// it from its creation on); answers the create function.
ZCWindow* (*RegisterConfirmWindowClass())();
