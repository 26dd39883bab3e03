#pragma once

#include <cstdint>

// The keyboard's side of the input: the virtual-key numbers the engine uses
// for keys (letters 65-90, digits 48-57, the editing and function keys, the
// numeric pad and punctuation) and the characters a key types.

// Virtual-key codes the engine refers to by name.
enum : int {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_CLEAR = 12,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_PAUSE = 19,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_SNAPSHOT = 44,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_LWIN = 91,
    VK_RWIN = 92,
    VK_APPS = 93,
    VK_NUMPAD0 = 96,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
    VK_OEM_1 = 186,       // ;
    VK_OEM_PLUS = 187,    // =
    VK_OEM_COMMA = 188,   // ,
    VK_OEM_MINUS = 189,   // -
    VK_OEM_PERIOD = 190,  // .
    VK_OEM_2 = 191,       // /
    VK_OEM_3 = 192,       // `
    VK_OEM_4 = 219,       // [
    VK_OEM_5 = 220,       // backslash
    VK_OEM_6 = 221,       // ]
    VK_OEM_7 = 222,       // '
    VK_OEM_102 = 226,     // the extra key beside left shift
};

// The virtual key of an SDL key (keycode and scancode, as in SDL_Keysym), 0
// for a key the engine has no number for. Letters and digits follow the
// keyboard layout (the keycode); punctuation follows the key's position (the
// scancode), as on the platform the numbers come from. With num lock off the
// numeric pad's digit and decimal keys are the editing keys printed on them.
int VirtualKeyFromSdl(int32_t keycode, int32_t scancode, bool numLock);

// The character of the key under the current layout without shift, as SDL
// reports it in the keycode; 0 when the keycode is not a printable character.
wchar_t LayoutCharacter(int32_t keycode);

// Writes the characters the key types into `out` (room for `capacity` units,
// always terminated) and answers their number. `layoutCharacter` is the
// layout's character for the key, or 0 to take the one the key code implies
// on a US layout. Shift reaches letters only through `upperCase` (shift held
// XOR caps lock on); digits and punctuation are never shifted.
int TranslateKey(int virtualKey, wchar_t layoutCharacter, bool upperCase, wchar_t* out,
                 int capacity);
