#include "game/gameplay/hud/hud_multipler.h"

#include <cstring>

#include "engine/core/plist.h"
#include "engine/graphics/animation.h"
#include "engine/gui/widgets/gui_image.h"

void gcHUD_Multipler::BindAnimation() {
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(1);
    if (widget == nullptr || widget->GetType() != ZOR::GUI_TYPE_IMAGE) return;
    animation = static_cast<ZOR::ZC_GUI_IMAGE*>(widget)->GetSprite();
    animation->SetFrame(0);
}

void gcHUD_Multipler::OnPropertyChanged(const char* name, const ZOR::gPlist* list) {
    gcHUD_Counter::OnPropertyChanged(name, list);
    if (animation == nullptr || list == nullptr || std::strcmp(name, "multipler_percent") != 0) return;
    const float fill = list->GetFloat(name);
    const int frames = animation->frames;
    // Tested as a float before it becomes a frame number: a NaN, a negative
    // fill or one at or past the last frame (a full timer) changes nothing,
    // and no out-of-range value is converted to an int.
    const float frame = static_cast<float>(frames) * fill;
    if (!(frame >= 0.0f && frame < static_cast<float>(frames))) return;
    const int index = static_cast<int>(frame);
    if (index < frames) animation->SetFrame(index);
}
