#pragma once

#include <cstdint>

#include "engine/platform/render/render.h"
#include "engine/platform/render/vertex.h"
#include "platform/support/gl_test_window.h"

namespace test {

// A hidden window of the given size with a renderer initialised on it; the
// renderer is destroyed before the window.
struct RenderFixture {
    explicit RenderFixture(int width = 1024, int height = 768);

    GLTestWindow window;
    ZCRender render;
};

// Four vertices of an axis-aligned quad (top left, top right, bottom right,
// bottom left) in one colour, showing the texture region (u0, v0)-(u1, v1).
void FillQuad(ZS_VERTEX quad[4], float left, float top, float right, float bottom, uint32_t argb,
              float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f);

// The six indices of a quad: 0, 1, 2, 0, 2, 3.
extern const uint16_t kQuadIndices[6];

}  // namespace test
