/*
 * Couples a row of page dots with two buttons that step through them. A click moves the dot,
 * refreshes which buttons are enabled and then runs the change callback, which can read the new
 * page through GetCurrent. SetCount and SetCurrent refresh the buttons too but do not run the
 * callback, so the owner can call them from its own page change without looping back.
 */
#include "engine/gui/pages/gui_page_number.h"

#include "engine/graphics/xml_numbers.h"

ZCGUI_PageNumber::ZCGUI_PageNumber(const pugi::xml_node& element)
    : ZOR::ZC_GUI_OBJECT(AttributeSigned(element, "ID")) {
    dots.SetTexture(element.attribute("FILE").as_string());
    dots.SetParentTransform(transform);
    const pugi::xml_node buttons = element.child("BUTTONS");
    const pugi::xml_node previous = buttons.first_child();
    // pugixml answers a missing element with a null node whose siblings and attributes are empty
    // too, so both buttons get made and the other methods use them without a null check.
    previousButton = MakeButton(previous);
    nextButton = MakeButton(previous.next_sibling());
    UpdateButtons();
}

std::unique_ptr<ZOR::ZC_GUI_BUTTON5> ZCGUI_PageNumber::MakeButton(const pugi::xml_node& description) {
    std::unique_ptr<ZOR::ZC_GUI_BUTTON5> button(
        new ZOR::ZC_GUI_BUTTON5(AttributeSigned(description, "ID"), description.attribute("TEXTURE").as_string()));
    button->GetTransform()->Parse(description.child_value("TRANSFORM"));
    button->GetTransform()->parent = transform;
    button->SetOwner(this);
    return button;
}

void ZCGUI_PageNumber::SetCount(int32_t n) {
    dots.SetCount(n < 0 ? 0u : static_cast<uint32_t>(n));
    UpdateButtons();
}

void ZCGUI_PageNumber::SetCurrent(int32_t index) {
    dots.SetCurrent(index);
    UpdateButtons();
}

void ZCGUI_PageNumber::SetChangeCallback(intptr_t user, ChangeFunction function) {
    changeUser = user;
    changeFunction = function;
}

void ZCGUI_PageNumber::UpdateButtons() {
    // No page after the current one: also with no pages at all, and when the
    // count shrank below the current page.
    if (static_cast<int64_t>(dots.GetCurrent()) + 1 >= static_cast<int64_t>(dots.GetCount())) {
        // With 3 dots, current 2 gives 3 >= 3 and ends here; current 1 gives 2 >= 3 and leaves the
        // button enabled.
        nextButton->Disable();
    } else {
        nextButton->Enable();
    }
    nextButton->DispatchPointerMove();
    if (dots.GetCurrent() != 0) {
        previousButton->Enable();
    } else {
        previousButton->Disable();
    }
    previousButton->DispatchPointerMove();
}

ZS_GUI_EVENT* ZCGUI_PageNumber::Forward(ZS_GUI_EVENT* (ZOR::ZC_GUI_OBJECT::*dispatch)()) {
    ZS_GUI_EVENT* answer = ((*previousButton).*dispatch)();
    if (answer == nullptr) answer = ((*nextButton).*dispatch)();
    if (answer == nullptr) return nullptr;
    // Of the button's record only the kind is carried over; whatever else it holds does not reach
    // the caller.
    event.kind = answer->kind;
    return &event;
}

ZS_GUI_EVENT* ZCGUI_PageNumber::Update() { return Forward(&ZOR::ZC_GUI_OBJECT::DispatchUpdate); }

ZS_GUI_EVENT* ZCGUI_PageNumber::OnPointerDown() { return Forward(&ZOR::ZC_GUI_OBJECT::DispatchPointerDown); }

ZS_GUI_EVENT* ZCGUI_PageNumber::OnPointerMove() { return Forward(&ZOR::ZC_GUI_OBJECT::DispatchPointerMove); }

ZS_GUI_EVENT* ZCGUI_PageNumber::OnPointerUp() {
    // Unlike in Forward, only a click counts: any other answer from the previous button still lets
    // the next one have the release. The kind is read only after IsGuiEventRecord has accepted the
    // pointer.
    const ZS_GUI_EVENT* answer = previousButton->DispatchPointerUp();
    if (IsGuiEventRecord(answer) && answer->kind == EVENT_CLICK) {
        dots.Previous();
    } else {
        answer = nextButton->DispatchPointerUp();
        if (!IsGuiEventRecord(answer) || answer->kind != EVENT_CLICK) return nullptr;
        dots.Next();
    }
    UpdateButtons();
    // Runs last, when dot and buttons agree. It also runs when the dot stayed put, since Previous
    // and Next ignore a step past either end.
    if (changeFunction != nullptr) changeFunction(changeUser);
    event.kind = EVENT_CLICK;
    return &event;
}

void ZCGUI_PageNumber::Draw() {
    if (!visible) return;
    dots.Draw();
    previousButton->DrawTree();
    nextButton->DrawTree();
}

void ZCGUI_PageNumber::LoadResources() {
    dots.LoadTexture();
    previousButton->LoadResourcesTree();
    nextButton->LoadResourcesTree();
}

void ZCGUI_PageNumber::ReleaseResources() {
    dots.ReleaseTexture();
    previousButton->ReleaseResourcesTree();
    nextButton->ReleaseResourcesTree();
}

void ZCGUI_PageNumber::OnAlphaChanged(float value) {
    ZOR::ZC_GUI_OBJECT::OnAlphaChanged(value);
    previousButton->SetAlpha(value);
    nextButton->SetAlpha(value);
}
