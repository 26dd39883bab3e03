#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/platform/render/camera.h"
#include "engine/platform/render/matrix.h"

namespace {

constexpr float kPi = 3.14159265f;

void ExpectPoint(const ZS_MATRIX& m, float x, float y, float z, float ex, float ey, float ez) {
    m.TransformPoint(x, y, z);
    EXPECT_NEAR(x, ex, 1e-4f);
    EXPECT_NEAR(y, ey, 1e-4f);
    EXPECT_NEAR(z, ez, 1e-4f);
}

void ExpectMatrixNear(const ZS_MATRIX& a, const ZS_MATRIX& b) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-5f) << r << "," << c;
    }
}

// A matrix with no symmetry, so that a swapped product or transposition shows.
ZS_MATRIX Sample(float seed) {
    ZS_MATRIX m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m.m[r][c] = seed + static_cast<float>(r * 4 + c) * 0.5f;
    }
    return m;
}

TEST(Matrix, MultiplyAppliesTheOtherMatrixFirst) {
    const ZS_MATRIX a = Sample(1.0f);
    const ZS_MATRIX b = Sample(-3.0f);
    ZS_MATRIX out;
    ZS_MATRIX identity;
    identity.Multiply(out, a);
    ExpectMatrixNear(out, a);
    a.Multiply(out, identity);
    ExpectMatrixNear(out, a);

    a.Multiply(out, b);
    ExpectMatrixNear(out, MatrixProduct(b, a));
    // Row vectors: translate then scale moves a point by the scaled offset.
    MatrixScaling(2.0f, 2.0f, 2.0f).Multiply(out, MatrixTranslation(1.0f, 0.0f, 0.0f));
    ExpectPoint(out, 1.0f, 1.0f, 0.0f, 4.0f, 2.0f, 0.0f);
}

TEST(Matrix, RotationTurnsTheSameWayAsTheVectorRotation) {
    ZS_MATRIX m;
    m.RotateXYZ(0.0f, 0.0f, kPi / 2.0f);
    ExpectPoint(m, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    ExpectPoint(m, 0.0f, 1.0f, 0.0f, -1.0f, 0.0f, 0.0f);

    // All three axes: z is applied first, then y, then x.
    ZS_MATRIX all;
    all.RotateXYZ(kPi / 2.0f, kPi / 2.0f, kPi / 2.0f);
    ExpectMatrixNear(all, MatrixProduct(MatrixProduct(MatrixRotationZ(kPi / 2.0f),
                                                      MatrixRotationY(kPi / 2.0f)),
                                        MatrixRotationX(kPi / 2.0f)));
    ExpectPoint(all, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

TEST(Matrix, FromTransformTakesPivotScaleRotationAndPosition) {
    ZS_TRANSFORM t;
    t.SetPosition(10.0f, 20.0f, 0.0f);
    t.SetPivot(5.0f, 5.0f, 0.0f);
    t.SetScale(2.0f, 2.0f, 1.0f);
    ZS_MATRIX m;
    m.FromTransform(t);
    ExpectPoint(m, 5.0f, 5.0f, 0.0f, 10.0f, 20.0f, 0.0f);
    ExpectPoint(m, 6.0f, 5.0f, 0.0f, 12.0f, 20.0f, 0.0f);

    // A quarter turn about the pivot: one unit right of the pivot lands two
    // units (scaled) below the position.
    t.SetRotation(kPi / 2.0f);
    m.SetIdentity();
    m.FromTransform(t);
    ExpectPoint(m, 6.0f, 5.0f, 0.0f, 10.0f, 22.0f, 0.0f);

    // The pivot's z is not subtracted; the position's z is added.
    ZS_TRANSFORM deep;
    deep.SetPivot(0.0f, 0.0f, 7.0f);
    deep.SetPosition(0.0f, 0.0f, 3.0f);
    m.SetIdentity();
    m.FromTransform(deep);
    ExpectPoint(m, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 4.0f);
}

TEST(Matrix, FixedViewFlipsYAndZ) {
    const ZS_MATRIX view = MatrixRotationYawPitchRoll(kPi, 0.0f, kPi);
    ZS_MATRIX expected;
    expected.m[1][1] = -1.0f;
    expected.m[2][2] = -1.0f;
    ExpectMatrixNear(view, expected);
}

TEST(Matrix, PerspectiveMapsNearAndFarOntoGLDepth) {
    const ZS_MATRIX p = MatrixProduct(MatrixPerspectiveFovLH(kPi / 2.0f, 1.0f, 1.0f, 100.0f),
                                      MatrixDepthToGL());
    const float depths[2][2] = {{1.0f, -1.0f}, {100.0f, 1.0f}};
    for (const auto& d : depths) {
        const float z = d[0];
        // Clip z and w of the point (0, 0, z).
        const float clipZ = p.m[2][2] * z + p.m[3][2];
        const float clipW = p.m[2][3] * z + p.m[3][3];
        EXPECT_NEAR(clipZ / clipW, d[1], 1e-5f);
    }
    // With a 90 degree field the edge of the view at depth z is at z.
    const float clipX = p.m[0][0] * 5.0f, clipW = p.m[2][3] * 5.0f;
    EXPECT_NEAR(clipX / clipW, 1.0f, 1e-5f);
}

TEST(Camera, StandardSetupLooksAtTheLogicalScreen) {
    const ZCCamera camera(1024.0f, 768.0f);
    EXPECT_NEAR(camera.eye[0], 512.0f, 1e-3f);
    EXPECT_NEAR(camera.eye[1], 384.0f, 1e-3f);
    EXPECT_NEAR(camera.eye[2], 927.06f, 0.01f);
    ZS_MATRIX expected = MatrixTranslation(-512.0f, -384.0f, -camera.eye[2]);
    ExpectMatrixNear(camera.GetMatrix(), expected);
}

TEST(Camera, BuildViewMakesTheDirectionsOrthonormal) {
    ZCCamera camera(100.0f, 100.0f);
    // A slanted up vector and an unnormalised look direction.
    camera.look[0] = 0.0f;
    camera.look[1] = 0.0f;
    camera.look[2] = 5.0f;
    camera.up[0] = 1.0f;
    camera.up[1] = 1.0f;
    camera.up[2] = 0.0f;
    camera.BuildView();
    const float s = std::sqrt(0.5f);
    EXPECT_NEAR(camera.look[2], 1.0f, 1e-6f);
    EXPECT_NEAR(camera.right[0], s, 1e-6f);
    EXPECT_NEAR(camera.right[1], -s, 1e-6f);
    EXPECT_NEAR(camera.up[0], s, 1e-6f);
    EXPECT_NEAR(camera.up[1], s, 1e-6f);
    // Columns hold right, up and look; row 3 the negated projections of the eye.
    EXPECT_NEAR(camera.matrix.m[0][0], s, 1e-6f);
    EXPECT_NEAR(camera.matrix.m[1][0], -s, 1e-6f);
    EXPECT_NEAR(camera.matrix.m[3][0], -(s * 50.0f - s * 50.0f), 1e-4f);
    EXPECT_NEAR(camera.matrix.m[3][1], -(s * 50.0f + s * 50.0f), 1e-4f);
}

}  // namespace
