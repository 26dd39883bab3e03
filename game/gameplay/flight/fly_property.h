#pragma once

#include "engine/core/transform.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace pugi {
class xml_node;
}

// How a card flies: for how long, after what wait, and how many half turns
// about each axis it makes on the way. Boards and piles fill in where a
// flight starts and ends and hand the description to gcCard::FlyTo.
class gFlyProperty {
public:
    gFlyProperty() = default;

    // "time" (seconds), "turnover" (three numbers: half turns about x, y, z)
    // and "delayminmax" (two numbers: the wait's range in seconds). A text
    // with too few numbers leaves its value unchanged.
    void Read(const pugi::xml_node& element);

    // start as given; target as given with the turnover's half turns added
    // to its rotation.
    void SetForward(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target);
    // The same with the given half turns instead of the turnover.
    void SetForwardBy(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target, const ZS_VECTOR3& turn);
    // The same with the turnover taken off (the way back of a forward flight).
    void SetBackward(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target);

    // A uniform draw in [min, max] of the delay range, both ends reachable,
    // from the engine's generator.
    float RandomDelay() const;

    float GetTime() const { return time_; }
    void SetTime(float time) { time_ = time; }
    ZS_VECTOR2 GetDelayRange() const { return delayRange_; }
    void SetDelayRange(float min, float max) { delayRange_.Set(min, max); }
    ZS_VECTOR3 GetTurnover() const { return turnover_; }
    void SetTurnover(const ZS_VECTOR3& turnover) { turnover_ = turnover; }
    const ZS_TRANSFORM& GetStart() const { return start_; }
    const ZS_TRANSFORM& GetTarget() const { return target_; }

private:
    void Set(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target, const ZS_VECTOR3& halfTurns);

    float time_ = 0.0f;
    ZS_TRANSFORM start_;
    ZS_TRANSFORM target_;
    ZS_VECTOR2 delayRange_;
    ZS_VECTOR3 turnover_;
};

// The off-screen corners cards fly in from and out to, on the 1024 x 768
// design screen: 0 upper left, 1 upper right, 2 lower left, 3 lower right,
// 400 units beyond the edges; any other number picks one of the four at
// random with the engine's generator.
ZS_VECTOR2 FlyStartCorner(int corner);
