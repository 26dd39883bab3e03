// The projection, the two cameras and the letterbox matrix of the renderer.
#include <cmath>

#include "engine/platform/render/render.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kFieldOfView = 0.7853982f;  // pi / 4
constexpr float kProjectionNear = 0.1f;

}  // namespace

void ZCRender::UpdateProjection() {
    const float w = static_cast<float>(logicalWidth);
    const float h = static_cast<float>(logicalHeight);
    const float aspect = (w + 1.0f) / (h + 1.0f);
    if (zFar == 0.0f) {
        // Twice the distance at which the logical height fills the 45-degree view: for h = 600,
        // 300.5 / tan(22.5 degrees) is about 725, so zFar becomes about 1451. A zFar that is
        // already set is kept.
        zFar = static_cast<float>(((h + 1.0f) * 0.5f / std::tan(kPi / 8.0)) * 2.0);
    }
    // The letterbox scales before the perspective.
    projection = MatrixProduct(letterbox, MatrixPerspectiveFovLH(kFieldOfView, aspect,
                                                                 kProjectionNear, zFar));
    if (firstCamera) firstCamera->Setup(w, h); else firstCamera = std::make_unique<ZCCamera>(w, h);
    if (secondCamera) secondCamera->Setup(w, h); else secondCamera = std::make_unique<ZCCamera>(w, h);
    transformDirty = true;
}

// UpdateProjection multiplies this matrix in, so a change here shows only after that runs again.
void ZCRender::UpdateLetterboxMatrix() {
    letterbox.SetIdentity();
    if (!fullscreen || !desktopResolution) return;
    if (backBufferWidth == logicalWidth && backBufferHeight == logicalHeight) return;
    const float a = static_cast<float>(backBufferWidth) / static_cast<float>(logicalWidth);
    const float b = static_cast<float>(backBufferHeight) / static_cast<float>(logicalHeight);
    // The axis with room to spare shrinks. A 1920x1080 back buffer for 800x600 gives a = 2.4 and b
    // = 1.8, so x scales by 0.75 and the picture is 1440 pixels wide.
    if (a > b) {
        letterbox.m[0][0] = b / a;  // bars left and right
    } else if (a < b) {
        letterbox.m[1][1] = a / b;  // bars above and below
    }
}

const ZS_MATRIX& ZCRender::GetCurrentCameraMatrix() const {
    // Static, so the returned reference stays valid when the chosen camera does not exist yet.
    static const ZS_MATRIX identity;
    const ZCCamera* camera = useSecondCamera ? secondCamera.get() : firstCamera.get();
    return camera ? camera->GetMatrix() : identity;
}
