#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/graphics/font_ref.h"
#include "game/gameplay/hud/hud_base.h"

class gcCard;
namespace ZOR {
class G_ANIMATION;
}

// The bowling frame panel: the pins (special cards) of each roll of the
// current deal, the first two drawn in a row of boxes (image widget 2,
// stepped by "score_shift") with "font_score", and their total shown as a
// frame of image widget 1's animation. Clicks do nothing.
class gcHUD_LevelProgress_Bowling : public gcHUD_Base {
public:
    gcHUD_LevelProgress_Bowling();

    void Draw() override;
    void OnGuiLoaded(const pugi::xml_node& gui) override { BindBoxImage(gui); }
    void OnSettings(const pugi::xml_node& settings) override { LoadSettings(settings); }
    void OnOpened() override { BindAnimation(); }
    void OnButton(int32_t) override {}

    // Image widget 2, hidden at once: drawn only by Draw, once per box.
    void BindBoxImage(const pugi::xml_node& gui);
    void BindAnimation();
    // The base settings, "font_score" and the settings' "score_shift".
    void LoadSettings(const pugi::xml_node& settings);

    // One roll of 0, two boxes.
    void OnLevelStarted();
    // A pass ended on an empty stock: a new roll of 0.
    void OnStockEmpty();
    // The redeal after an empty stock was undone: the newest roll goes (the
    // first roll of a deal always stays).
    void OnStockEmptyUndone();
    void OnPairRemoved(gcCard* first, gcCard* second);
    void OnPairRestored(gcCard* first, gcCard* second);

    const std::vector<int32_t>& GetRolls() const { return rolls; }
    int32_t GetBoxCount() const { return boxCount; }
    const ZS_VECTOR2& GetBoxStep() const { return boxStep; }
    int32_t SumRolls() const;
    ZOR::G_ANIMATION* GetAnimation() const { return animation; }

private:
    // The font colour with its alpha scaled by the panel's fade.
    uint32_t FadedColour(uint32_t argb) const;
    void ShowTotal();

    std::vector<int32_t> rolls{0};
    int32_t boxCount = 2;
    ZS_VECTOR2 boxStep;
    ZOR::ZC_GUI_OBJECT* boxImage = nullptr;
    ZOR::G_ANIMATION* animation = nullptr;
    ZS_FONT_REF scoreFont;
};
