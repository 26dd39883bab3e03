#pragma once

#include <cstdint>

// The score multiplier: quick moves fill it, time drains it. A move adds
// inc(k) = D - (k - 1) x R seconds at level k; level k lasts
// cap(k) = A x inc(k) seconds, so A quick moves fill one level. The level is
// the first k whose summed capacities cap(1) + ... + cap(k) exceed the time
// left. Levels whose capacity is not positive are never reached: the level
// stops at the last one with a positive capacity (level 1 when even that has
// none), and no percent is ever divided by a capacity of 0. Main thread only.
class gMultiplierTimer {
public:
    // The highest level ever reported, whatever the settings.
    static constexpr int32_t kMaxLevel = 1000;

    // A: moves per level; D: seconds a move adds at level 1; R: how much less
    // a move adds per level above 1.
    void Set(uint32_t actionToMultipler, float timeDecrease, float timeReduction);
    // Level 1, percent 0, time 0.
    void Reset();
    // A quick move: the time grows by inc(level).
    void OnAction();
    // One frame of gFrameDelta seconds; true when the level or the percent
    // changed. A changed level is reported without a new percent in that tick.
    bool Tick();
    // The same with the frame time given.
    bool Tick(float frameSeconds);

    int32_t GetLevel() const { return level_; }
    float GetPercent() const { return percent_; }
    float GetTime() const { return time_; }

    // inc(k) and cap(k); 0 for k <= 0.
    float Increment(int32_t k) const;
    float Capacity(int32_t k) const;
    // The level a time left gives.
    int32_t LevelForTime(float time) const;
    // The filling of that level at that time, 0 to 1.
    float PercentForTime(float time, int32_t level) const;

private:
    uint32_t actionToMultipler_ = 0;
    float timeDecrease_ = 0.0f;
    float timeReduction_ = 0.0f;
    int32_t level_ = 1;
    float percent_ = 0.0f;
    float time_ = 0.0f;
};
