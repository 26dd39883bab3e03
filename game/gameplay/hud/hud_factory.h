#pragma once

namespace pugi {
class xml_document;
}
class ZCWindow;

// The HUD window manager's default factory: the panel class that the root's
// "_type" names exactly ("SG_HUD_BASE", "SG_HUD_LEVEL_PROGRESS",
// "HUD_MULTIPLER", "SG_HUD_LEVEL_PROGRESS_BOWLING",
// "HUD_LEVEL_PROGRESS_BONUS", "HUD_COUNTER"), loaded from the root. Null
// without "_type" or "_name" on the root (empty values count as present) or
// for any other type.
ZCWindow* CreateHudWindow(const pugi::xml_document& document);
