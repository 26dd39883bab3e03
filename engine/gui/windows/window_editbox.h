#pragma once

#include <string>

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_linebox.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window.h"

// The characters typing never puts into the editbox's line box.
extern const wchar_t kEditboxForbiddenChars[];

// A text-entry dialog: line box 2, OK button 3, cancel button 4, and hint
// label 5 shown while a non-empty text is invalid. Every show clears the
// text; the text is validated on every release (so after each key stroke).
// It hides itself after an answer.
class ZCWindow_Editbox : public ZCWindow {
public:
    using AnswerCallback = void (*)(intptr_t user, bool ok, const std::wstring& text);
    using Validator = bool (*)(intptr_t user, const std::wstring& text);

    enum : int32_t { ID_LINEBOX = 2, ID_OK = 3, ID_CANCEL = 4, ID_HINT = 5 };

    void SetAnswerCallback(intptr_t user, AnswerCallback function);
    void SetValidator(intptr_t user, Validator function);
    void SetMaxLength(uint32_t length);
    std::wstring GetText() const;

    void OnGuiLoaded(const pugi::xml_node& gui) override;
    // "text_color" and "text_color_error", AARRGGBB, as key and value children.
    void OnSettings(const pugi::xml_node& settings) override;
    void OnShowStart() override;
    void OnShown() override;
    ZS_GUI_EVENT* OnPointerUp(int32_t key) override;
    void OnButton(int32_t widgetId) override;

    ZOR::ZC_GUI_LINEBOX* GetLineBox() const { return lineBox; }
    uint32_t GetTextColor() const { return textColor; }
    uint32_t GetErrorColor() const { return errorColor; }

protected:
    void SetValidity(bool valid);

    ZOR::ZC_GUI_LINEBOX* lineBox = nullptr;
    ZOR::ZC_GUI_BUTTON5* okButton = nullptr;
    ZOR::ZC_GUI_WLABEL* hintLabel = nullptr;
    uint32_t textColor = 0xFFFFFFFFu;
    uint32_t errorColor = 0xFFFF0000u;
    intptr_t answerUser = 0;
    AnswerCallback answerFunction = nullptr;
    intptr_t validatorUser = 0;
    Validator validator = nullptr;
};
