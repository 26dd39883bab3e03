/*
 * Builds a bar from two sprites that share one transform and reports its completion through a
 * delegate. Load reads the XML element, LoadResources fetches the textures and lays out the bar on
 * its first run, and Apply resizes the fill for the current ratio. Until that first run Apply
 * skips the layout but still handles completion.
 */
#include "engine/gui/widgets/gui_progress_bar.h"

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/gui_attributes.h"

namespace ZOR {

// Id -1 until Load reads "ID": no widget id a tree looks up.
ZC_GUI_PROGRESS_BAR::ZC_GUI_PROGRESS_BAR() : ZC_BASEPROGRESS(-1) {
    typeCode = GUI_TYPE_PROGRESS_BAR;
    background.SetTransform(transform);
    fill.SetTransform(transform);
}

bool ZC_GUI_PROGRESS_BAR::Load(const pugi::xml_node& element) {
    if (!gui_attributes::Has(element, "ID")) return false;
    // Decimal, as every widget's id.
    event.id = gui_attributes::Id(element);
    background.Load(element);
    fill.Load(element);
    return true;
}

void ZC_GUI_PROGRESS_BAR::Apply() {
    if (made) {
        // At ratio 0.25 a 200-wide bar gets a 50-wide fill showing u 0.5 to 0.625, so the artwork
        // is cut off, not squeezed.
        fill.SetSize(size.x * ratio, size.y);
        fill.SetTexel(0.5f, 0.0f, 0.5f + ratio * 0.5f, 1.0f);
        fill.SetHotSpot(HS_ML, size.x * 0.5f, 0.0f);
    }
    if (!full) {
        armed = true;
    } else if (armed) {
        // Cleared before the call, so a record that leads back into Apply cannot fire twice.
        armed = false;
        ZCDelegate::Invoke(completionRecord, reinterpret_cast<intptr_t>(this));
    }
}

void ZC_GUI_PROGRESS_BAR::Draw() {
    if (!made) return;
    background.Draw();
    fill.Draw();
}

void ZC_GUI_PROGRESS_BAR::LoadResources() {
    background.LoadTexture();
    fill.LoadTexture();
    if (!made) {
        made = true;
        // One negative component is enough to replace both.
        if (size.x < 0.0f || size.y < 0.0f) size = ZS_VECTOR2(background.GetWidth() * 0.5f, background.GetHeight());
        background.SetSize(size);
        background.SetGridFrame(2, 1, 0);
        Apply();
    }
    OnAlphaChanged(alpha);
}

void ZC_GUI_PROGRESS_BAR::ReleaseResources() {
    background.ReleaseTexture();
    fill.ReleaseTexture();
}

void ZC_GUI_PROGRESS_BAR::OnAlphaChanged(float a) {
    background.SetAlpha(a);
    fill.SetAlpha(a);
}

}  // namespace ZOR
