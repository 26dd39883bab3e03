/*
 * Runs a text-entry dialog whose OK button follows the validity of the typed text. Loading finds
 * the widgets and the settings give the two colours. Each show starts from an empty text with OK
 * disabled, and each pointer or key release checks the text again through SetValidity. A press on
 * OK or cancel passes the text to the callback and hides the window.
 */
#include "engine/gui/windows/window_editbox.h"

#include "engine/core/color.h"
#include "engine/core/property_map.h"
#include "engine/gui/windows/window_manager.h"

// Thirty-one characters: space \ * / . - + = _ ? & ^ ! @ # $ % ( ) { } [ ] | > < , ` ~ ; :
const wchar_t kEditboxForbiddenChars[] = L" \\*/.-+=_?&^!@#$%(){}[]|><,`~;:";

void ZCWindow_Editbox::SetAnswerCallback(intptr_t user, AnswerCallback function) {
    answerUser = user;
    answerFunction = function;
}

void ZCWindow_Editbox::SetValidator(intptr_t user, Validator function) {
    validatorUser = user;
    validator = function;
}

void ZCWindow_Editbox::SetMaxLength(uint32_t length) {
    // The length goes straight to the line box and is not kept here, so a call before the GUI is
    // loaded has no effect.
    if (lineBox != nullptr) lineBox->SetMaxLength(length);
}

std::wstring ZCWindow_Editbox::GetText() const { return lineBox != nullptr ? lineBox->GetText() : std::wstring(); }

void ZCWindow_Editbox::OnGuiLoaded(const pugi::xml_node&) {
    okButton = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(guiTree->FindById(ID_OK));
    lineBox = dynamic_cast<ZOR::ZC_GUI_LINEBOX*>(guiTree->FindById(ID_LINEBOX));
    hintLabel = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(guiTree->FindById(ID_HINT));
    if (lineBox == nullptr) return;
    lineBox->SetFocusLock(true);
    lineBox->SetForbiddenChars(kEditboxForbiddenChars);
}

void ZCWindow_Editbox::OnSettings(const pugi::xml_node& settings) {
    ZCPropertyMap map;
    map.LoadXml(settings);
    ZS_COLOR colour;
    // A missing key leaves the colour as it was, at first white for normal text and red for
    // errors.
    if (map.Has("text_color")) {
        colour.ParseHex(map.Get("text_color").GetString());
        textColor = colour.GetARGB();
    }
    if (map.Has("text_color_error")) {
        colour.ParseHex(map.Get("text_color_error").GetString());
        errorColor = colour.GetARGB();
    }
}

void ZCWindow_Editbox::OnShowStart() {
    if (lineBox != nullptr) {
        // The last show may have ended with the error colour still set.
        lineBox->SetTextColor(textColor);
        lineBox->SetText(L"");
    }
    // Comes after the text is cleared: SetValidity reads the text, and an empty one keeps the hint
    // hidden.
    SetValidity(false);
}

void ZCWindow_Editbox::OnShown() {
    if (lineBox != nullptr) lineBox->SetFocus(true);
}

void ZCWindow_Editbox::SetValidity(bool valid) {
    if (okButton == nullptr) return;
    if (hintLabel != nullptr) hintLabel->SetVisible(false);
    if (valid) {
        okButton->Enable();
        return;
    }
    okButton->Disable();
    // An empty text disables OK without a hint, since nothing wrong has been typed yet.
    if (hintLabel != nullptr && !GetText().empty()) hintLabel->SetVisible(true);
}

ZS_GUI_EVENT* ZCWindow_Editbox::OnPointerUp(int32_t key) {
    // The base class handles the release first; the text is read after that.
    ZS_GUI_EVENT* answer = ZCWindow::OnPointerUp(key);
    if (lineBox == nullptr) return answer;
    const std::wstring text = lineBox->GetText();
    if (text.empty()) {
        SetValidity(false);
    } else if (validator == nullptr) {
        SetValidity(true);
    } else if (validator(validatorUser, text)) {
        SetValidity(true);
        lineBox->SetTextColor(textColor);
    } else {
        SetValidity(false);
        lineBox->SetTextColor(errorColor);
    }
    return answer;
}

void ZCWindow_Editbox::OnButton(int32_t widgetId) {
    bool ok = false;
    if (widgetId == ID_OK) {
        ok = true;
    } else if (widgetId != ID_CANCEL) {
        return;
    }
    // Cancel passes the current text as well, so the callback must look at ok before using it.
    if (answerFunction != nullptr) answerFunction(answerUser, ok, GetText());
    if (manager != nullptr) {
        manager->Hide(name, false);
    } else {
        Hide(false);
    }
}
