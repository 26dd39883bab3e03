/*
 * Keeps a running count of goal cards from the game's move and undo events and draws it as a
 * number over the panel. The constructor ties the hub events to the handlers; the handlers change
 * the count, and Draw reads it on the next frame. Moves add to the count and may restart the
 * animation, while undos subtract the same amount silently. The anchor, the animation and the font
 * are each optional: the count is kept without them.
 */
#include "game/gameplay/hud/hud_level_progress.h"

#include <pugixml.hpp>

#include "engine/graphics/animation.h"
#include "engine/graphics/xml_font.h"
#include "engine/gui/widgets/gui_image.h"
#include "game/gameplay/hud/hud_handler.h"
#include "game/gameplay/hud/goal_card_count.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"

gcHUD_LevelProgress::gcHUD_LevelProgress() {
    // The handler receives the panel as void*, so the cast back must name the very class that
    // "this" had here; a cast to a base class could give a wrong address.
    Subscribe(GAME_EVENT_LEVEL_STARTED,
              HudHandler<void()>(this, [](void* p) { static_cast<gcHUD_LevelProgress*>(p)->OnLevelStarted(); }));
    Subscribe(GAME_EVENT_PAIR_REMOVED, HudHandler<void(gcCard*, gcCard*)>(this, [](void* p, gcCard* a, gcCard* b) {
                  static_cast<gcHUD_LevelProgress*>(p)->OnPairRemoved(a, b);
              }));
    Subscribe(GAME_EVENT_PAIR_RESTORED, HudHandler<void(gcCard*, gcCard*)>(this, [](void* p, gcCard* a, gcCard* b) {
                  static_cast<gcHUD_LevelProgress*>(p)->OnPairRestored(a, b);
              }));
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN, HudHandler<void(gcCard*)>(this, [](void* p, gcCard* card) {
                  static_cast<gcHUD_LevelProgress*>(p)->OnChainCardTaken(card);
              }));
    Subscribe(GAME_EVENT_CHAIN_CARD_RETURNED, HudHandler<void(gcCard*)>(this, [](void* p, gcCard* card) {
                  static_cast<gcHUD_LevelProgress*>(p)->OnChainCardReturned(card);
              }));
}

uint32_t gcHUD_LevelProgress::FadedColour(uint32_t argb) const {
    // The count fades with the panel's widgets.
    const float alpha = guiTree->GetRoot()->GetAlpha();
    // The alpha is clamped to 0..1 so that the result fits the top byte. For 0xFF and a fade of
    // 0.5, 127.5 rounds to 128, which gives 0x80; the colour bits stay as they are.
    const float faded = static_cast<float>(argb >> 24) * (alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha);
    return (static_cast<uint32_t>(faded + 0.5f) << 24) | (argb & 0x00FFFFFFu);
}

void gcHUD_LevelProgress::BindAnchor(const pugi::xml_node&) {
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(2);
    // A missing widget or one of another type clears the anchor, and Draw then places the number
    // at 0, 0.
    anchor = widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_IMAGE ? widget : nullptr;
}

void gcHUD_LevelProgress::BindAnimation() {
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(1);
    if (widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_IMAGE) {
        animation = static_cast<ZOR::ZC_GUI_IMAGE*>(widget)->GetSprite();
    }
}

void gcHUD_LevelProgress::LoadSettings(const pugi::xml_node& settings) {
    if (pugi::xml_node font = settings.child("font_score")) scoreFont.Read(font, gcApp::Instance().GetFonts());
}

void gcHUD_LevelProgress::OnLevelStarted() { count = 0; }

void gcHUD_LevelProgress::PlayAnimation() {
    if (animation != nullptr) animation->Play(0.0f);
}

void gcHUD_LevelProgress::OnPairRemoved(gcCard* first, gcCard* second) {
    const int special = CountGoalCards(first, second);
    count += special;
    // The animation restarts once per move, however many cards of the pair counted.
    if (special != 0) PlayAnimation();
}

void gcHUD_LevelProgress::OnPairRestored(gcCard* first, gcCard* second) { count -= CountGoalCards(first, second); }

void gcHUD_LevelProgress::OnChainCardTaken(gcCard* card) {
    // A chain card that is no goal card changes nothing; the same test in OnChainCardReturned
    // keeps the undo symmetrical.
    if (CountGoalCards(card) == 0) return;
    ++count;
    PlayAnimation();
}

void gcHUD_LevelProgress::OnChainCardReturned(gcCard* card) {
    if (CountGoalCards(card) != 0) --count;
}

void gcHUD_LevelProgress::Draw() {
    ZCWindow::Draw();
    if (!scoreFont.HasFont()) return;
    float x = 0.0f, y = 0.0f;
    if (anchor != nullptr) {
        ZS_TRANSFORM global;
        // The number is drawn by the font and not by a widget, so it needs the anchor's global
        // position, not the one stored in its own transform.
        anchor->GetTransform()->GetGlobal(global);
        x = global.position.x;
        y = global.position.y;
    }
    // The font comes from the game's font manager, so its hot spot and colour are set again before
    // each draw instead of being expected to last.
    scoreFont.font->SetHotSpot(scoreFont.hotSpot);
    scoreFont.font->SetColor(FadedColour(scoreFont.color));
    scoreFont.font->DrawFormat(x, y, L"%i", static_cast<int>(count));
}
