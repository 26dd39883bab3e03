#pragma once

#include "game/gameplay/hud/hud_counter.h"

namespace ZOR {
class G_ANIMATION;
}

// The multiplier panel: a counter that also shows the multiplier timer's
// fill ("multipler_percent", 0 to 1) as a frame of image widget 1's strip.
class gcHUD_Multipler : public gcHUD_Counter {
public:
    gcHUD_Multipler() = default;

    void OnOpened() override { BindAnimation(); }
    void OnPropertyChanged(const char* name, const ZOR::gPlist* list) override;

    // The sprite of image widget 1, shown at frame 0.
    void BindAnimation();

    ZOR::G_ANIMATION* GetAnimation() const { return animation; }

private:
    ZOR::G_ANIMATION* animation = nullptr;
};
