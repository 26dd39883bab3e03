/*
 * Derives a view matrix for row vectors from an eye point and three axes. Setup resets eye, look
 * and up for a screen size, and BuildView then orthonormalises the axes in place. Code that
 * changes those fields must call BuildView before reading the matrix.
 */
#include "engine/platform/render/camera.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

void Normalize(float v[3]) {
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0.0f) return;
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

void Cross(const float a[3], const float b[3], float out[3]) {
    const float x = a[1] * b[2] - a[2] * b[1];
    const float y = a[2] * b[0] - a[0] * b[2];
    const float z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

float Dot(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

ZCCamera::ZCCamera(float width, float height) {
    matrix.SetIdentity();
    Setup(width, height);
}

void ZCCamera::Setup(float width, float height) {
    eye[0] = width * 0.5f;
    eye[1] = height * 0.5f;
    // Half the height over the tangent of half the 45 degree field: height 600 gives 300 / 0.4142,
    // about 724.3.
    eye[2] = static_cast<float>((height * 0.5f) / std::tan(kPi / 8.0));
    look[0] = 0.0f;
    look[1] = 0.0f;
    look[2] = 1.0f;
    up[0] = 0.0f;
    up[1] = 1.0f;
    up[2] = 0.0f;
    BuildView();
}

void ZCCamera::BuildView() {
    Normalize(look);
    Cross(up, look, right);
    Normalize(right);
    Cross(look, right, up);
    Normalize(up);

    matrix.SetIdentity();
    for (int i = 0; i < 3; ++i) {
        matrix.m[i][0] = right[i];
        matrix.m[i][1] = up[i];
        matrix.m[i][2] = look[i];
        matrix.m[i][3] = 0.0f;
    }
    // The last row moves the eye to the view's origin.
    matrix.m[3][0] = -Dot(right, eye);
    matrix.m[3][1] = -Dot(up, eye);
    matrix.m[3][2] = -Dot(look, eye);
    matrix.m[3][3] = 1.0f;
}
