#pragma once

namespace ZOR {
class G_ANIMATION;
class ZC_GUI_IMAGE;
}  // namespace ZOR

// The image widget shows the animation's current frame region: its texture
// path and texel rectangle. A widget whose texture is not loaded (its window
// is not resident) only takes the path and loads it when the window opens.
void ShowTrophyImage(ZOR::ZC_GUI_IMAGE* image, ZOR::G_ANIMATION& animation);
