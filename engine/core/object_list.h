#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/base_object.h"

// Drives ZC_BASE objects: ticks them in list order once per frame and deletes
// those that have finished, draws them in reverse order, and broadcasts other
// messages. Positions are addressed by index, so handlers may append during a
// tick walk; an object that a handler takes out (Remove) or a Clear during the
// walk leaves the walk on the right object, and the objects a Clear took out
// are deleted when the walk is over. Destroying a list does not delete its
// objects; Clear does.
class ZCObjectList {
public:
    ZCObjectList() = default;
    ZCObjectList(const ZCObjectList&) = delete;
    ZCObjectList& operator=(const ZCObjectList&) = delete;
    ~ZCObjectList() = default;

    // Null is refused.
    void Add(ZOR::ZC_BASE* object);
    // Takes out the first entry of the object without deleting it and clears
    // its owner; false when it is not in the list. An object taken out while
    // it is being ticked is not deleted by the walk, whatever it answers.
    bool Remove(ZOR::ZC_BASE* object);
    // Deletes every object in list order, then empties the list; during a
    // tick walk the list is emptied now and the objects deleted after it.
    void Clear();

    // A tick walk asked for from inside a tick walk does nothing.
    void Update();
    void Draw();

    // Handle on every object that matches the given filters (null or 0 = no
    // filter); the last answer, 0 when no object was addressed.
    int32_t Send(int32_t message, float a, float b, float c, intptr_t data,
                 const char* name = nullptr, const char* groupName = nullptr, uint32_t idCode = 0);

    // True when both exist and x ranks above y.
    static bool ComparePriority(const ZOR::ZC_BASE* x, const ZOR::ZC_BASE* y);

    size_t Count() const { return objects_.size(); }
    ZOR::ZC_BASE* At(size_t index) const { return objects_[index]; }

private:
    bool PassesFilter(uint8_t layer, uint8_t reference) const;
    // Ends a tick walk and deletes what a Clear took out during it.
    void EndWalk();

    ZOR::ZC_BASE* current_ = nullptr;
    bool sortPending_ = false;
    ZOR::ZC_BASE* previous_ = nullptr;
    uint8_t updateReference_ = 1;
    int32_t filterMode_ = 5;
    uint8_t drawReference_ = 1;
    std::deque<ZOR::ZC_BASE*> objects_;
    // The tick walk's state: its position, whether the object at it was
    // taken out by its own handler, and what a Clear took out meanwhile.
    bool walking_ = false;
    size_t walkIndex_ = 0;
    bool currentTakenOut_ = false;
    std::vector<ZOR::ZC_BASE*> retired_;
};
