#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/mesh_quad.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/hit_area.h"

namespace ZOR {

// A horizontal track with a draggable runner and a fill up to the runner. The
// progress texture holds the empty track in its left half and the fill in its
// right half. The value runs from 0 at the left end to 1 at the right end.
class ZC_GUI_SIMPLE_SLIDER : public ZC_GUI_OBJECT {
public:
    ZC_GUI_SIMPLE_SLIDER(int32_t id, const std::string& progressTexture, const std::string& runnerTexture);

    // Stores the value; once the meshes exist the runner is placed for it
    // (which derives the value again from the runner's whole-pixel place).
    void SetValue(float v);

    // Track, fill up to the runner, runner; drawn whether visible or not.
    void Draw() override;
    // A press on the runner starts a drag; presses on the track do nothing.
    ZS_GUI_EVENT* OnPointerDown() override;
    ZS_GUI_EVENT* OnPointerUp() override;
    ZS_GUI_EVENT* OnPointerMove() override;
    float GetWidth() override;
    float GetHeight() override;
    ZCTexture* GetTexture() override { return progress ? progress->texture : nullptr; }
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override;

    bool IsDragging() const { return dragging; }
    float GetTrackLength() const { return trackLength; }
    ZCMeshQuad* GetRunner() const { return runner.get(); }

    float value = 0.0f;  // 0 to 1; the screens read it

private:
    void Make();
    // Puts the runner at the whole-pixel screen x, kept on the track, and
    // derives the value from where it lands.
    void PlaceAt(float x);
    float ProgressWorldX() const;

    std::string progressTexture;
    std::string runnerTexture;
    std::unique_ptr<ZCMeshQuad> progress;
    std::unique_ptr<ZCMeshQuad> runner;
    ZCHitArea hitArea;
    float trackLength = 0.0f;
    bool dragging = false;
};

}  // namespace ZOR
