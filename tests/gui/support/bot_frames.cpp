/*
 * Lets tests tick objects with a chosen frame time through the global gFrameDelta, and count
 * callbacks in an int they own.
 */
#include "gui/support/bot_frames.h"

#include "engine/platform/app/frame_clock.h"

namespace test {

FrameList::~FrameList() { list.Clear(); }

void FrameList::Frame(float delta) {
    gFrameDelta = delta;
    list.Update();
}

int FrameList::RunUntilEmpty(float delta, int limit) {
    int frames = 0;
    // Returning limit can also mean objects are still left.
    while (list.Count() > 0 && frames < limit) {
        Frame(delta);
        ++frames;
    }
    return frames;
}

FrameDelta::FrameDelta(float delta) { gFrameDelta = delta; }

// Not the previous value, so a nested instance also ends the outer one's delta.
FrameDelta::~FrameDelta() { gFrameDelta = 0.0f; }

void CountCall(intptr_t counter) { ++*reinterpret_cast<int*>(counter); }

int CountDelegateCall(intptr_t counter) {
    ++*reinterpret_cast<int*>(counter);
    return 0;
}

ZCDelegate CountingRecord(int* counter) {
    ZCDelegate record;
    // Holds only the address, so the int must outlive every call.
    record.userValue = reinterpret_cast<intptr_t>(counter);
    record.function = &CountDelegateCall;
    return record;
}

}  // namespace test
