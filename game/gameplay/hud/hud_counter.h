#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector3.h"
#include "game/gameplay/hud/hud_base.h"
#include "game/services/text/checked_format.h"

namespace ZOR {
class ZC_GUI_WLABEL;
}

// A panel that watches one property ("effect_link") and, each time it rises
// from one non-zero value to another while the panel is shown, floats the
// gain as a short text over label widget 4: the text moves by "effect_shift"
// and fades from "effect_color_start" to "effect_color_end" in
// "effect_time" seconds, one text after another.
class gcHUD_Counter : public gcHUD_Base {
public:
    gcHUD_Counter() = default;

    void OnGuiLoaded(const pugi::xml_node& gui) override { BindLabel(gui); }
    void OnSettings(const pugi::xml_node& settings) override { LoadSettings(settings); }
    void OnShowStart() override { ClearQueue(); }
    void OnPropertyChanged(const char* name, const ZOR::gPlist* list) override;

    // Binds label widget 4 once; a label already bound stays.
    void BindLabel(const pugi::xml_node& gui);
    // The base settings, then the effect keys of "properties" when a label
    // is bound; the label is hidden at its start position.
    void LoadSettings(const pugi::xml_node& settings);
    // Hides the label and drops every waiting text.
    void ClearQueue();
    // Appends the text; shows it when it is the only one.
    void QueueText(const std::wstring& text);
    // The front text on its way; nothing without a label or a text.
    void ShowNextText();
    // The finish callback of a text's move.
    static void OnTextDone(intptr_t panel);
    // The colour tween's apply function.
    static void ApplyColour(intptr_t panel, ZOR::ZS_COLORf* colour);

    ZOR::ZC_GUI_WLABEL* GetLabel() const { return label; }
    const std::deque<std::wstring>& GetQueue() const { return queue; }
    int32_t GetLastValue() const { return lastValue; }
    const ZS_VECTOR3& GetStartPosition() const { return startPosition; }
    const ZS_VECTOR3& GetEndPosition() const { return endPosition; }

protected:
    ZS_VECTOR3 startPosition;
    ZS_VECTOR3 endPosition;
    float textTime = 1.0f;
    ZOR::ZS_COLORf startColour;
    ZOR::ZS_COLORf endColour;
    int32_t lastValue = 0;
    // "effect_text" translated, checked for its one integer.
    gcCheckedFormat textFormat;
    ZOR::ZC_GUI_WLABEL* label = nullptr;
    std::deque<std::wstring> queue;
};
