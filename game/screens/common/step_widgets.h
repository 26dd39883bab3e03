#pragma once

#include <cstdint>
#include <deque>
#include <string>

class ZCGuiTree;

// Tutorial steps name the widgets a window locks as texts of the form
// window name, ".", decimal widget id ("mode_select.3").

// The widget id of such a text when it is meant for the window of that name:
// the name, then the dot, then only decimal digits (at most nine). False for
// any other text, so "mode_select_pack_lock.2" is no text for "mode_select".
bool ParseStepWidget(const std::string& text, const std::string& windowName, int32_t& id);

// Enables or disables, with their children, the widgets of the tree that the
// texts name for that window; texts for other windows and ids without a
// widget are skipped.
void EnableStepWidgets(ZCGuiTree* tree, const std::string& windowName, const std::deque<std::string>& texts,
                       bool enabled);
