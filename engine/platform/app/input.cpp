/*
 * Keeps one state byte per key and the mouse position, and turns key presses into typed
 * characters. An update step runs the game's update callback, then AgeStates, then the message
 * pump that feeds new input in. A press therefore reaches the next update callback before it is
 * aged.
 */
#include "engine/platform/app/input.h"

#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/key_translation.h"

ZCInput* gInput = nullptr;
ZS_POINT* gMousePosition = nullptr;

ZCInput::ZCInput() {
    gInput = this;
    gMousePosition = &mousePosition;
}

bool ZCInput::IsPressedNow(int key) const {
    return key >= 0 && key < kKeyCount && keyStates[key] == kPressedNow;
}

bool ZCInput::IsReleasedNow(int key) const {
    return key >= 0 && key < kKeyCount && keyStates[key] == kReleasedNow;
}

bool ZCInput::IsSpecialKey(int vk) {
    switch (vk) {
        case VK_BACK:
        case VK_RETURN:
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_CAPITAL:
        case VK_ESCAPE:
        case VK_INSERT:
        case VK_DELETE:
            return true;
        default:
            // End, home and the four arrows have consecutive codes; page up and page down lie just
            // below and are not counted.
            return vk >= VK_END && vk <= VK_DOWN;
    }
}

void ZCInput::AgeStates() {
    lastKey = 0;
    characters[0] = 0;
    for (int k = 0; k < kKeyCount; ++k) {
        uint8_t& state = keyStates[k];
        if (state == kReleasedNow) {
            state = 0;
        } else if (k != VK_CAPITAL && state != 0) {
            // A held key wraps from 125 back to 2, so holding never looks like a new press (1) or
            // a release (255). Caps lock is left out because KeyDown reads its lowest bit as the
            // case flag.
            ++state;
            if (state > kHeldMax) state = 2;
        }
    }
}

void ZCInput::Grow(int key) {
    uint8_t& state = keyStates[key];
    // Auto-repeat keeps a held key growing; the first press gives 1.
    state = state <= 120 ? static_cast<uint8_t>(state + 1) : 2;
}

void ZCInput::KeyDown(int vk) {
    if (vk < 0 || vk >= kKeyCount) return;
    lastKey = vk;
    if (vk != VK_CAPITAL) Grow(vk);
    if (!IsSpecialKey(vk)) {
        const bool upperCase = (keyStates[VK_CAPITAL] & 1) != 0;
        TranslateKey(vk, keyCharacter, upperCase, characters, kCharacterCapacity);
    }
    // Cleared after use, so this key's layout character cannot be taken for the next key's.
    keyCharacter = 0;
    FireCallback(OnKeyDown, vk);
}

void ZCInput::MoveMouse(int32_t x, int32_t y) {
    previousMousePosition = mousePosition;
    mousePosition = ZS_POINT(x, y);
    // Both coordinates travel in one atomic value, so a reader never pairs a new x with an old y.
    // Going through uint32_t keeps a negative y from spilling its sign into x: (0, -1) packs to
    // 0x00000000FFFFFFFF.
    const uint64_t packed = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    sharedMousePosition.store(packed, std::memory_order_relaxed);
}

ZS_POINT ZCInput::GetSharedMousePosition() const {
    const uint64_t packed = sharedMousePosition.load(std::memory_order_relaxed);
    return ZS_POINT(static_cast<int32_t>(static_cast<uint32_t>(packed >> 32)),
                    static_cast<int32_t>(static_cast<uint32_t>(packed)));
}

void ZCInput::ClearGlobal() {
    // Only pointers that still refer to this object are cleared; a later instance's stay in place.
    if (gInput == this) gInput = nullptr;
    if (gMousePosition == &mousePosition) gMousePosition = nullptr;
}
