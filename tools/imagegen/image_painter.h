#pragma once
// Paints an image recipe into RGBA pixels.
#include <cstdint>
#include <vector>

#include "tools/imagegen/image_recipe.h"

namespace imagegen {

// The recipe's pixels, rows top down, 4 bytes a pixel (straight alpha),
// starting from transparent black. Each pixel averages samples x samples
// evenly spread points, so edges are smooth and the output depends only on
// the recipe.
std::vector<uint8_t> PaintImage(const ImageRecipe& recipe, int samples);

}  // namespace imagegen
