#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ZOR {

// Message codes of the base-object handler. Object lists send the tick and
// the draw themselves; the others come from windows, pages and bots.
enum : int32_t {
    MSG_TICK = 1,
    MSG_DRAW = 2,
    MSG_SET_POSITION = 12,
    MSG_GET_WIDTH = 23,
    MSG_GET_HEIGHT = 24,
    MSG_ATTACH = 32,
    MSG_SET_CALLBACK = 38,
    MSG_STOP = 45,
    MSG_POINTER_DOWN = 47,
    MSG_POINTER_UP = 48,
    MSG_POINTER_MOVE = 49,
    MSG_WINDOW_OPENED = 50,
    MSG_WINDOW_CLOSED = 51,
    MSG_REFRESH = 56,
};

// Four ASCII letters packed little-endian into an id code: the first letter
// is the lowest byte, so the code's bytes in memory read as the letters.
constexpr uint32_t MakeIdCode(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

// Everything that lives over time in the engine (bots, effects, pages and
// their items, animations) answers this one handler. To a tick,
// RESULT_FINISHED means "delete me"; to a tick or a draw, RESULT_CONSUMED
// ends the walk. Unknown messages answer 0.
class ZC_BASE {
public:
    ZC_BASE() = default;
    ZC_BASE(const ZC_BASE&) = default;
    ZC_BASE& operator=(const ZC_BASE&) = default;
    virtual ~ZC_BASE() = default;

    // data is pointer-sized: messages pass delegates and owners through it.
    virtual int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) = 0;

    std::string name = "nonamed";
    std::string groupName = "nolastname";
    std::vector<int32_t> values;
    uint32_t idCode = MakeIdCode('n', 'o', 'i', 'd');
    int32_t number = 0;
    float priority = 0.0f;
    void* owner = nullptr;     // cleared by ZCObjectList::Remove
    uint8_t updateLayer = 1;   // 0: never ticked by a list
    uint8_t drawLayer = 1;     // 0: never drawn by a list
};

}  // namespace ZOR
