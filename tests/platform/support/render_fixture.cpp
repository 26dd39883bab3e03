/*
 * Sets up a renderer on a hidden window and supplies quad geometry for drawing tests.
 */
#include "platform/support/render_fixture.h"

#include <stdexcept>

namespace test {

RenderFixture::RenderFixture(int width, int height) : window(width, height) {
    // If this throws, the members already built are still destroyed, renderer first and then
    // window.
    if (render.Init(window.Get(), 0.1f, 0.0f) != 1) throw std::runtime_error("renderer init failed");
}

// Entry i of each table describes corner i, clockwise from the top left; kQuadIndices relies on
// this order for its two triangles.
void FillQuad(ZS_VERTEX quad[4], float left, float top, float right, float bottom, uint32_t argb,
              float u0, float v0, float u1, float v1) {
    const float xs[4] = {left, right, right, left};
    const float ys[4] = {top, top, bottom, bottom};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        quad[i] = ZS_VERTEX{};
        quad[i].SetPosition(xs[i], ys[i], 0.0f);
        quad[i].SetColor(argb);
        quad[i].SetTexCoord(us[i], vs[i]);
    }
}

const uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace test
