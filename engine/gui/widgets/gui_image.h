#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/graphics/animation.h"
#include "engine/gui/widgets/gui_object.h"

namespace ZOR {

// A sprite, animated or not, on the widget's transform. It never reports an
// event of its own, so presses and releases pass on to the widgets below.
class ZC_GUI_IMAGE : public ZC_GUI_OBJECT {
public:
    // Id from "ID"; the animation reads the element (texture, size, frames),
    // then "HOT_SPOT" places it (an unknown name centres it).
    explicit ZC_GUI_IMAGE(const pugi::xml_node& element);

    G_ANIMATION* GetSprite() { return &animation; }
    const std::string& GetTexturePath() const { return animation.GetTexturePath(); }
    // Releases the loaded texture and loads the named one.
    void SetTexture(const std::string& path);

    // Advances the animation; answers nothing.
    ZS_GUI_EVENT* Update() override;
    void Draw() override;
    ZS_GUI_EVENT* OnPointerUp() override { return PassOrAnswer(); }
    ZS_GUI_EVENT* OnPointerDown() override { return PassOrAnswer(); }
    float GetWidth() override { return animation.GetWidth(); }
    float GetHeight() override { return animation.GetHeight(); }
    ZCTexture* GetTexture() override { return animation.texture; }
    void LoadResources() override;
    void ReleaseResources() override;
    void OnAlphaChanged(float alpha) override { animation.SetAlpha(alpha); }

private:
    // The own record only while a kind is set, which the image never does.
    ZS_GUI_EVENT* PassOrAnswer() { return event.kind != 0 ? &event : nullptr; }

    G_ANIMATION animation;
};

}  // namespace ZOR
