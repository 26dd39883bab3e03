#include "engine/core/object_list.h"

#include <algorithm>

#include "engine/core/result_codes.h"

void ZCObjectList::Add(ZOR::ZC_BASE* object) {
    // A null entry would be ticked, drawn and sent to.
    if (object != nullptr) objects_.push_back(object);
}

bool ZCObjectList::Remove(ZOR::ZC_BASE* object) {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it == objects_.end()) return false;
    const size_t position = static_cast<size_t>(it - objects_.begin());
    objects_.erase(it);
    object->owner = nullptr;
    if (walking_) {
        // Keep the tick walk on the object it is handling, or on the one
        // behind the object it was handling when that one is taken out.
        if (position < walkIndex_) {
            --walkIndex_;
        } else if (position == walkIndex_) {
            currentTakenOut_ = true;
        }
    }
    return true;
}

void ZCObjectList::Clear() {
    if (walking_) {
        // The object being ticked is still inside its handler: everything is
        // deleted when the walk is over.
        retired_.insert(retired_.end(), objects_.begin(), objects_.end());
        objects_.clear();
        walkIndex_ = 0;
        currentTakenOut_ = true;
        return;
    }
    for (ZOR::ZC_BASE* object : objects_) delete object;
    objects_.clear();
}

void ZCObjectList::EndWalk() {
    walking_ = false;
    current_ = previous_ = nullptr;
    std::vector<ZOR::ZC_BASE*> retired;
    retired.swap(retired_);
    for (ZOR::ZC_BASE* object : retired) delete object;
}

bool ZCObjectList::PassesFilter(uint8_t layer, uint8_t reference) const {
    switch (filterMode_) {
        case 2: return layer <= reference;
        case 3: return layer == reference;
        case 5: return layer >= reference;
        case 6: return layer != reference;
        default: return true;
    }
}

bool ZCObjectList::ComparePriority(const ZOR::ZC_BASE* x, const ZOR::ZC_BASE* y) {
    return x != nullptr && y != nullptr && x->priority > y->priority;
}

void ZCObjectList::Update() {
    // A tick walk asked for from inside one would tick objects twice.
    if (objects_.empty() || walking_) return;
    walking_ = true;
    current_ = nullptr;
    walkIndex_ = 0;
    bool complete = true;
    while (walkIndex_ < objects_.size()) {
        previous_ = current_ != nullptr ? current_ : objects_[walkIndex_];
        current_ = objects_[walkIndex_];
        if (current_->priority > previous_->priority) sortPending_ = true;
        if (!PassesFilter(current_->updateLayer, updateReference_)) {
            ++walkIndex_;
            continue;
        }
        currentTakenOut_ = false;
        const int32_t r = current_->Handle(ZOR::MSG_TICK, 0.0f, 0.0f, 0.0f, 0);
        if (currentTakenOut_) {
            // Taken out by its own handler (Remove or Clear): the list no
            // longer holds it, and the object behind it now stands here.
            current_ = nullptr;
            if (r == ZOR::RESULT_CONSUMED) {
                complete = false;
                break;
            }
            continue;
        }
        if (r == ZOR::RESULT_FINISHED) {
            delete current_;
            current_ = nullptr;
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(walkIndex_));
            continue;  // the object behind it now stands here
        }
        if (r == ZOR::RESULT_CONSUMED) {
            complete = false;
            break;
        }
        ++walkIndex_;
    }
    EndWalk();
    // The sort mark survives a consumed walk: the next complete walk sorts.
    if (complete && sortPending_) {
        // Stable, so that objects of equal priority keep their order.
        std::stable_sort(objects_.begin(), objects_.end(), ComparePriority);
        sortPending_ = false;
    }
}

void ZCObjectList::Draw() {
    for (size_t i = objects_.size(); i-- > 0;) {
        current_ = objects_[i];
        if (!PassesFilter(current_->drawLayer, drawReference_)) continue;
        if (current_->Handle(ZOR::MSG_DRAW, 0.0f, 0.0f, 0.0f, 0) == ZOR::RESULT_CONSUMED) break;
    }
    current_ = nullptr;
}

int32_t ZCObjectList::Send(int32_t message, float a, float b, float c, intptr_t data,
                           const char* name, const char* groupName, uint32_t idCode) {
    int32_t last = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        ZOR::ZC_BASE* object = objects_[i];
        if (name != nullptr && object->name != name) continue;
        if (groupName != nullptr && object->groupName != groupName) continue;
        if (idCode != 0 && object->idCode != idCode) continue;
        last = object->Handle(message, a, b, c, data);
    }
    return last;
}
