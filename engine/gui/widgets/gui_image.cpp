/*
 * Shows a sprite by handing loading, ticking and drawing to one animation, bound to the widget's
 * transform before the element is read. Update advances it even while the image is hidden; only
 * Draw tests the visible flag.
 */
#include "engine/gui/widgets/gui_image.h"

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/gui_attributes.h"

namespace ZOR {

ZC_GUI_IMAGE::ZC_GUI_IMAGE(const pugi::xml_node& element) : ZC_GUI_OBJECT(gui_attributes::Id(element)) {
    typeCode = GUI_TYPE_IMAGE;
    animation.SetTransform(transform);
    animation.Load(element);
    if (const pugi::xml_attribute hotSpot = element.attribute("HOT_SPOT")) {
        animation.SetHotSpot(ParseHotSpot(hotSpot.value()), 0.0f, 0.0f);
    }
}

void ZC_GUI_IMAGE::SetTexture(const std::string& path) {
    animation.ReleaseTexture();
    animation.SetTexturePath(path);
    animation.LoadTexture();
    // Puts the widget's alpha on again after the swap, so a faded image stays faded.
    animation.SetAlpha(alpha);
}

ZS_GUI_EVENT* ZC_GUI_IMAGE::Update() {
    animation.Update();
    return nullptr;
}

void ZC_GUI_IMAGE::Draw() {
    if (visible) animation.Draw();
}

void ZC_GUI_IMAGE::LoadResources() {
    animation.LoadTexture();
    OnAlphaChanged(alpha);
}

void ZC_GUI_IMAGE::ReleaseResources() { animation.ReleaseTexture(); }

}  // namespace ZOR
