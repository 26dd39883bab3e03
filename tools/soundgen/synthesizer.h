#pragma once
// Renders a sound recipe into 16-bit PCM.
#include <cstdint>
#include <vector>

#include "tools/soundgen/sound_recipe.h"

namespace soundgen {

// Interleaved signed 16-bit samples, recipe.channels per frame, at `rate`
// frames per second, as long as the recipe. The same recipe always gives the
// same samples (the noise comes from a fixed-seed generator).
std::vector<int16_t> RenderSound(const SoundRecipe& recipe, int rate);

}  // namespace soundgen
