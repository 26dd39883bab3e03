#include "engine/core/object_list.h"

#include <algorithm>

#include "engine/core/result_codes.h"

void ZCObjectList::Add(ZOR::ZC_BASE* object) { objects_.push_back(object); }

bool ZCObjectList::Remove(ZOR::ZC_BASE* object) {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it == objects_.end()) return false;
    objects_.erase(it);
    object->owner = nullptr;
    return true;
}

void ZCObjectList::Clear() {
    for (ZOR::ZC_BASE* object : objects_) delete object;
    objects_.clear();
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
    if (objects_.empty()) return;
    current_ = nullptr;
    size_t i = 0;
    while (i < objects_.size()) {
        previous_ = current_ != nullptr ? current_ : objects_[i];
        current_ = objects_[i];
        if (current_->priority > previous_->priority) sortPending_ = true;
        if (!PassesFilter(current_->updateLayer, updateReference_)) {
            ++i;
            continue;
        }
        const int32_t r = current_->Handle(ZOR::MSG_TICK, 0.0f, 0.0f, 0.0f, 0);
        if (r == ZOR::RESULT_FINISHED) {
            delete current_;
            current_ = nullptr;
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;  // the object behind it now stands at i
        }
        if (r == ZOR::RESULT_CONSUMED) {
            // The sort mark survives: the next complete walk sorts.
            current_ = previous_ = nullptr;
            return;
        }
        ++i;
    }
    current_ = previous_ = nullptr;
    if (sortPending_) {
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
