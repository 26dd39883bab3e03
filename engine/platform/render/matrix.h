#pragma once

struct ZS_TRANSFORM;

// A 4 x 4 float matrix, row-major (m[row][column]), used with row vectors: a
// point is multiplied on the left, p' = p x M, and the translation sits in
// row 3. Products therefore read left to right in the order they apply.
struct ZS_MATRIX {
    float m[4][4];

    ZS_MATRIX();  // the identity

    void SetIdentity();

    // out := other x this: other is applied first to a row vector.
    void Multiply(ZS_MATRIX& out, const ZS_MATRIX& other) const;

    // this := Rz x Ry x Rx x this; a factor whose angle is 0 is left out.
    void RotateXYZ(float angleX, float angleY, float angleZ);

    // this := Pivot x Scale x Rz x Ry x Rx x Translate x this: a point has the
    // pivot (x and y) taken off, is scaled, turned about z, y, x and moved to
    // the transform's position.
    void FromTransform(const ZS_TRANSFORM& transform);

    bool IsIdentity() const;

    // The point (x, y, z, 1) as a row vector through this matrix; w is dropped.
    void TransformPoint(float& x, float& y, float& z) const;
};

// The product a x b (a applied first to a row vector).
ZS_MATRIX MatrixProduct(const ZS_MATRIX& a, const ZS_MATRIX& b);

// Single-axis factors in the row-vector sense: Rz turns (x, y) into
// (x c - y s, x s + y c). cos and sin are taken in double precision.
ZS_MATRIX MatrixRotationX(float angle);
ZS_MATRIX MatrixRotationY(float angle);
ZS_MATRIX MatrixRotationZ(float angle);
ZS_MATRIX MatrixTranslation(float x, float y, float z);
ZS_MATRIX MatrixScaling(float x, float y, float z);

// Roll about z, then pitch about x, then yaw about y (Rz x Rx x Ry).
ZS_MATRIX MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);

// Left-handed perspective with a vertical field of view: camera space looks
// down +z, and depth lands in [0, 1] of clip w (near 0, far 1).
ZS_MATRIX MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);

// Maps clip space with depth in [0, w] onto OpenGL's [-w, w] (z' = 2z - w);
// x, y and w are kept. The last factor of every matrix handed to GL.
ZS_MATRIX MatrixDepthToGL();
