#pragma once

#include <cstdint>
#include <memory>

#include "engine/gui/pages/page_dots.h"

namespace pugi {
class xml_node;
}
class ZCGuiTree;
class ZCPages;
struct ZS_TRANSFORM;

// What the paged windows share around their pages: the page dots and the
// previous and next buttons.

// The page dots a window's settings ask for: the "page_number" texture, at
// "pos" ("x y") when given, under the parent transform, one dot per page of
// the pages. Null when the settings name no texture.
std::unique_ptr<ZCPageDots> LoadPageDots(const pugi::xml_node& settings, const ZCPages& pages,
                                         ZS_TRANSFORM* parent);

// The pages placed at the "gPages" element's "pos_x" and "pos_y" inside
// their window, when it gives both; otherwise where they are.
void PlacePages(ZCPages& pages, const pugi::xml_node& element);

// The page indicator named by the "gui" id of the description's "gPages"
// element, a sibling of the window's GUI element, given to the pages (none
// when the id names no indicator).
void AttachPageNumber(ZCPages& pages, ZCGuiTree* tree, const pugi::xml_node& gui);

// Swiping only on a touch platform; elsewhere the pages turn by buttons
// alone.
void SetupPageSwipe(ZCPages& pages);

// SetupPageSwipe, and on a touch platform the window's previous and next
// buttons hidden; elsewhere both buttons shown.
void SetupPageArrows(ZCGuiTree* tree, ZCPages& pages, int32_t previousId, int32_t nextId);
