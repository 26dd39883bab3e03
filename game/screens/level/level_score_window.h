#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/gui/windows/window.h"
#include "game/gameplay/panels/score_window_interface.h"
#include "game/screens/common/settings_map.h"

// The short flash over the board ("gameplay_score") that names a result or
// announces a bonus in label 1, plays the matching sound and the settings'
// particle effect, and hides itself as soon as it is shown; its description
// sets how long it stays readable. Level input is blocked from the start of
// each showing to its end.
//
// Every request queues one showing in the window's manager and keeps its
// own continuation; a showing takes the oldest request not yet shown, and
// that request's continuation runs once, when the showing has hidden. The
// texts are set at once, also while an earlier request is still showing.
class SG_WINDOW_LEVEL_SCORE : public ZCWindow, public gcScoreWindowInterface {
public:
    enum : int32_t { ID_TEXT = 1 };

    SG_WINDOW_LEVEL_SCORE() = default;
    // Takes the effect off the root transform when it still hangs there.
    ~SG_WINDOW_LEVEL_SCORE() override;

    void OnSettings(const pugi::xml_node& settings) override { LoadSettings(settings); }
    // The settings, then the effect "particles" hangs on the root transform.
    void LoadSettings(const pugi::xml_node& settings);

    void ShowThrowWord(int32_t kind, int32_t count, Continuation then) override;
    void ShowBonusText(const std::wstring& text, Continuation then) override;

    void OnShowStart() override;
    void OnShowStarted() override;
    void OnShown() override;
    void OnHidden() override;
    void OnButton(int32_t) override {}

    const std::string& GetPendingSound() const { return pendingSound; }
    const gcSettingsMap& GetSettings() const { return settings; }
    // Requests queued and not yet shown.
    size_t GetWaitingRequestCount() const { return waiting.size(); }

private:
    void SetText(const std::wstring& text);
    // Queues the showing with its continuation; without a manager that can
    // show the window the continuation runs at once.
    void Request(Continuation then);

    gcSettingsMap settings;
    std::string pendingSound;
    std::deque<Continuation> waiting;
    // The continuation of the request being shown, taken at show start.
    Continuation current;
    bool hasCurrent = false;
};
