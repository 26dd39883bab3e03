/*
 * Maps SDL keys to Windows-style virtual key numbers and to the characters they type.
 * VirtualKeyFromSdl goes by the layout's keycode first and by the key's physical position second.
 * LayoutCharacter takes the character out of a keycode, and TranslateKey, which ZCInput::KeyDown
 * calls, chooses between that character and a US fallback. The tables are constant and nothing is
 * remembered between calls.
 */
#include "engine/platform/app/key_translation.h"

#include <SDL.h>

#include "engine/core/wide_case.h"

namespace {

// The sdl field holds a keycode in kNamedKeys but a scancode in kPunctuationKeys, so each table
// must be searched with the matching kind of value.
struct KeyPair {
    int32_t sdl;
    int vk;
};

// Keys known by their keycode, independent of the layout.
const KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},      {SDLK_TAB, VK_TAB},
    {SDLK_CLEAR, VK_CLEAR},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},     {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},        {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},       {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},         {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},       {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},           {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},               {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},           {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_INSERT, VK_INSERT},       {SDLK_DELETE, VK_DELETE},
    {SDLK_LGUI, VK_LWIN},           {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},         {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_DIVIDE, VK_DIVIDE},    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
};

// Punctuation keys, known by their position.
const KeyPair kPunctuationKeys[] = {
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},     {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},     {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD},   {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},         {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},     {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},    {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
};

// The numeric pad with num lock off: the editing keys printed on the keys.
const int kPadEditingKeys[10] = {VK_INSERT, VK_END,  VK_DOWN, VK_NEXT,  VK_LEFT,
                                 VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};

int Find(const KeyPair* table, size_t count, int32_t sdl) {
    for (size_t i = 0; i < count; ++i) {
        if (table[i].sdl == sdl) return table[i].vk;
    }
    // No table entry maps to 0, so it can mean "not found" and callers can test the result
    // directly.
    return 0;
}

int NumericPadKey(int32_t keycode, bool numLock) {
    int digit = -1;
    if (keycode == SDLK_KP_0) digit = 0;
    // SDL numbers the pad keys 1 to 9 in a row with 0 after them, hence the separate test for 0.
    // Pad 7 gives digit 7: VK_NUMPAD0 + 7 with num lock on, VK_HOME from the table with it off.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) digit = 1 + (keycode - SDLK_KP_1);
    if (digit >= 0) return numLock ? VK_NUMPAD0 + digit : kPadEditingKeys[digit];
    if (keycode == SDLK_KP_PERIOD) return numLock ? VK_DECIMAL : VK_DELETE;
    return 0;
}

int FunctionKey(int32_t keycode) {
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return VK_F1 + (keycode - SDLK_F1);
    // SDL's codes for F13 to F24 do not follow on from F12, while the virtual keys run on without
    // a gap, so F13 becomes VK_F1 + 12.
    if (keycode >= SDLK_F13 && keycode <= SDLK_F24) return VK_F1 + 12 + (keycode - SDLK_F13);
    return 0;
}

// What the key types on a US layout without shift.
wchar_t UsCharacter(int vk) {
    // Letters come out in lower case here; TranslateKey applies the upper case afterwards.
    if (vk >= 'A' && vk <= 'Z') return static_cast<wchar_t>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<wchar_t>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return static_cast<wchar_t>('0' + vk - VK_NUMPAD0);
    switch (vk) {
        case VK_SPACE: return L' ';
        case VK_TAB: return L'\t';
        case VK_MULTIPLY: return L'*';
        case VK_ADD: return L'+';
        case VK_SUBTRACT: return L'-';
        case VK_DECIMAL: return L'.';
        case VK_DIVIDE: return L'/';
        case VK_OEM_1: return L';';
        case VK_OEM_PLUS: return L'=';
        case VK_OEM_COMMA: return L',';
        case VK_OEM_MINUS: return L'-';
        case VK_OEM_PERIOD: return L'.';
        case VK_OEM_2: return L'/';
        case VK_OEM_3: return L'`';
        case VK_OEM_4: return L'[';
        case VK_OEM_5: return L'\\';
        case VK_OEM_6: return L']';
        case VK_OEM_7: return L'\'';
        case VK_OEM_102: return L'\\';
        default: return 0;
    }
}

// Keys that type a character of their own whatever the layout says.
bool TypesFromKeyCode(int vk) {
    // The range covers the pad's digits and its operators, so the pad's decimal key types a full
    // stop even where the layout would give a comma.
    return (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) || vk == VK_TAB || vk == VK_SPACE;
}

}  // namespace

int VirtualKeyFromSdl(int32_t keycode, int32_t scancode, bool numLock) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return 'A' + (keycode - SDLK_a);
    // The virtual key numbers of the digits are their ASCII codes, as SDL's keycodes are, so no
    // conversion is needed.
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return keycode;
    if (int vk = Find(kNamedKeys, SDL_arraysize(kNamedKeys), keycode)) return vk;
    if (int vk = NumericPadKey(keycode, numLock)) return vk;
    if (int vk = FunctionKey(keycode)) return vk;
    // A letter key that types something else on this layout (German ö)
    // still has its position: take the punctuation number of that position,
    // or the letter number when the key sits in the letter rows.
    if (int vk = Find(kPunctuationKeys, SDL_arraysize(kPunctuationKeys), scancode)) return vk;
    // Reached only when the keycode matched nothing above. On a French layout the key in the "1"
    // position has the keycode '&', so the scancode tests below still make it '1'.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return 'A' + (scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return '1' + (scancode - SDL_SCANCODE_1);
    }
    // SDL places the scancode of 0 after that of 9, so it falls outside the range above.
    if (scancode == SDL_SCANCODE_0) return '0';
    return 0;
}

wchar_t LayoutCharacter(int32_t keycode) {
    // Control codes, delete and keycodes carrying SDL's scancode bit (arrows, function keys, the
    // pad) stand for no character. The remaining keycodes are the character's own code: 246 is ö.
    if (keycode < 32 || keycode == SDLK_DELETE || (keycode & SDLK_SCANCODE_MASK) != 0) return 0;
    return static_cast<wchar_t>(keycode);
}

int TranslateKey(int virtualKey, wchar_t layoutCharacter, bool upperCase, wchar_t* out,
                 int capacity) {
    if (capacity <= 0) return 0;
    // The layout's character wins unless the key types from its own code or the layout gave none.
    // For VK_OEM_1, ö stays ö, while 0 falls back to ';'.
    wchar_t c = TypesFromKeyCode(virtualKey) || layoutCharacter == 0 ? UsCharacter(virtualKey)
                                                                     : layoutCharacter;
    // Case is applied after the choice, so it affects both sources: key 'A' without a layout
    // character gives 'a', then 'A' when upperCase is set.
    if (c != 0 && upperCase) c = WideUpperCase(c);
    int count = 0;
    // One place is kept for the terminator: with a capacity of 1 the result is an empty string and
    // a count of 0.
    if (c != 0 && capacity > 1) out[count++] = c;
    out[count] = 0;
    return count;
}
