#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "engine/core/delegate.h"
#include "engine/core/vector2.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/widgets/base_progress.h"

namespace ZOR {

// A bar filled from its left edge to the ratio. Its texture holds the
// background in the left half and the fill in the right half. When the bar
// becomes full the completion record is invoked once; it is armed again only
// by a ratio below full.
class ZC_GUI_PROGRESS_BAR : public ZC_BASEPROGRESS {
public:
    ZC_GUI_PROGRESS_BAR();

    // False without "ID"; otherwise the id, and both sprites read the element
    // (texture, size, colour).
    bool Load(const pugi::xml_node& element);

    // Fill size and texture part for the ratio; the completion record when
    // the bar has just become full.
    void Apply() override;
    // Background, then fill; drawn whether visible or not.
    void Draw() override;
    float GetWidth() override { return size.x; }
    float GetHeight() override { return size.y; }
    ZCTexture* GetTexture() override { return background.texture; }
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    G_SPRITE& GetBackground() { return background; }
    G_SPRITE& GetFill() { return fill; }
    bool IsArmed() const { return armed; }

    // (-1, -1): the background texture's half width and its height.
    ZS_VECTOR2 size{-1.0f, -1.0f};
    // Invoked with the bar when it becomes full (not owned, may be null).
    ZCDelegate* completionRecord = nullptr;

private:
    G_SPRITE background;
    G_SPRITE fill;
    // A bar starts empty, so it starts armed.
    bool armed = true;
    bool made = false;
};

}  // namespace ZOR
