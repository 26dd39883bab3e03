/*
 * Checks the engine's 2D maths: vectors, points, interpolation, float colours and nested
 * transforms. The tests share nothing but two constants and a position helper, so they do not
 * depend on each other's order. Positions that went through a turn are compared within a
 * tolerance, while values that floats hold exactly can be compared with EXPECT_EQ. The transform
 * tests go from a single node to parent chains and then run the mapping backwards, from a screen
 * point to a local point.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/color.h"
#include "engine/core/interpolation.h"
#include "engine/core/point.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTolerance = 1e-4f;

TEST(Vector2, LengthNormalizeRotate) {
    // Normalize returns the length from before the scaling: (3, 4) gives 5 and leaves (0.6, 0.8).
    ZS_VECTOR2 v(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(v.Length(), 5.0f);
    EXPECT_FLOAT_EQ(v.Normalize(), 5.0f);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);

    // A zero vector has no direction: Normalize returns 0 and leaves it at zero. Dividing by the
    // length would give NaN, which fails the comparison with 0.
    ZS_VECTOR2 zero;
    EXPECT_EQ(zero.Normalize(), 0.0f);
    EXPECT_EQ(zero.x, 0.0f);

    // A positive angle turns +x towards +y. The cosine of kPi / 2 is not exactly 0 in float, hence
    // the tolerance.
    ZS_VECTOR2 r(1.0f, 0.0f);
    r.Rotate(kPi / 2);
    EXPECT_NEAR(r.x, 0.0f, kTolerance);
    EXPECT_NEAR(r.y, 1.0f, kTolerance);

    EXPECT_FLOAT_EQ(Distance(ZS_VECTOR2(1, 1), ZS_VECTOR2(4, 5)), 5.0f);
    ZS_VECTOR2 a = ZS_VECTOR2(-1.0f, 2.0f).Abs();
    EXPECT_EQ(a.x, 1.0f);
    // The scalar is added to both components, (1, 2) to (2, 3). For != one differing component is
    // enough.
    a += 1.0f;
    EXPECT_EQ(a.x, 2.0f);
    EXPECT_EQ(a.y, 3.0f);
    EXPECT_TRUE(a != ZS_VECTOR2(2.0f, 4.0f));
    EXPECT_FALSE(a != ZS_VECTOR2(2.0f, 3.0f));
}

// The angle is measured from a to b in one direction, so swapping the arguments turns pi/2 into 3
// * pi/2. Vectors of the same direction, or a zero vector on either side, give a full turn of 2 *
// pi and not 0.
TEST(Vector2, AngleBetween) {
    struct Case {
        ZS_VECTOR2 a, b;
        float angle;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, kPi / 2},
        {{0, 1}, {1, 0}, 3 * kPi / 2},
        {{0, 0}, {1, 0}, 6.2831855f},
        {{1, 0}, {0, 0}, 6.2831855f},
        {{1, 0}, {-1, 0}, kPi},
        {{1, 1}, {-1, 1}, kPi / 2},
        // Parallel vectors whose cosine rounds past 1: no NaN.
        {{0.1f, 0.3f}, {0.3f, 0.9f}, 6.2831855f},
        {{0.1f, 0.3f}, {-0.3f, -0.9f}, kPi},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.a.ToString() + " -> " + test.b.ToString());
        float angle = AngleBetween(test.a, test.b);
        EXPECT_FALSE(std::isnan(angle));
        // Wider than kTolerance, because an angle taken from a cosine is coarse near 1 and -1: a
        // cosine off by 6e-8 already moves it by about 3.5e-4.
        EXPECT_NEAR(angle, test.angle, 1e-3f);
    }
}

TEST(PointInRect, StrictOnEveryEdge) {
    EXPECT_TRUE(PointInRect(ZS_POINT(5, 5), 0, 0, 10, 10));
    EXPECT_FALSE(PointInRect(ZS_POINT(0, 5), 0, 0, 10, 10));
    EXPECT_FALSE(PointInRect(ZS_POINT(10, 5), 0, 0, 10, 10));
    EXPECT_FALSE(PointInRect(ZS_POINT(5, 0), 0, 0, 10, 10));
    EXPECT_FALSE(PointInRect(ZS_POINT(5, 10), 0, 0, 10, 10));
    // The difference is signed: 7 - 10 gives -3.
    ZS_POINT d = ZS_POINT(5, 7) - ZS_POINT(2, 10);
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, -3);
}

TEST(Interpolation, EndsAreExact) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.0f), 4.0f);
    // Lerp does not clamp t: 2 + (4 - 2) * 1.5 = 5. LerpVector3 below does.
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 5.0f);
    // Exactly b at t = 1 even where a + (b - a) * 1 would round away from it.
    EXPECT_EQ(Lerp(0.1f, 1e8f, 1.0f), 1e8f);
    // Floats near 1e8 are 8 apart, so 0.1f - 1e8f rounds to -1e8f and a + (b - a) would give 0.
    EXPECT_EQ(Lerp(1e8f, 0.1f, 1.0f), 0.1f);

    ZS_VECTOR3 out;
    LerpVector3(out, ZS_VECTOR3(0, 0, 0), ZS_VECTOR3(2, 4, 6), 0.5f);
    EXPECT_EQ(out.y, 2.0f);
    // t is held to 0..1: 7 acts as 1 and gives the end z of 6, and -1 acts as 0 and gives the
    // start z of 1.
    LerpVector3(out, ZS_VECTOR3(0, 0, 0), ZS_VECTOR3(2, 4, 6), 7.0f);
    EXPECT_EQ(out.z, 6.0f);
    LerpVector3(out, ZS_VECTOR3(1, 1, 1), ZS_VECTOR3(2, 4, 6), -1.0f);
    EXPECT_EQ(out.z, 1.0f);

    EXPECT_EQ(Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Clamp(0.25f, 0.0f, 1.0f), 0.25f);
}

TEST(ColorF, RoundTripsAndClamps) {
    for (uint32_t byte = 0; byte < 256; ++byte) {
        // Red runs down while green is scrambled, so each channel takes all 256 values; byte 1
        // gives 0x01FE5B01.
        uint32_t word = byte << 24 | (255 - byte) << 16 | (byte ^ 0x5A) << 8 | byte;
        EXPECT_EQ(ZOR::ZS_COLORf(word).GetARGB(), word) << std::hex << word;
    }
    ZOR::ZS_COLORf c;
    c.a = 1.5f;
    c.r = -0.2f;
    c.g = 0.5f;
    c.b = std::nanf("");
    // Clamping happens on conversion: 1.5 becomes FF, -0.2 and NaN become 00. 0.5 * 255 = 127.5
    // rounds up to 0x80, where truncation would give 0x7F.
    EXPECT_EQ(c.GetARGB(), 0xFF008000u);

    ZOR::ZS_COLORf white(0xFFFFFFFFu);
    ZOR::ZS_COLORf sum = white + white;  // no clamping in the arithmetic
    EXPECT_FLOAT_EQ(sum.r, 2.0f);
    ZOR::ZS_COLORf half = (white - ZOR::ZS_COLORf()) * 0.5f;
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_TRUE(half != white);
    // The right side is the object being changed. 0.5 + 0.5 is exactly 1, so the comparison with
    // white holds without a tolerance.
    half += half;
    EXPECT_FALSE(half != white);
}

void ExpectPosition(const ZS_TRANSFORM& t, float x, float y) {
    EXPECT_NEAR(t.position.x, x, kTolerance);
    EXPECT_NEAR(t.position.y, y, kTolerance);
}

TEST(Transform, DefaultsAndSetters) {
    ZS_TRANSFORM t;
    EXPECT_EQ(t.scale.x, 1.0f);
    EXPECT_EQ(t.scale.z, 1.0f);
    EXPECT_EQ(t.position.x, 0.0f);
    EXPECT_EQ(t.parent, nullptr);
    t.SetPosition(1, 2, 3);
    // The 2D overload leaves z at 3. In the same way SetRotation with one angle replaces z and
    // keeps x.
    t.SetPosition(ZS_VECTOR2(7, 8));
    EXPECT_EQ(t.position.z, 3.0f);
    t.Move(1, -1);
    ZS_VECTOR2 p;
    t.GetPosition(p);
    EXPECT_EQ(p.x, 8.0f);
    EXPECT_EQ(p.y, 7.0f);
    t.SetRotation(1, 2, 3);
    t.SetRotation(0.5f);
    EXPECT_EQ(t.GetRotation().x, 1.0f);
    EXPECT_EQ(t.GetRotation().z, 0.5f);
}

TEST(Transform, GlobalChain) {
    ZS_TRANSFORM parent;
    parent.SetPosition(100, 100, 0);
    parent.SetRotation(kPi / 2);
    ZS_TRANSFORM child;
    child.SetPosition(10, 0, 0);
    child.parent = &parent;

    ZS_TRANSFORM g;
    // The child's (10, 0) is moved to (110, 100) and then turned by pi/2 about the parent's
    // position, giving (100, 110). g also receives the child's parent pointer.
    child.GetGlobal(g);
    ExpectPosition(g, 100, 110);
    EXPECT_NEAR(g.rotation.z, kPi / 2, kTolerance);
    EXPECT_EQ(g.parent, &parent);

    // The three flags leave parts of the parent out rather than select them: offset, turn and
    // scale, in that order.
    child.GetGlobal(g, false, true, false);  // without the parent's turn
    ExpectPosition(g, 110, 100);
    EXPECT_EQ(g.rotation.z, 0.0f);
    // Without the parent's offset the point is still turned about the
    // parent's position: (10, 0) about (100, 100) by pi/2.
    child.GetGlobal(g, true, false, false);
    ExpectPosition(g, 200, 10);
}

TEST(Transform, GrandparentScaleThenTranslateThenRotate) {
    ZS_TRANSFORM root;
    root.SetPosition(50, 0, 0);
    root.SetScale(2, 3, 1);
    ZS_TRANSFORM middle;
    middle.SetPosition(10, 10, 0);
    middle.SetRotation(kPi);
    middle.parent = &root;
    ZS_TRANSFORM leaf;
    leaf.SetPosition(1, 0, 0);
    leaf.SetScale(0.5f, 0.5f, 0.5f);
    leaf.parent = &middle;

    // middle: scaled (20, 30), moved (70, 30), root has no turn.
    ZS_TRANSFORM g;
    middle.GetGlobal(g);
    ExpectPosition(g, 70, 30);
    // leaf: scaled by middle's global scale (2, 3) -> (2, 0), moved (72, 30),
    // turned by pi about (70, 30) -> (68, 30).
    leaf.GetGlobal(g);
    ExpectPosition(g, 68, 30);
    EXPECT_NEAR(g.scale.x, 1.0f, kTolerance);
    EXPECT_NEAR(g.scale.y, 1.5f, kTolerance);
    EXPECT_NEAR(g.rotation.z, kPi, kTolerance);

    // Unscaled, (1, 0) moves to (71, 30) and the half turn about (70, 30) gives (69, 30). The
    // scale in g is then the leaf's own.
    leaf.GetGlobal(g, false, false, true);  // no scale from the chain
    ExpectPosition(g, 69, 30);
    EXPECT_EQ(g.scale.x, 0.5f);
}

// GlobalToLocal overwrites x and y. It takes the offset from the node's global origin, turns it
// back and adds the pivot, so the origin itself maps to (3, 4).
TEST(Transform, GlobalToLocalUndoesThePlacement) {
    ZS_TRANSFORM parent;
    parent.SetPosition(100, 100, 0);
    parent.SetRotation(kPi / 2);
    parent.SetScale(2, 2, 1);
    ZS_TRANSFORM node;
    node.SetPosition(10, 0, 0);
    node.SetPivot(3, 4, 0);
    node.parent = &parent;

    // The node's origin sits at (100, 100) + turn(2 * (10, 0)) = (100, 120).
    float x = 100, y = 120;
    node.GlobalToLocal(x, y);
    EXPECT_NEAR(x, 3.0f, kTolerance);
    EXPECT_NEAR(y, 4.0f, kTolerance);
    // One unit along the node's turned x axis (screen +y) is local +x.
    x = 100;
    y = 121;
    // One screen unit comes out as one local unit although the chain scales by 2: the scale is not
    // divided out.
    node.GlobalToLocal(x, y);
    EXPECT_NEAR(x, 4.0f, kTolerance);
    EXPECT_NEAR(y, 4.0f, kTolerance);

    ZS_TRANSFORM root;
    root.SetPosition(5, 5, 0);
    x = 7;
    y = 9;
    root.GlobalToLocal(x, y);
    EXPECT_NEAR(x, 2.0f, kTolerance);
    EXPECT_NEAR(y, 4.0f, kTolerance);
}

TEST(Transform, PointToLocal) {
    ZS_TRANSFORM t;
    t.SetPosition(10, 20, 0);
    t.SetPivot(1, 2, 0);
    t.SetScale(2, 3, 1);
    float x = 4, y = 5;
    // The result is (position - point + pivot) * scale, so its sign runs opposite to
    // GlobalToLocal: x becomes 7 * 2 = 14 and y becomes 17 * 3 = 51.
    PointToLocal(x, y, t);
    EXPECT_FLOAT_EQ(x, (10 - 4 + 1) * 2.0f);
    EXPECT_FLOAT_EQ(y, (20 - 5 + 2) * 3.0f);

    t.SetRotation(kPi / 2);
    // A zero pivot and unit scale leave the effect of the turn by itself: 10 - 15 = -5.
    t.SetPivot(0, 0, 0);
    t.SetScale(1, 1, 1);
    x = 10;
    y = 25;  // turned back by -pi/2 about (10, 20): (15, 20)
    PointToLocal(x, y, t);
    EXPECT_NEAR(x, -5.0f, kTolerance);
    EXPECT_NEAR(y, 0.0f, kTolerance);
}

}  // namespace
