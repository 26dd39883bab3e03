#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/windows/window.h"

namespace ZOR {
class G_TROPHY;
class ZC_GUI_IMAGE;
class ZC_GUI_WLABEL;
}  // namespace ZOR

// The pop-up announcing a trophy just achieved ("trophy_get"): its open
// image (image 1), title (label 3), description (label 4) and bonus (label
// 5, whose loaded text is the bonus format). Every achieved trophy is queued
// here and the window is queued in the manager once per trophy; each
// showing takes the trophy queued last and pauses the level until it has
// hidden. A showing that found no trophy neither pauses nor resumes.
// Button 2 closes it and saves the profiles.
class gcWindow_TrophyGet : public ZCWindow {
public:
    enum : int32_t { ID_IMAGE = 1, ID_OK = 2, ID_TITLE = 3, ID_DESCRIPTION = 4, ID_BONUS = 5 };
    static constexpr size_t kMaxText = 256;

    gcWindow_TrophyGet() = default;
    ~gcWindow_TrophyGet() override = default;

    static ZCWindow* Create() { return new gcWindow_TrophyGet(); }

    // Appends the trophy (not owned) when it is not null.
    void QueueTrophy(ZOR::G_TROPHY* trophy);
    // The game's hook: the trophy goes to the pop-up "trophy_get" of the
    // screens' window manager (nothing when it is not loaded); the caller
    // then queues the window.
    static void QueueTrophyHook(ZOR::G_TROPHY* trophy);
    void Fill(ZOR::G_TROPHY* trophy);

    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnShowStart() override;
    void OnHidden() override;
    // "set_trophy" with a trophy name fills the pop-up with that trophy.
    void OnCommand(const std::string& command, const std::string& argument) override;
    void OnButton(int32_t widgetId) override;

    size_t GetPendingCount() const { return pending.size(); }

private:
    std::wstring bonusFormat;
    ZOR::ZC_GUI_IMAGE* image = nullptr;
    ZOR::ZC_GUI_WLABEL* titleLabel = nullptr;
    ZOR::ZC_GUI_WLABEL* descriptionLabel = nullptr;
    ZOR::ZC_GUI_WLABEL* bonusLabel = nullptr;
    std::vector<ZOR::G_TROPHY*> pending;
    // This showing took a trophy and paused the level.
    bool paused = false;
};
