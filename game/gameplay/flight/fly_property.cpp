/*
 * Turns a start, a target and a number of half turns per axis into the two transforms a flight
 * runs between, and draws its random wait and off-screen corner. The public setters differ only in
 * the half turns they hand to Set, which overwrites both transforms.
 */
#include "game/gameplay/flight/fly_property.h"

#include <pugixml.hpp>

#include "engine/core/random.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;
constexpr float kCornerMargin = 400.0f;

}  // namespace

void gFlyProperty::Read(const pugi::xml_node& element) {
    time_ = element.attribute("time").as_float(0.0f);
    turnover_.Parse(element.attribute("turnover").as_string(""));
    delayRange_.Parse(element.attribute("delayminmax").as_string(""));
}

void gFlyProperty::Set(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target, const ZS_VECTOR3& halfTurns) {
    start_ = start;
    target_ = target;
    // Each half turn adds pi, so a turnover of 2 about one axis is a full spin that ends facing as
    // the target does.
    target_.rotation.x += halfTurns.x * kPi;
    target_.rotation.y += halfTurns.y * kPi;
    target_.rotation.z += halfTurns.z * kPi;
}

void gFlyProperty::SetForward(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target) {
    Set(start, target, turnover_);
}

void gFlyProperty::SetForwardBy(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target, const ZS_VECTOR3& turn) {
    Set(start, target, turn);
}

void gFlyProperty::SetBackward(const ZS_TRANSFORM& start, const ZS_TRANSFORM& target) {
    Set(start, target, -turnover_);
}

float gFlyProperty::RandomDelay() const {
    return ZCRandom::Instance().NextFloat(delayRange_.x, delayRange_.y);
}

ZS_VECTOR2 FlyStartCorner(int corner) {
    if (corner < 0 || corner > 3) corner = ZCRandom::Instance().NextInt(0, 4);
    // Bit 0 picks right and bit 1 bottom: corner 2 gives x = -400, y = 768 + 400 = 1168.
    const float x = (corner & 1) != 0 ? kDesignWidth + kCornerMargin : -kCornerMargin;
    const float y = (corner & 2) != 0 ? kDesignHeight + kCornerMargin : -kCornerMargin;
    return ZS_VECTOR2(x, y);
}
