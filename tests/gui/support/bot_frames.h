#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "engine/core/object_list.h"

namespace test {

// An object list that deletes what is left in it when it goes, driven with a
// chosen frame time: each Frame sets the engine's frame delta and ticks.
class FrameList {
public:
    FrameList() = default;
    FrameList(const FrameList&) = delete;
    FrameList& operator=(const FrameList&) = delete;
    ~FrameList();

    void Add(ZOR::ZC_BASE* object) { list.Add(object); }
    void Frame(float delta);
    // Frames until the list is empty, at most limit; the number run.
    int RunUntilEmpty(float delta, int limit);
    size_t Count() const { return list.Count(); }

    ZCObjectList list;
};

// Sets the frame delta for its lifetime and puts it back to 0 after.
class FrameDelta {
public:
    explicit FrameDelta(float delta);
    ~FrameDelta();
    FrameDelta(const FrameDelta&) = delete;
    FrameDelta& operator=(const FrameDelta&) = delete;
};

// Callbacks that count their calls in the int the user value points to.
void CountCall(intptr_t counter);
int CountDelegateCall(intptr_t counter);
// A finish record of CountDelegateCall on the counter.
ZCDelegate CountingRecord(int* counter);

}  // namespace test
