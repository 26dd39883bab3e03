#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/point.h"

// Keyboard and mouse state, fed by the message pump once per update step.
// Each virtual key and mouse button (1 left, 2 right, 4 middle) has a state
// byte: 0 up, 1 went down since the last update, 2 to 125 held (growing by one
// per update), 255 went up since the last update. Byte 20 (caps lock) instead
// holds 1 exactly when one of shift held and caps lock on is true; it decides
// whether letters come out upper-case.
class ZCInput {
public:
    static constexpr int kKeyCount = 256;
    static constexpr int kCharacterCapacity = 6;
    static constexpr uint8_t kPressedNow = 1;
    static constexpr uint8_t kHeldMax = 125;
    static constexpr uint8_t kReleasedNow = 255;

    // Everything zero; becomes the global input and publishes its mouse position.
    ZCInput();

    bool IsPressedNow(int key) const;
    bool IsReleasedNow(int key) const;

    // Editing keys the line box tells from typed characters: backspace, enter,
    // shift, control, caps lock, escape, end, home, the arrows, insert, delete.
    static bool IsSpecialKey(int virtualKey);

    // Once per update step, before the pump: clears the last key and the
    // characters, turns "went up" into up and lets held keys grow.
    void AgeStates();

    // A key went down: its state grows, a typing key's characters are
    // computed, and the key-down callback fires.
    void KeyDown(int virtualKey);

    // Clears the published pointers (before deletion).
    void ClearGlobal();

    // The pointer moved: the position becomes the previous one, the point
    // the position, and the point is published for other threads.
    void MoveMouse(int32_t x, int32_t y);
    // The position last moved to, read safely from any thread: widgets are
    // also made on the loading thread while the main thread's pump moves the
    // pointer. (0, 0) before the first move.
    ZS_POINT GetSharedMousePosition() const;

    uint8_t keyStates[kKeyCount] = {};
    // Characters typed by the last key-down of this frame, terminated.
    wchar_t characters[kCharacterCapacity] = {};
    int32_t lastKey = 0;
    ZS_POINT mousePosition;
    ZS_POINT previousMousePosition;
    // The layout's character for the key going down, set by the pump for the
    // translation (0: the key code's own character). Cleared by KeyDown.
    wchar_t keyCharacter = 0;

private:
    void Grow(int key);

    // x in the high half, y in the low half.
    std::atomic<uint64_t> sharedMousePosition{0};
};

extern ZCInput* gInput;
// The input's mouse position in logical screen coordinates.
extern ZS_POINT* gMousePosition;
