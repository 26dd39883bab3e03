/*
 * Turns a press on the dialog's buttons into a yes/no answer and a signed result, hands them to
 * whichever callbacks are set, and then hides the window.
 */
#include "engine/gui/windows/window_confirm.h"

#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_manager.h"

void ZCWindow_Confirm::SetAnswerCallback(intptr_t user, AnswerCallback function) {
    answerUser = user;
    answerFunction = function;
}

void ZCWindow_Confirm::SetResultCallback(intptr_t user, ResultCallback function) {
    resultUser = user;
    resultFunction = function;
}

void ZCWindow_Confirm::OnGuiLoaded(const pugi::xml_node&) {
    // The label stays null when widget 2 is of another class, so users of GetMessageLabel must
    // check it.
    messageLabel = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(guiTree->FindById(ID_MESSAGE));
}

void ZCWindow_Confirm::OnButton(int32_t widgetId) {
    bool yes = false;
    int32_t result = 0;
    switch (widgetId) {
        case ID_YES: yes = true; result = 1; break;
        // No and close both answer false; the result alone tells them apart, -1 against 0.
        case ID_NO: result = -1; break;
        case ID_CLOSE: break;
        default: return;  // the window stays
    }
    // Both callbacks run before the hide starts.
    if (answerFunction != nullptr) answerFunction(answerUser, yes);
    if (resultFunction != nullptr) resultFunction(resultUser, result);
    if (manager != nullptr) {
        manager->Hide(name, false);
    } else {
        Hide(false);
    }
}

ZCWindow* CreateConfirmWindow() { return new ZCWindow_Confirm(); }

ZCWindow* (*RegisterConfirmWindowClass())() {
    ZCWindowClassRegistry::Instance().Register(kConfirmWindowClass, &CreateConfirmWindow);
    return &CreateConfirmWindow;
}
