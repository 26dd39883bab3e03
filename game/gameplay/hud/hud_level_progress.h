#pragma once

#include <cstdint>

#include "engine/graphics/font_ref.h"
#include "game/gameplay/hud/hud_base.h"

class gcCard;
namespace ZOR {
class G_ANIMATION;
}

// Counts the special cards removed in the current deal and draws the count
// in "font_score" at image widget 2; image widget 1's animation plays once
// for every move that removes one. It reads no elements or properties.
class gcHUD_LevelProgress : public gcHUD_Base {
public:
    gcHUD_LevelProgress();

    void Draw() override;
    void OnGuiLoaded(const pugi::xml_node& gui) override { BindAnchor(gui); }
    void OnSettings(const pugi::xml_node& settings) override { LoadSettings(settings); }
    void OnOpened() override { BindAnimation(); }

    void BindAnchor(const pugi::xml_node& gui);
    void BindAnimation();
    // Only "font_score", against the game's font manager.
    void LoadSettings(const pugi::xml_node& settings);

    void OnLevelStarted();
    void OnPairRemoved(gcCard* first, gcCard* second);
    void OnPairRestored(gcCard* first, gcCard* second);
    void OnChainCardTaken(gcCard* card);
    void OnChainCardReturned(gcCard* card);

    int32_t GetCount() const { return count; }
    const ZS_FONT_REF& GetScoreFont() const { return scoreFont; }
    ZOR::G_ANIMATION* GetAnimation() const { return animation; }

private:
    // The font colour with its alpha scaled by the panel's fade.
    uint32_t FadedColour(uint32_t argb) const;
    void PlayAnimation();

    int32_t count = 0;
    ZOR::ZC_GUI_OBJECT* anchor = nullptr;
    ZOR::G_ANIMATION* animation = nullptr;
    ZS_FONT_REF scoreFont;
};
