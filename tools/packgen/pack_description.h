#pragma once
// The description file of one pack ("PackNN/Description.xml"): the pack's
// name, winning score, pictures, its tile on the packs screen and the grid
// of its levels.
#include <string>

#include "tools/packgen/pack_list.h"

namespace packgen {

// The file names of a pack's generated pictures, unique to the pack
// ("pack01_background.png", "pack01_tile.png", "pack01_level.png").
std::string BackgroundImageName(const PackEntry& pack);
std::string TileImageName(const PackEntry& pack);
std::string LevelImageName(const PackEntry& pack);

// The description text of the pack at `index` of the list (UTF-8 XML);
// the same list gives the same bytes.
std::string PackDescriptionXml(const PackList& list, size_t index);

}  // namespace packgen
