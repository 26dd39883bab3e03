/*
 * Keeps goal cards in separate rolls, draws a numbered box for each of the first rolls and shows
 * their sum as an animation frame. A pair event changes the last roll, an empty stock opens a new
 * one, and undoing that removes it. OnLevelStarted must run before pair events, because it sets up
 * the first roll they write to. One box image serves for all boxes: Draw moves it, draws it and
 * puts it back.
 */
#include "game/gameplay/hud/hud_level_progress_bowling.h"

#include <pugixml.hpp>

#include "engine/graphics/animation.h"
#include "engine/graphics/xml_font.h"
#include "engine/gui/widgets/gui_image.h"
#include "game/gameplay/hud/hud_handler.h"
#include "game/gameplay/hud/goal_card_count.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"

gcHUD_LevelProgress_Bowling::gcHUD_LevelProgress_Bowling() {
    Subscribe(GAME_EVENT_LEVEL_STARTED, HudHandler<void()>(this, [](void* p) {
                  static_cast<gcHUD_LevelProgress_Bowling*>(p)->OnLevelStarted();
              }));
    Subscribe(GAME_EVENT_STOCK_EMPTY, HudHandler<void()>(this, [](void* p) {
                  static_cast<gcHUD_LevelProgress_Bowling*>(p)->OnStockEmpty();
              }));
    Subscribe(GAME_EVENT_STOCK_EMPTY_UNDONE, HudHandler<void()>(this, [](void* p) {
                  static_cast<gcHUD_LevelProgress_Bowling*>(p)->OnStockEmptyUndone();
              }));
    Subscribe(GAME_EVENT_PAIR_REMOVED, HudHandler<void(gcCard*, gcCard*)>(this, [](void* p, gcCard* a, gcCard* b) {
                  static_cast<gcHUD_LevelProgress_Bowling*>(p)->OnPairRemoved(a, b);
              }));
    Subscribe(GAME_EVENT_PAIR_RESTORED, HudHandler<void(gcCard*, gcCard*)>(this, [](void* p, gcCard* a, gcCard* b) {
                  static_cast<gcHUD_LevelProgress_Bowling*>(p)->OnPairRestored(a, b);
              }));
}

uint32_t gcHUD_LevelProgress_Bowling::FadedColour(uint32_t argb) const {
    // The count fades with the panel's widgets.
    const float alpha = guiTree->GetRoot()->GetAlpha();
    const float faded = static_cast<float>(argb >> 24) * (alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha);
    return (static_cast<uint32_t>(faded + 0.5f) << 24) | (argb & 0x00FFFFFFu);
}

void gcHUD_LevelProgress_Bowling::BindBoxImage(const pugi::xml_node&) {
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(2);
    boxImage = widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_IMAGE ? widget : nullptr;
    // Hidden because the image is just a stamp for Draw, which shows it while it draws the copies.
    if (boxImage != nullptr) boxImage->SetVisible(false);
}

void gcHUD_LevelProgress_Bowling::BindAnimation() {
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(1);
    if (widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_IMAGE) {
        animation = static_cast<ZOR::ZC_GUI_IMAGE*>(widget)->GetSprite();
    }
}

void gcHUD_LevelProgress_Bowling::LoadSettings(const pugi::xml_node& settings) {
    gcHUD_Base::LoadSettings(settings);
    if (pugi::xml_node font = settings.child("font_score")) scoreFont.Read(font, gcApp::Instance().GetFonts());
    // Without the attribute the step between boxes keeps its present value.
    if (pugi::xml_attribute shift = settings.attribute("score_shift")) boxStep.Parse(shift.value());
}

int32_t gcHUD_LevelProgress_Bowling::SumRolls() const {
    int32_t sum = 0;
    for (int32_t roll : rolls) sum += roll;
    return sum;
}

void gcHUD_LevelProgress_Bowling::ShowTotal() {
    if (animation == nullptr) return;
    // A total below 0 (an undo the panel did not see the match of) shows
    // the first frame rather than wrapping backwards.
    const int32_t sum = SumRolls();
    // The total is used directly as the frame number: rolls of 4 and 3 show frame 7.
    animation->SetFrame(sum > 0 ? sum : 0);
}

void gcHUD_LevelProgress_Bowling::OnLevelStarted() {
    rolls.assign(1, 0);
    // The number of boxes does not follow the number of rolls. With rolls of 4, 3 and 2 the boxes
    // show 4 and 3, while the total still counts 9.
    boxCount = 2;
    ShowTotal();
}

// A new roll of 0 leaves the sum unchanged, so the frame needs no refresh.
void gcHUD_LevelProgress_Bowling::OnStockEmpty() { rolls.push_back(0); }

void gcHUD_LevelProgress_Bowling::OnStockEmptyUndone() {
    // The last remaining roll is kept, since the pair handlers use back(), which is undefined on
    // an empty container.
    if (rolls.size() > 1) rolls.pop_back();
    ShowTotal();
}

void gcHUD_LevelProgress_Bowling::OnPairRemoved(gcCard* first, gcCard* second) {
    // The cards go to the roll open now, so an undo has to come before that roll is closed or
    // after its closing was undone; otherwise it would subtract from the wrong one.
    rolls.back() += CountGoalCards(first, second);
    ShowTotal();
}

void gcHUD_LevelProgress_Bowling::OnPairRestored(gcCard* first, gcCard* second) {
    rolls.back() -= CountGoalCards(first, second);
    ShowTotal();
}

void gcHUD_LevelProgress_Bowling::Draw() {
    // The window draws first, with the box image still hidden, so the boxes and their numbers land
    // on top of it.
    ZCWindow::Draw();
    if (boxImage == nullptr) return;
    ZS_TRANSFORM* transform = boxImage->GetTransform();
    const ZS_VECTOR3 remembered = transform->position;
    ZS_TRANSFORM global;
    // Taken before the loop moves the transform. Read inside the loop, it would already hold the
    // step, and the numbers would move twice as far as their boxes.
    transform->GetGlobal(global);
    boxImage->SetVisible(true);
    for (int32_t i = 0; i < boxCount; ++i) {
        const float fi = static_cast<float>(i);
        // Offsets start from the remembered position and do not add up: with x at 10 and a step of
        // 40, the boxes stand at 10 and 50.
        transform->SetPosition(remembered.x + boxStep.x * fi, remembered.y + boxStep.y * fi, remembered.z);
        boxImage->DrawTree();
        // A box whose roll has not begun is drawn without a number.
        if (scoreFont.HasFont() && static_cast<size_t>(i) < rolls.size()) {
            scoreFont.font->SetHotSpot(scoreFont.hotSpot);
            scoreFont.font->SetColor(FadedColour(scoreFont.color));
            scoreFont.font->DrawFormat(global.position.x + boxStep.x * fi, global.position.y + boxStep.y * fi, L"%i",
                                       static_cast<int>(rolls[static_cast<size_t>(i)]));
        }
    }
    // Position and visibility go back to what they were, or the next frame would start from the
    // last box and the window would draw the image itself.
    transform->SetPosition(remembered);
    boxImage->SetVisible(false);
}
