#pragma once

#include <pugixml.hpp>

class ZCPages;
class gPackInfo;

// Makes the page view of a pack's levels, which the levels screen defines;
// the view loads itself from the "levels" element. Without a factory a pack
// has no page view, and its level list is still read.
using gLevelPagesFactory = ZCPages* (*)(gPackInfo& pack, const pugi::xml_node& levels);

// Installs the factory (null: none); answers the one in place before.
gLevelPagesFactory SetLevelPagesFactory(gLevelPagesFactory factory);
gLevelPagesFactory GetLevelPagesFactory();
