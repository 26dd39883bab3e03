#pragma once

#include <string>

class gcGameInterface;
namespace ZOR {
class ZC_GUI_BUTTON5;
class ZC_GUI_WLABEL;
}  // namespace ZOR
class ZCGuiTree;

// Small helpers the screens share: the game object reached through the
// service locator, the command line, translations and widgets by id.

// The installed game object, or null.
gcGameInterface* ScreenGame();
// Sends the command text to the game object; nothing without one.
void SendGameCommand(const char* command);
// True when the program was started straight into a level (the command-line
// key "level").
bool StartedIntoLevel();
// The translation of the key in the game's table; the empty text without a
// table.
std::wstring TranslateScreenText(const std::string& key);
// The label or button of that id in the tree; null when missing or of
// another class.
ZOR::ZC_GUI_WLABEL* FindLabel(ZCGuiTree* tree, int id);
ZOR::ZC_GUI_BUTTON5* FindButton5(ZCGuiTree* tree, int id);
// The text cut to at most maxLength characters.
std::wstring LimitText(std::wstring text, size_t maxLength);
