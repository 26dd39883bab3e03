#pragma once

#include "engine/platform/render/matrix.h"

// A look-at camera over the logical screen: placed so that the plane z = 0 maps
// one logical unit to one unit of the logical screen through a 45 degree
// vertical field of view.
class ZCCamera {
public:
    ZCCamera(float width, float height);

    // Eye above the screen's centre at (h / 2) / tan(pi / 8), looking down +z
    // with +y as up, then the view matrix is rebuilt.
    void Setup(float width, float height);

    // The look-at matrix from eye, look and up: the three directions are made
    // orthonormal (a zero-length one stays as it is) and form its columns.
    void BuildView();

    const ZS_MATRIX& GetMatrix() const { return matrix; }

    ZS_MATRIX matrix;
    float eye[3] = {0.0f, 0.0f, 0.0f};
    float look[3] = {0.0f, 0.0f, 1.0f};
    float up[3] = {0.0f, 1.0f, 0.0f};
    float right[3] = {1.0f, 0.0f, 0.0f};
};
