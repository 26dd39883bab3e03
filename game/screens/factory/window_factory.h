#pragma once

#include <cstddef>

class ZCWindow;
namespace pugi {
class xml_document;
}

// The game's default window factory, handed to the screens' window manager:
// the class named by the description root's "_type" (exact, whole-text,
// case-sensitive comparison, in the table's order), constructed and loaded
// from the description. Null when the root lacks "_type" or "_name", or the
// type is not in the table. The manager asks the class registry first.
ZCWindow* CreateGameWindow(const pugi::xml_document& document);

// The factory's type names in the order they are tested.
size_t GetGameWindowTypeCount();
const char* GetGameWindowType(size_t index);

// Registers the screens' registry classes ("SG_WINDOW_PACK",
// "GG_WINDOW_OFFERWALL", "SG_WINDOW_TROPHY", "SG_WINDOW_TROPHY_GET") and
// installs the catalogue's page-view factory (the levels screen's grid per
// pack). The game's start-up calls it before the packs and the windows are
// loaded: registrations by static initialisers in a static library would be
// dropped by the linker. Calling it again changes nothing.
void RegisterGameWindowClasses();
