#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/windows/window.h"
#include "game/gameplay/panels/finish_panel_interface.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/common/settings_map.h"

// The panel over the board when a level has ended ("gameplay_finish"): the
// result word (label 4), the level number (5), this play's score (6), the
// level's best (7) and, on a pack's last level, the points still missing to
// open the next pack (8); buttons next (1), restart (2) and level list (3).
// Labels 5 to 8 keep their texts as loaded from the description as formats.
// It reaches the level only by command texts to the game object, sent when
// it has finished hiding.
class SG_FINISH_PANEL : public ZCWindow, public gcFinishPanelInterface {
public:
    enum : int32_t {
        ID_NEXT = 1,
        ID_RESTART = 2,
        ID_LEVELS = 3,
        ID_WORD = 4,
        ID_LEVEL = 5,
        ID_SCORE = 6,
        ID_BEST = 7,
        ID_MISSING = 8,
    };
    static constexpr size_t kMaxText = 256;

    SG_FINISH_PANEL() = default;
    ~SG_FINISH_PANEL() override = default;

    void OnSettings(const pugi::xml_node& settings) override { LoadSettings(settings); }
    void LoadSettings(const pugi::xml_node& settings);

    void ShowThrowWord(int32_t kind, int32_t count) override;
    void SetResultTexts(const std::wstring& playText, const std::wstring& bestText) override;

    void OnShowStart() override;
    void OnButton(int32_t widgetId) override;
    void OnHidden() override;

    int32_t GetPressedButton() const { return pressedButton; }
    const gcSettingsMap& GetSettings() const { return settings; }

private:
    // The label's text as loaded is its format, remembered at first use.
    static const std::wstring& RememberFormat(std::wstring& format, ZOR::ZC_GUI_WLABEL* label);

    int32_t pressedButton = 0;
    std::wstring levelFormat;
    std::wstring scoreFormat;
    std::wstring bestFormat;
    std::wstring missingFormat;
    gcSettingsMap settings;
};
