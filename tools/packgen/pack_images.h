#pragma once
// The pictures of a pack, written as recipes for the image generator
// (tools/imagegen): the table background, the pack's tile on the packs
// screen and the level tile (an open and a locked frame side by side), all
// in the pack's tint.
#include <string>

#include "tools/packgen/pack_list.h"

namespace packgen {

// The image generator's settings text that paints the three pictures of the
// pack at `index` into the pack's folder of the output folder.
std::string PackImageRecipes(const PackList& list, size_t index);

}  // namespace packgen
