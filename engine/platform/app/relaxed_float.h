#pragma once

#include <atomic>

// A float written by one thread and read by others, where each reader needs
// only some recent whole value and nothing else is published with it (the
// frame delta, written by the main thread and read by the sound thread).
// Every access is one relaxed atomic load or store, which costs what a plain
// float access does; reads and writes look like those of a plain float.
class ZCRelaxedFloat {
public:
    constexpr ZCRelaxedFloat(float initial = 0.0f) noexcept : value(initial) {}
    ZCRelaxedFloat(const ZCRelaxedFloat&) = delete;
    ZCRelaxedFloat& operator=(const ZCRelaxedFloat&) = delete;

    ZCRelaxedFloat& operator=(float newValue) noexcept {
        value.store(newValue, std::memory_order_relaxed);
        return *this;
    }
    operator float() const noexcept { return value.load(std::memory_order_relaxed); }

private:
    std::atomic<float> value;
};
