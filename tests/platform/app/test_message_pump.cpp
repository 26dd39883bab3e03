/*
 * Feeds SDL key, button and motion events through the message pump and checks the three places
 * they end up: the key states, the typed characters and the recorded callbacks. Events wait in
 * SDL's queue until Pump handles them in order, so events pushed together belong to one frame.
 * AgeStates starts the next frame and empties the characters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <clocale>
#include <string>
#include <vector>

#include "engine/platform/app/key_translation.h"
#include "engine/platform/app/system_services.h"
#include "platform/support/pump_fixture.h"
#include "platform/support/sdl_events.h"

namespace {

using test::PushButton;
using test::PushKey;
using test::PushMotion;
using test::RecordedCallbacks;

class MessagePump : public test::PumpFixture {};

TEST_F(MessagePump, KeyDownAndUpReachStatesAndCallbacks) {
    PushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
    Pump();
    EXPECT_TRUE(input->IsPressedNow('A'));
    EXPECT_EQ(input->lastKey, 'A');

    // Makes the press of A an old one, so that the next pump belongs to a new frame.
    input->AgeStates();
    PushKey(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);
    PushKey(SDL_KEYDOWN, SDLK_F5, SDL_SCANCODE_F5);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    Pump();
    EXPECT_TRUE(input->IsReleasedNow('A'));
    EXPECT_TRUE(input->IsPressedNow(116));
    EXPECT_EQ(input->lastKey, VK_ESCAPE);
    EXPECT_EQ(RecordedCallbacks::Calls(),
              (std::vector<std::string>{"OnKeyDown:65", "OnKeyUp:65", "OnKeyDown:116",
                                        "OnKeyDown:27"}));
}

// What a key types, computed at key down from the key, shift and caps lock.
TEST_F(MessagePump, CharactersFollowShiftAndCapsLock) {
    // The expected key code follows the scancode, the place on the keyboard, while the typed
    // character follows the layout's keycode: the place of A keeps code 'A' on a Russian layout
    // but types ef. Shift and caps lock cancel each other, and they change letters only, so a
    // shifted semicolon stays one. Without num lock the keypad's 7 is the Home key and types
    // nothing.
    const struct {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        uint16_t mod;
        int vk;
        std::wstring typed;
    } cases[] = {
        {SDLK_a, SDL_SCANCODE_A, KMOD_NONE, 'A', L"a"},
        {SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, 'A', L"A"},
        {SDLK_a, SDL_SCANCODE_A, KMOD_CAPS, 'A', L"A"},
        {SDLK_a, SDL_SCANCODE_A, KMOD_RSHIFT | KMOD_CAPS, 'A', L"a"},
        {SDLK_1, SDL_SCANCODE_1, KMOD_LSHIFT, '1', L"1"},  // shift never gives '!'
        {SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, VK_SPACE, L" "},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, KMOD_LSHIFT, VK_OEM_1, L";"},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM, VK_NUMPAD0 + 7, L"7"},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, VK_HOME, L""},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, VK_DECIMAL, L"."},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, VK_ADD, L"+"},
        {SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, VK_F1, L""},
        // A German layout: the key right of L types o-umlaut.
        {0xF6, SDL_SCANCODE_SEMICOLON, KMOD_NONE, VK_OEM_1, L"\u00f6"},
        {0xF6, SDL_SCANCODE_SEMICOLON, KMOD_LSHIFT, VK_OEM_1, L"\u00d6"},
        // The French layout's 1 key types an ampersand.
        {SDLK_AMPERSAND, SDL_SCANCODE_1, KMOD_NONE, '1', L"&"},
        // A Russian layout: the A key types ef, the grave key io; capitals
        // come from shift or caps lock though the process locale is "C".
        {0x0444, SDL_SCANCODE_A, KMOD_NONE, 'A', L"\u0444"},
        {0x0444, SDL_SCANCODE_A, KMOD_LSHIFT, 'A', L"\u0424"},
        {0x0444, SDL_SCANCODE_A, KMOD_CAPS, 'A', L"\u0424"},
        {0x0444, SDL_SCANCODE_A, KMOD_LSHIFT | KMOD_CAPS, 'A', L"\u0444"},
        {0x0451, SDL_SCANCODE_GRAVE, KMOD_CAPS, VK_OEM_3, L"\u0401"},
        {0x044F, SDL_SCANCODE_Z, KMOD_RSHIFT, 'Z', L"\u042F"},
    };
    // The capitals outside ASCII are a real test only in this locale, where the C library's own
    // case conversion cannot be relied on for them.
    ASSERT_STREQ(setlocale(LC_ALL, nullptr), "C");
    for (const auto& c : cases) {
        // Clears the characters typed by the previous case, which would otherwise stand before
        // this one's.
        input->AgeStates();
        PushKey(SDL_KEYDOWN, c.sym, c.scancode, c.mod);
        Pump();
        EXPECT_EQ(input->lastKey, c.vk) << c.sym;
        EXPECT_EQ(std::wstring(input->characters), c.typed) << c.sym << " mod " << c.mod;
        // Many cases use the same key, so it is released to make the next key down a fresh press.
        PushKey(SDL_KEYUP, c.sym, c.scancode, c.mod);
        Pump();
    }
}

TEST_F(MessagePump, EditingKeysLeaveTheTypedCharacters) {
    PushKey(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    Pump();
    EXPECT_EQ(input->lastKey, VK_BACK);
    // Backspace becomes the last key but neither adds a character nor removes the x; editing the
    // text is left to whoever reads the input.
    EXPECT_EQ(std::wstring(input->characters), L"x");
    input->AgeStates();
    EXPECT_EQ(input->characters[0], 0);
}

TEST_F(MessagePump, CapsLockByteTracksShiftAndCapsAndNeverGoesUp) {
    PushKey(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
    Pump();
    // This byte is shift combined with caps lock by exclusive or: shift alone gives 1, and with
    // caps lock added it returns to 0.
    EXPECT_EQ(input->keyStates[VK_CAPITAL], 1);
    EXPECT_TRUE(input->IsPressedNow(VK_SHIFT));
    PushKey(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KMOD_LSHIFT | KMOD_CAPS);
    PushKey(SDL_KEYUP, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KMOD_LSHIFT | KMOD_CAPS);
    Pump();
    EXPECT_EQ(input->keyStates[VK_CAPITAL], 0);
    // The callback still hears of the release, though the state byte does not turn into
    // kReleasedNow.
    EXPECT_EQ(RecordedCallbacks::Of("OnKeyUp"), (std::vector<std::string>{"OnKeyUp:20"}));
}

TEST_F(MessagePump, DoubleClickIsTwoDownsAndTwoUps) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1);
    // SDL's click count of 2 changes nothing: the second press is reported like the first.
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2);
    Pump();
    EXPECT_EQ(RecordedCallbacks::Calls(),
              (std::vector<std::string>{"OnKeyDown:1", "OnKeyUp:1", "OnKeyDown:1", "OnKeyUp:1"}));
    // Both presses and releases fell into one frame, and the last release decides the state.
    EXPECT_TRUE(input->IsReleasedNow(1));
    EXPECT_EQ(input->lastKey, 1);
}

// Buttons share the key states and the key callbacks. Their codes differ from SDL's numbering,
// where middle is 2 and right is 3.
TEST_F(MessagePump, ButtonsUseCodesOneTwoFour) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);  // no code: ignored
    Pump();
    EXPECT_TRUE(input->IsPressedNow(2));
    EXPECT_TRUE(input->IsPressedNow(4));
    EXPECT_EQ(input->lastKey, 4);
    EXPECT_EQ(input->characters[0], 0);
    EXPECT_EQ(RecordedCallbacks::Calls(),
              (std::vector<std::string>{"OnKeyDown:2", "OnKeyDown:4"}));
}

TEST_F(MessagePump, WindowedMousePositionIsTheClientPosition) {
    PushMotion(10, 20);
    PushMotion(1023, 767);
    Pump();
    EXPECT_EQ(input->mousePosition.x, 1023);
    // Both motions are handled in one pump, each in turn, so the previous position is the first
    // motion and not the one from the last frame.
    EXPECT_EQ(input->mousePosition.y, 767);
    EXPECT_EQ(input->previousMousePosition.x, 10);
    EXPECT_EQ(input->previousMousePosition.y, 20);
    EXPECT_EQ(RecordedCallbacks::Of("OnPointerMove").size(), 2u);
}

// Full screen at the desktop's resolution on 1920 x 1080: the 1024 x 768
// screen is scaled by 1.40625 and has 240 columns of bars on each side.
TEST_F(MessagePump, FullScreenMousePositionMapsThroughTheLetterbox) {
    SetScreenSizeOverride(ZS_POINT(1920, 1080));
    // The old window goes before the new one is made, and the override above comes first so that
    // the new window sees that desktop.
    window.reset();
    window = std::make_unique<ZCMainWindow>();
    ASSERT_EQ(window->Create(""), 1);
    window->SetMode(1024, 768, true, true);
    Pump();
    RecordedCallbacks::Clear();

    // The bar is subtracted and the rest divided by the scale: x = 960 gives (960 - 240) / 1.40625
    // = 512. Fractions are cut towards zero, so x = 0 gives -170.67 and then -170. Positions over
    // the bars are not clamped: 1919 maps to 1193, beyond the logical width of 1024.
    const struct {
        int x, y, logicalX, logicalY;
    } cases[] = {
        {240, 0, 0, 0},       {960, 540, 512, 384}, {1679, 1079, 1023, 767},
        {0, 0, -170, 0},      {1919, 500, 1193, 355},
    };
    for (const auto& c : cases) {
        PushMotion(c.x, c.y);
        Pump();
        EXPECT_EQ(input->mousePosition.x, c.logicalX) << c.x;
        EXPECT_EQ(input->mousePosition.y, c.logicalY) << c.y;
    }
}

}  // namespace
