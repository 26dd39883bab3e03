#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/gui/bots/action_queue.h"
#include "game/gameplay/hud/hud_base.h"

class gcCard;
namespace ZOR {
class ZC_GUI_WLABEL;
class ZC_GUI_PROGRESS_BAR;
}  // namespace ZOR

// The bonus bar: every removed pair and every card taken onto the chain is a
// point of the current run; a deal from the stock closes the run, which
// stays on the bar only with more than "save_point" points. At "max_point"
// points the bar is full: the bonus event goes out with "bonus" once, the
// "particle_win" effect starts and the win image plays, until the next deal
// of a level. Widgets: 0 the run label, 1 the bonus label, 2 the bar, 3 the
// win image. It reads no elements.
class gcHUD_LevelProgress_Bonus : public gcHUD_Base {
public:
    gcHUD_LevelProgress_Bonus();

    void OnGuiLoaded(const pugi::xml_node& gui) override { BindWidgets(gui); }
    void OnSettings(const pugi::xml_node& settings) override { LoadSettings(settings); }
    void UpdateContent() override { barTween.Tick(); }

    void BindWidgets(const pugi::xml_node& gui);
    // The settings element's key/value children; label 1 shows "bonus".
    void LoadSettings(const pugi::xml_node& settings);

    void AddPoint();
    void RemovePoint();
    void CloseRun();
    void ReopenRun();
    void OnLevelStarted();
    void OnLevelCleared();
    void OnBonusEarned(unsigned int value);
    void PlayWinEffect();
    // The bar glides to total / "max_point" from where it stands.
    void RefreshBar();
    static void ApplyBarPercent(intptr_t panel, float* percent);

    // Full at "max_point" points; a "max_point" of 0 is full from the start.
    bool IsFull() const;
    // The percentage the bar glides to: 100 when full, no division by 0.
    float TargetPercent() const;

    uint32_t GetRunPoints() const { return runPoints; }
    uint32_t GetTotalPoints() const { return totalPoints; }
    const std::vector<uint32_t>& GetSavedRuns() const { return savedRuns; }
    const ZCPropertyMap& GetSettings() const { return settings; }
    ZOR::ZC_GUI_PROGRESS_BAR* GetBar() const { return bar; }
    ZOR::ZC_GUI_WLABEL* GetRunLabel() const { return runLabel; }
    size_t GetTweenCount() const { return barTween.Count(); }

private:
    ZCPropertyMap settings;
    uint32_t runPoints = 0;
    uint32_t totalPoints = 0;
    ZCActionQueue barTween;
    std::vector<uint32_t> savedRuns;
    ZOR::ZC_GUI_WLABEL* runLabel = nullptr;
    ZOR::ZC_GUI_PROGRESS_BAR* bar = nullptr;
};
