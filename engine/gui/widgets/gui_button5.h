#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_object.h"

namespace ZOR {

// A button drawn from a five-frame strip. Its state is also the frame shown:
// 0 normal, 1 hover, 2 pressed, 4 disabled. The pointer must hover before a
// left press counts, and a press dragged off the button is cancelled.
class ZC_GUI_BUTTON5 : public ZC_GUI_OBJECT {
public:
    enum State : int32_t { NORMAL = 0, HOVER = 1, PRESSED = 2, DISABLED = 4 };
    static constexpr float kHoverCheckInterval = 0.1f;

    ZC_GUI_BUTTON5(int32_t id, const std::string& textureName);

    // Runs the hover check every 0.1 s of frame time; answers nothing.
    ZS_GUI_EVENT* Update() override;
    void Draw() override;
    ZS_GUI_EVENT* OnPointerUp() override;
    ZS_GUI_EVENT* OnPointerDown() override;
    // The hover check's enter or leave.
    ZS_GUI_EVENT* OnPointerMove() override;
    // The base's recursive enable, then the normal or disabled state.
    void SetEnabled(bool enabled) override;
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    void Disable() { SetState(DISABLED); }
    void Enable() { SetState(NORMAL); }
    int32_t GetState() const { return state; }

private:
    void SetState(int32_t value);
    ZS_GUI_EVENT* HoverCheck();
    // The input's cursor strictly inside the mesh, in the widget's frame.
    bool CursorInside() const;

    std::string textureName;
    std::unique_ptr<ZCMeshQuad> mesh;
    int32_t state = NORMAL;
    float hoverAccumulator = 0.0f;
};

}  // namespace ZOR
