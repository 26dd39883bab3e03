/*
 * Keeps a pool of seconds and derives a level and its filling from it. OnAction only adds to the
 * pool; Tick drains it and then works out level and percent again through LevelForTime and
 * PercentForTime, so a move shows in neither before the next tick. Set supplies the three settings
 * that Increment and Capacity compute from.
 */
#include "game/gameplay/scoring/multiplier_timer.h"

#include "engine/platform/app/frame_clock.h"

void gMultiplierTimer::Set(uint32_t actionToMultipler, float timeDecrease, float timeReduction) {
    actionToMultipler_ = actionToMultipler;
    timeDecrease_ = timeDecrease;
    timeReduction_ = timeReduction;
}

void gMultiplierTimer::Reset() {
    level_ = 1;
    percent_ = 0.0f;
    time_ = 0.0f;
}

float gMultiplierTimer::Increment(int32_t k) const {
    if (k <= 0) return 0.0f;
    // With D = 2 and R = 0.5 a move adds 2 seconds at level 1 and 1.5 at level 2.
    return timeDecrease_ - static_cast<float>(k - 1) * timeReduction_;
}

float gMultiplierTimer::Capacity(int32_t k) const { return static_cast<float>(actionToMultipler_) * Increment(k); }

int32_t gMultiplierTimer::LevelForTime(float time) const {
    float left = time;
    for (int32_t k = 1; k <= kMaxLevel; ++k) {
        const float capacity = Capacity(k);
        // A level without capacity (or a broken setting) is not reached.
        if (!(capacity > 0.0f)) return k > 1 ? k - 1 : 1;
        // A time equal to the capacity moves on to the next level. With A = 4 and the capacities 8
        // and 6, a time of 11 leaves 3 after level 1 and stops at level 2. The negated test also
        // stops on a time that is not a number.
        if (!(left >= capacity)) return k;
        left -= capacity;
    }
    return kMaxLevel;
}

float gMultiplierTimer::PercentForTime(float time, int32_t level) const {
    const float capacity = Capacity(level);
    if (!(capacity > 0.0f)) return 0.0f;
    float below = 0.0f;
    // The capacities of the lower levels come off first: 11 seconds at level 2 is (11 - 8) / 6 =
    // 0.5.
    for (int32_t k = 1; k < level; ++k) below += Capacity(k);
    const float percent = (time - below) / capacity;
    if (!(percent > 0.0f)) return 0.0f;
    // Past the last reachable level the time may exceed its capacity.
    return percent < 1.0f ? percent : 1.0f;
}

void gMultiplierTimer::OnAction() {
    // level_ is the level of the last tick, so several moves between two ticks each add the same
    // amount.
    const float increment = Increment(level_);
    const float time = time_ + increment;
    // The time is never negative, and a broken setting leaves it as it was.
    if (time == time) time_ = time > 0.0f ? time : 0.0f;
}

bool gMultiplierTimer::Tick() { return Tick(static_cast<float>(gFrameDelta)); }

bool gMultiplierTimer::Tick(float frameSeconds) {
    if (!(time_ > 0.0f)) return false;
    if (frameSeconds > 0.0f) time_ -= frameSeconds;
    if (!(time_ > 0.0f)) time_ = 0.0f;
    const int32_t level = LevelForTime(time_);
    if (level != level_) {
        level_ = level;
        return true;
    }
    const float percent = PercentForTime(time_, level_);
    if (percent == percent_) return false;
    percent_ = percent;
    return true;
}
