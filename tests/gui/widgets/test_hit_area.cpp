/*
 * Checks which points a hit area contains: a circle follows its node's position but not its scale,
 * a rectangle follows position, pivot and scale, and an area without a shape or a transform
 * contains nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/gui/widgets/hit_area.h"

TEST(HitArea, CircleIgnoresScaleAndExcludesItsEdge) {
    ZS_TRANSFORM parent;
    parent.SetPosition(100, 100, 0);
    ZS_TRANSFORM node;
    node.parent = &parent;
    node.SetPosition(10, 0, 0);
    node.SetScale(3, 3, 1);
    // The centre is at x 100 + 10 = 110 and the radius is 20, so x 129 is inside at distance 19.
    // The point (125, 115) is about 21.2 away.
    ZCHitArea circle(ZCHitArea::CIRCLE, 20, 0, &node);
    EXPECT_TRUE(circle.Contains(110, 100));
    EXPECT_TRUE(circle.Contains(129, 100));
    EXPECT_FALSE(circle.Contains(130, 100));  // on the edge
    EXPECT_FALSE(circle.Contains(125, 115));  // inside the square, outside the circle
    EXPECT_FALSE(circle.Contains(150, 100));  // would be inside if scaled
}

TEST(HitArea, RectangleIsStrictAndScaled) {
    ZS_TRANSFORM node;
    node.SetPosition(200, 100, 0);
    // With this pivot the rectangle spans x 150 to 250 and y 80 to 120.
    node.SetPivot(50, 20, 0);  // centred, as a widget's mesh places it
    ZCHitArea rect(ZCHitArea::RECTANGLE, 100, 40, &node);
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {200, 100, true}, {151, 81, true}, {249, 119, true},
        {150, 100, false}, {250, 100, false}, {200, 80, false}, {200, 120, false},  // edges
        {300, 100, false}, {200, 200, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    node.SetScale(0.5f, 0.5f, 1);
    EXPECT_TRUE(rect.Contains(220, 100));
    EXPECT_FALSE(rect.Contains(230, 100));  // beyond the scaled half width of 25

    ZCHitArea none;
    EXPECT_FALSE(none.Contains(0, 0));
    ZCHitArea noTransform(ZCHitArea::RECTANGLE, 10, 10, nullptr);
    EXPECT_FALSE(noTransform.Contains(0, 0));
}
