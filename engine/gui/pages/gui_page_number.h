#pragma once

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/pages/page_dots.h"

// The page indicator widget: a row of dots with a previous and a next button.
// The buttons are not children: the widget forwards input, drawing, resources
// and alpha to them itself, and their transforms and the dots' follow the
// widget's. A click on a button moves the current dot and runs the change
// callback, through which the owner (a pages object) turns the page.
class ZCGUI_PageNumber : public ZOR::ZC_GUI_OBJECT {
public:
    using ChangeFunction = void (*)(intptr_t user);

    // "ID", "FILE" (the dot texture) and "BUTTONS", whose first and second
    // child elements describe the previous and the next button ("ID",
    // "TEXTURE" and a "TRANSFORM" child). A missing button description gives
    // a button of id 0 without texture, so the widget always has both.
    explicit ZCGUI_PageNumber(const pugi::xml_node& element);

    // The dots' operation of that name, then the buttons follow.
    void SetCount(int32_t n);
    void SetCurrent(int32_t index);
    int32_t GetCurrent() const { return dots.GetCurrent(); }
    int32_t GetCount() const { return static_cast<int32_t>(dots.GetCount()); }

    void SetChangeCallback(intptr_t user, ChangeFunction function);
    intptr_t GetChangeUser() const { return changeUser; }

    // The previous button's dispatch, then the next button's when the first
    // answered nothing; either answer becomes the widget's own record.
    ZS_GUI_EVENT* Update() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    ZS_GUI_EVENT* OnPointerMove() override;
    // A click on a button moves the dot, updates the buttons and runs the
    // change callback.
    ZS_GUI_EVENT* OnPointerUp() override;
    void Draw() override;
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    ZCPageDots& GetDots() { return dots; }
    ZOR::ZC_GUI_BUTTON5* GetPreviousButton() const { return previousButton.get(); }
    ZOR::ZC_GUI_BUTTON5* GetNextButton() const { return nextButton.get(); }

private:
    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> MakeButton(const pugi::xml_node& description);
    // Next disabled on the last page, previous on the first; each button's
    // hover then follows the pointer again.
    void UpdateButtons();
    ZS_GUI_EVENT* Forward(ZS_GUI_EVENT* (ZOR::ZC_GUI_OBJECT::*dispatch)());

    ZCPageDots dots;
    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> previousButton;
    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> nextButton;
    intptr_t changeUser = 0;
    ChangeFunction changeFunction = nullptr;
};
