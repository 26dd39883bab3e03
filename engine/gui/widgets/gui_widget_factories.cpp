/*
 * Turns XML elements into widgets, one function per kind, and lists those functions by name in a
 * table. A function returns null when a required attribute is missing; otherwise it returns a new
 * widget that the caller must take over. Each passes its widget and the element to
 * LoadGuiObjectCommon, and many optional attributes are applied only when present, so the widget's
 * own defaults hold otherwise.
 */
#include "engine/gui/widgets/gui_widget_factories.h"

#include <sstream>

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/core/vector2.h"
#include "engine/gui/widgets/gui_attributes.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include "engine/gui/widgets/gui_checkbox_ios.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_linebox.h"
#include "engine/gui/widgets/gui_listbox.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/pages/gui_page_number.h"
#include "engine/gui/widgets/gui_panel.h"
#include "engine/gui/widgets/gui_panel9.h"
#include "engine/gui/widgets/gui_progress_bar.h"
#include "engine/gui/widgets/gui_simple_slider.h"
#include "engine/gui/widgets/gui_slider13.h"
#include "engine/gui/widgets/gui_wlabel.h"

using namespace gui_attributes;
using ZOR::ZC_GUI_OBJECT;

namespace {

// Each "SCRIPTS" child whose "EVENT" is the name makes a new delegate, named
// by the child's text, with the widget as user value and no function; a
// later one replaces the earlier.
void ReadScriptHook(const pugi::xml_node& element, const char* event, bool needsText, ZC_GUI_OBJECT* widget,
                    std::unique_ptr<ZCDelegate>& hook) {
    // Without a SCRIPTS child pugixml hands back a null node with no children, so the loop does
    // nothing and the hook stays as it was.
    for (const pugi::xml_node& script : element.child("SCRIPTS").children()) {
        if (!Has(script, "EVENT") || Text(script, "EVENT") != event) continue;
        const std::string name = script.child_value();
        // An entry skipped here leaves an earlier delegate in place; with needsText false an empty
        // name still makes one.
        if (needsText && name.empty()) continue;
        // The callers pass a hook that is a member of the same widget, so the pointer kept as user
        // value does not outlive it.
        hook.reset(ZCDelegate::Create(nullptr, name.c_str(), reinterpret_cast<intptr_t>(widget)));
    }
}

// Limits read as signed numbers: 0 is no limit, and so is a negative one,
// which would otherwise refuse every text.
uint32_t Limit(const pugi::xml_node& element, const char* name) {
    const int32_t value = Signed(element, name);
    return value > 0 ? static_cast<uint32_t>(value) : 0u;
}

void ReadInputArea(ZOR::ZC_GUI_LINEBOX& box, const pugi::xml_node& element) {
    const pugi::xml_node area = element.child("INPUT_AREA");
    if (!area) return;
    std::istringstream stream(area.child_value());
    float left = 0, top = 0, right = 0, bottom = 0;
    // All four numbers must read, separated by white space: 10 5 200 30 sets the area, while 10 5
    // 200 fails at the fourth and leaves the box as it was.
    if (stream >> left >> top >> right >> bottom) box.SetInputArea(left, top, right, bottom);
}

// The match is exact, so LEFT, a lower-case right and unknown words give 3. Without the attribute
// this is not called and the box keeps its own alignment.
int32_t LineBoxAlignment(const std::string& text) {
    if (text == "RIGHT") return 5;
    if (text == "CENTER") return 4;
    return 3;
}

ZS_VECTOR2 Point(const pugi::xml_node& element, const char* name) {
    ZS_VECTOR2 point;
    point.Parse(Text(element, name));
    return point;
}

}  // namespace

ZC_GUI_OBJECT* CreateLabelWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "FONT_TEXTURE", "FONT"})) return nullptr;
    // The font comes before its texture here, but after it in the line box and list box
    // constructors; all are strings, so the compiler would accept a swap.
    auto* label = new ZOR::ZC_GUI_WLABEL(Id(element), Text(element, "FONT"), Text(element, "FONT_TEXTURE"),
                                         pugi::as_wide(Text(element, "TEXT")));
    if (Has(element, "LINE_HEIGHT")) label->SetLineHeight(static_cast<int>(Unsigned(element, "LINE_HEIGHT")));
    if (Has(element, "HOT_SPOT")) label->SetAlignment(Signed(element, "HOT_SPOT"));
    if (Has(element, "FONT_COLOR")) {
        ZS_COLOR color;
        // This kind parses FONT_COLOR as hex, while the line box and list box pass the same
        // attribute to DecimalColor, so a value cannot be moved between them unchanged.
        color.ParseHex(Text(element, "FONT_COLOR"));
        label->SetColor(color.GetARGB());
    }
    LoadGuiObjectCommon(label, element);
    return label;
}

ZC_GUI_OBJECT* CreateImageWidget(const pugi::xml_node& element) {
    // Only the id is checked here; the constructor gets the whole element and anything else is
    // left to it.
    if (!Has(element, "ID")) return nullptr;
    auto* image = new ZOR::ZC_GUI_IMAGE(element);
    LoadGuiObjectCommon(image, element);
    return image;
}

ZC_GUI_OBJECT* CreateButtonWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "TEXTURE"})) return nullptr;
    auto* button = new ZOR::ZC_GUI_BUTTON5(Id(element), Text(element, "TEXTURE"));
    LoadGuiObjectCommon(button, element);
    // Disables only when ENABLE is present and false; a missing attribute changes nothing.
    if (Has(element, "ENABLE") && !Bool(element, "ENABLE")) button->Disable();
    return button;
}

ZC_GUI_OBJECT* CreateCheckboxWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "TEXTURE"})) return nullptr;
    auto* box = new ZOR::ZC_GUI_CHECKBOX5(Id(element), Text(element, "TEXTURE"));
    LoadGuiObjectCommon(box, element);
    return box;
}

ZC_GUI_OBJECT* CreateCheckboxIosWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "TX_PANEL", "TX_BTN"})) return nullptr;
    auto* box = new ZOR::ZC_GUI_CHECKBOX_IOS(Id(element), Text(element, "TX_PANEL"), Text(element, "TX_BTN"));
    LoadGuiObjectCommon(box, element);
    return box;
}

ZC_GUI_OBJECT* CreatePanelWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "TEXTURE"})) return nullptr;
    auto* panel = new ZOR::ZC_GUI_PANEL(Id(element), Text(element, "TEXTURE"));
    if (Has(element, "MOVABLE")) panel->movable = Bool(element, "MOVABLE");
    LoadGuiObjectCommon(panel, element);
    ReadScriptHook(element, "GRAB", true, panel, panel->grabRecord);
    return panel;
}

ZC_GUI_OBJECT* CreatePanel9Widget(const pugi::xml_node& element) {
    if (!Has(element, "ID")) return nullptr;
    // Listed row by row, so TX_2_1 has index 3. The list must grow with kPieces: a larger count
    // alone would leave null names at the end.
    static const char* const kPieceNames[ZOR::ZC_GUI_PANEL9::kPieces] = {
        "TX_1_1", "TX_1_2", "TX_1_3", "TX_2_1", "TX_2_2", "TX_2_3", "TX_3_1", "TX_3_2", "TX_3_3"};
    ZOR::ZC_GUI_PANEL9::Names names;
    // A missing piece name does not stop the panel from being made, unlike the single TEXTURE of a
    // PANEL.
    for (int i = 0; i < ZOR::ZC_GUI_PANEL9::kPieces; ++i) names[static_cast<size_t>(i)] = Text(element, kPieceNames[i]);
    auto* panel = new ZOR::ZC_GUI_PANEL9(Id(element), names);
    if (Has(element, "MOVABLE")) panel->movable = Bool(element, "MOVABLE");
    LoadGuiObjectCommon(panel, element);
    return panel;
}

ZC_GUI_OBJECT* CreateLineBoxWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "TEXTURE", "FONT", "FONT_TEXTURE"})) return nullptr;
    auto* box = new ZOR::ZC_GUI_LINEBOX(Id(element), Text(element, "TEXTURE"), Text(element, "FONT_TEXTURE"),
                                        Text(element, "FONT"));
    LoadGuiObjectCommon(box, element);
    // Both limits are set before TEXT, so SetText already runs with them in place.
    if (Has(element, "MAXLEN")) box->SetMaxLength(Limit(element, "MAXLEN"));
    // Limit gives at most the largest int32_t, so the cast back cannot change the value.
    if (Has(element, "MAXLENPIX")) box->SetMaxPixelWidth(static_cast<int32_t>(Limit(element, "MAXLENPIX")));
    if (Has(element, "TEXT")) box->SetText(pugi::as_wide(Text(element, "TEXT")));
    if (Has(element, "CARRY_BLINK_TIME")) box->SetCaretBlinkTime(Float(element, "CARRY_BLINK_TIME", 0.5f));
    if (Has(element, "FONT_COLOR")) box->SetTextColor(DecimalColor(element, "FONT_COLOR", box->GetTextColor()));
    if (Has(element, "ALIGNMENT")) box->SetAlignment(LineBoxAlignment(Text(element, "ALIGNMENT")));
    ReadInputArea(*box, element);
    return box;
}

ZC_GUI_OBJECT* CreateListBoxWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE", "FONT", "FONT_TEXTURE"})) {
        return nullptr;
    }
    auto* list = new ZOR::ZC_GUI_LISTBOX(Id(element), Text(element, "LIST_TEXTURE"), Text(element, "PANEL_TEXTURE"),
                                         Text(element, "SLIDER12_TEXTURE"), Text(element, "FONT_TEXTURE"),
                                         Text(element, "FONT"), Float(element, "SLIDER_BTN_DIST", 1.5f));
    LoadGuiObjectCommon(list, element);
    // Takes the children of ITEMS whatever their tag; one without text adds an empty string.
    for (const pugi::xml_node& item : element.child("ITEMS").children()) list->AddItem(std::string(item.child_value()));
    if (Has(element, "VISIBLE_COUNT")) list->SetVisibleCount(static_cast<int32_t>(Unsigned(element, "VISIBLE_COUNT")));
    if (Has(element, "LEFT_MARGIN")) list->SetLeftMargin(Signed(element, "LEFT_MARGIN"));
    if (Has(element, "UPPER_MARGIN")) list->SetUpperMargin(Signed(element, "UPPER_MARGIN"));
    if (Has(element, "FONT_COLOR")) list->SetTextColor(DecimalColor(element, "FONT_COLOR", list->GetTextColor()));
    if (Has(element, "FONT_SELECTED_COLOR")) {
        list->SetSelectedColor(DecimalColor(element, "FONT_SELECTED_COLOR", list->GetSelectedColor()));
    }
    // Needs both attributes; one alone is ignored.
    if (HasAll(element, {"ROW_TEXTURE", "DRAW_COUNT"})) {
        list->SetRowTexture(Text(element, "ROW_TEXTURE"), Signed(element, "DRAW_COUNT"));
    }
    if (Has(element, "MAX_ROW")) list->maxRows = Unsigned(element, "MAX_ROW");
    return list;
}

ZC_GUI_OBJECT* CreateProgressBarWidget(const pugi::xml_node& element) {
    auto* bar = new ZOR::ZC_GUI_PROGRESS_BAR();
    // Load makes the ID check that the other functions make up front, so the bar already exists
    // and must be deleted on failure.
    if (!bar->Load(element)) {
        delete bar;
        return nullptr;
    }
    LoadGuiObjectCommon(bar, element);
    return bar;
}

ZC_GUI_OBJECT* CreateSlider13Widget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID", "TEXTURE", "START", "END"})) return nullptr;
    const ZS_VECTOR2 start = Point(element, "START");
    const ZS_VECTOR2 end = Point(element, "END");
    // The defaults give 0 to 100 in steps of 5, starting at 0. BTN_DISTANCE counts frame widths,
    // not pixels: the slider's LoadResources multiplies it by the frame size, so 1.5 with 32-wide
    // frames is 48.
    auto* slider = new ZOR::ZC_GUI_SLIDER13(
        Id(element), Text(element, "TEXTURE"), start.x, start.y, end.x, end.y, Float(element, "RADIUS", 20.0f),
        Float(element, "BTN_DISTANCE", 1.5f), Float(element, "MIN", 0.0f), Float(element, "MAX", 100.0f),
        Float(element, "STEP", 5.0f), Float(element, "VALUE", 0.0f));
    LoadGuiObjectCommon(slider, element);
    // Unlike GRAB, an entry with empty text still makes a delegate here.
    ReadScriptHook(element, "VALUE_CHANGED", false, slider, slider->valueChangedRecord);
    return slider;
}

ZC_GUI_OBJECT* CreateSimpleSliderWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"PROGRESS", "RUNNER", "ID"})) return nullptr;
    // No starting value is read from the element; the field begins at 0.
    auto* slider = new ZOR::ZC_GUI_SIMPLE_SLIDER(Id(element), Text(element, "PROGRESS"), Text(element, "RUNNER"));
    LoadGuiObjectCommon(slider, element);
    return slider;
}

ZC_GUI_OBJECT* CreatePageNumberWidget(const pugi::xml_node& element) {
    if (!HasAll(element, {"ID"})) return nullptr;
    auto* indicator = new ZCGUI_PageNumber(element);
    LoadGuiObjectCommon(indicator, element);
    return indicator;
}

// The table is built on the first call and lives until the program ends, so callers can keep the
// reference. It is const, so a new kind is added by a row here. The name need not match the class:
// CHECKBOX makes a ZC_GUI_CHECKBOX5.
const std::vector<ZS_GUI_FACTORY_ENTRY>& StandardGuiFactories() {
    static const std::vector<ZS_GUI_FACTORY_ENTRY> entries = {
        {"WLABEL", &CreateLabelWidget},
        {"IMAGE", &CreateImageWidget},
        {"BUTTON5", &CreateButtonWidget},
        {"CHECKBOX", &CreateCheckboxWidget},
        {"CHECKBOX_IOS", &CreateCheckboxIosWidget},
        {"PANEL", &CreatePanelWidget},
        {"PANEL9", &CreatePanel9Widget},
        {"LINEBOX", &CreateLineBoxWidget},
        {"LISTBOX", &CreateListBoxWidget},
        {"PROGRESS_BAR", &CreateProgressBarWidget},
        {"SLIDER13", &CreateSlider13Widget},
        {"SIMPLESLIDER", &CreateSimpleSliderWidget},
        {"PAGE_NUMBER", &CreatePageNumberWidget},
    };
    return entries;
}
