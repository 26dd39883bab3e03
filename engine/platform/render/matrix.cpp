/*
 * Matrix arithmetic for row vectors: a point is multiplied from the left, translation sits in row
 * 3, and in a product the left factor acts first. The builders each start from the identity that
 * the constructor sets and fill in only the entries that differ. RotateXYZ and FromTransform put
 * new steps in front of what the matrix already holds, so an existing matrix acts as the parent.
 */
#include "engine/platform/render/matrix.h"

#include <cmath>

#include "engine/core/transform.h"

ZS_MATRIX::ZS_MATRIX() { SetIdentity(); }

void ZS_MATRIX::SetIdentity() {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            m[row][column] = row == column ? 1.0f : 0.0f;
        }
    }
}

// The result applies other first and then this matrix. Since MatrixProduct works in its own local,
// out may be either operand.
void ZS_MATRIX::Multiply(ZS_MATRIX& out, const ZS_MATRIX& other) const {
    out = MatrixProduct(other, *this);
}

// Each factor goes in front of the previous ones, so a point turns about z first, then y, then x,
// then meets the old matrix. Zero angles skip the trigonometry and the product.
void ZS_MATRIX::RotateXYZ(float angleX, float angleY, float angleZ) {
    if (angleX != 0.0f) *this = MatrixProduct(MatrixRotationX(angleX), *this);
    if (angleY != 0.0f) *this = MatrixProduct(MatrixRotationY(angleY), *this);
    if (angleZ != 0.0f) *this = MatrixProduct(MatrixRotationZ(angleZ), *this);
}

void ZS_MATRIX::FromTransform(const ZS_TRANSFORM& transform) {
    // The product Pivot x Scale x Rz x Ry x Rx x Translate written out: rows 0
    // to 2 are the rotation's rows scaled, row 3 moves the pivot to the
    // position. Every sprite and glyph builds one, so no general products.
    ZS_MATRIX local;
    local.RotateXYZ(transform.rotation.x, transform.rotation.y, transform.rotation.z);
    const float scale[3] = {transform.scale.x, transform.scale.y, transform.scale.z};
    // Scaling rows equals a scale placed before the rotation, so it stretches along the object's
    // own axes.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) local.m[row][column] *= scale[row];
    }
    const float px = transform.pivot.x, py = transform.pivot.y;
    // Chosen so that the pivot lands on the position. With no rotation, scale 2, pivot x 10 and
    // position x 100 this is 100 - 20 = 80, and the pivot maps to 10 * 2 + 80 = 100.
    local.m[3][0] = transform.position.x - px * local.m[0][0] - py * local.m[1][0];
    local.m[3][1] = transform.position.y - px * local.m[0][1] - py * local.m[1][1];
    local.m[3][2] = transform.position.z - px * local.m[0][2] - py * local.m[1][2];
    *this = IsIdentity() ? local : MatrixProduct(local, *this);
}

// Compares exactly, without tolerance: a near-identity only costs FromTransform a full product.
bool ZS_MATRIX::IsIdentity() const {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (m[row][column] != (row == column ? 1.0f : 0.0f)) return false;
        }
    }
    return true;
}

// Ignores column 3 and does not divide by w, so it suits affine matrices, not a projection. The
// inputs are copied first because the results overwrite them.
void ZS_MATRIX::TransformPoint(float& x, float& y, float& z) const {
    const float px = x, py = y, pz = z;
    x = m[0][0] * px + m[1][0] * py + m[2][0] * pz + m[3][0];
    y = m[0][1] * px + m[1][1] * py + m[2][1] * pz + m[3][1];
    z = m[0][2] * px + m[1][2] * py + m[2][2] * pz + m[3][2];
}

ZS_MATRIX MatrixProduct(const ZS_MATRIX& a, const ZS_MATRIX& b) {
    ZS_MATRIX out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[row][k] * b.m[k][column];
            out.m[row][column] = sum;
        }
    }
    return out;
}

namespace {

// cos and sin of an angle as floats from double-precision evaluation.
void CosSin(float angle, float& c, float& s) {
    c = static_cast<float>(std::cos(static_cast<double>(angle)));
    s = static_cast<float>(std::sin(static_cast<double>(angle)));
}

}  // namespace

ZS_MATRIX MatrixRotationX(float angle) {
    ZS_MATRIX r;
    float c, s;
    CosSin(angle, c, s);
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

ZS_MATRIX MatrixRotationY(float angle) {
    ZS_MATRIX r;
    float c, s;
    CosSin(angle, c, s);
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

// A positive angle turns +x towards +y: at a quarter turn (1, 0) becomes about (0, 1).
ZS_MATRIX MatrixRotationZ(float angle) {
    ZS_MATRIX r;
    float c, s;
    CosSin(angle, c, s);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

ZS_MATRIX MatrixTranslation(float x, float y, float z) {
    ZS_MATRIX t;
    t.m[3][0] = x;
    t.m[3][1] = y;
    t.m[3][2] = z;
    return t;
}

ZS_MATRIX MatrixScaling(float x, float y, float z) {
    ZS_MATRIX s;
    s.m[0][0] = x;
    s.m[1][1] = y;
    s.m[2][2] = z;
    return s;
}

// Roll acts first, then pitch, then yaw.
ZS_MATRIX MatrixRotationYawPitchRoll(float yaw, float pitch, float roll) {
    return MatrixProduct(MatrixProduct(MatrixRotationZ(roll), MatrixRotationX(pitch)),
                         MatrixRotationY(yaw));
}

// Maps depth to 0 at zNear and 1 at zFar after the divide by w, which is the view z. With 1 and
// 101 the terms are 1.01 and -1.01: z = 1 gives 0, and z = 101 gives 101 / 101 = 1. The planes
// must differ and aspect must not be 0.
ZS_MATRIX MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
    ZS_MATRIX p;
    const float yScale = static_cast<float>(1.0 / std::tan(static_cast<double>(fovY) * 0.5));
    p.m[0][0] = yScale / aspect;
    p.m[1][1] = yScale;
    p.m[2][2] = zFar / (zFar - zNear);
    p.m[2][3] = 1.0f;
    p.m[3][2] = -zNear * zFar / (zFar - zNear);
    p.m[3][3] = 0.0f;
    return p;
}

// Computes z' = 2z - w, turning depth 0..1 into GL's -1..1: 0 becomes -1, 0.5 becomes 0. It
// belongs after the projection, while w is still undivided.
ZS_MATRIX MatrixDepthToGL() {
    ZS_MATRIX d;
    d.m[2][2] = 2.0f;
    d.m[3][2] = -1.0f;
    return d;
}
