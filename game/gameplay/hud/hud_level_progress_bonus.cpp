/*
 * Runs a bonus bar that collects points from moves and pays out once when it fills. Two counters
 * work together: the points of the current run and the total on the bar. A stock deal closes the
 * run and pushes its size onto a stack, and undoing the deal pops it and restores both counters.
 * Once the bar is full, points, undos and deals are ignored until OnLevelStarted resets
 * everything. The counter changes end in RefreshBar, which queues a glide that UpdateContent
 * ticks.
 */
#include "game/gameplay/hud/hud_level_progress_bonus.h"

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/string_conversions.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/effect_library.h"
#include "engine/gui/bots/bot_lerp_tick.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_progress_bar.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/gameplay/hud/hud_handler.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"

namespace {

// The registered pointer is "this" of this same class, which makes the cast from void* valid.
gcHUD_LevelProgress_Bonus* Panel(void* p) { return static_cast<gcHUD_LevelProgress_Bonus*>(p); }

}  // namespace

gcHUD_LevelProgress_Bonus::gcHUD_LevelProgress_Bonus() {
    Subscribe(GAME_EVENT_LEVEL_STARTED, HudHandler<void()>(this, [](void* p) { Panel(p)->OnLevelStarted(); }));
    Subscribe(GAME_EVENT_LEVEL_CLEARED, HudHandler<void()>(this, [](void* p) { Panel(p)->OnLevelCleared(); }));
    Subscribe(GAME_EVENT_PAIR_REMOVED,
              HudHandler<void(gcCard*, gcCard*)>(this, [](void* p, gcCard*, gcCard*) { Panel(p)->AddPoint(); }));
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN,
              HudHandler<void(gcCard*)>(this, [](void* p, gcCard*) { Panel(p)->AddPoint(); }));
    Subscribe(GAME_EVENT_PAIR_RESTORED,
              HudHandler<void(gcCard*, gcCard*)>(this, [](void* p, gcCard*, gcCard*) { Panel(p)->RemovePoint(); }));
    Subscribe(GAME_EVENT_CHAIN_CARD_RETURNED,
              HudHandler<void(gcCard*)>(this, [](void* p, gcCard*) { Panel(p)->RemovePoint(); }));
    Subscribe(GAME_EVENT_STOCK_DEAL_STARTED, HudHandler<void()>(this, [](void* p) { Panel(p)->CloseRun(); }));
    Subscribe(GAME_EVENT_STOCK_DEAL_UNDONE, HudHandler<void()>(this, [](void* p) { Panel(p)->ReopenRun(); }));
    Subscribe(GAME_EVENT_BONUS_EARNED,
              HudHandler<void(unsigned int)>(this, [](void* p, unsigned int value) { Panel(p)->OnBonusEarned(value); }));
}

void gcHUD_LevelProgress_Bonus::BindWidgets(const pugi::xml_node&) {
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(0);
    runLabel = widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_WLABEL ? static_cast<ZOR::ZC_GUI_WLABEL*>(widget)
                                                                              : nullptr;
    widget = FindWidget(2);
    bar = widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_PROGRESS_BAR
              ? static_cast<ZOR::ZC_GUI_PROGRESS_BAR*>(widget)
              : nullptr;
}

void gcHUD_LevelProgress_Bonus::LoadSettings(const pugi::xml_node& element) {
    // Cleared first so that keys of an earlier load do not survive. The base's LoadSettings is not
    // called, so the element list stays empty and the base's rules have nothing to act on.
    settings.Clear();
    settings.LoadXml(element);
    ZOR::ZC_GUI_OBJECT* widget = FindWidget(1);
    if (widget != nullptr && widget->GetType() == ZOR::GUI_TYPE_WLABEL) {
        static_cast<ZOR::ZC_GUI_WLABEL*>(widget)->SetTextUtf8(settings.Get("bonus").GetString());
    }
}

bool gcHUD_LevelProgress_Bonus::IsFull() const { return totalPoints >= settings.Get("max_point").GetUInt(); }

float gcHUD_LevelProgress_Bonus::TargetPercent() const {
    const uint32_t maxPoint = settings.Get("max_point").GetUInt();
    // With 3 of 12 points the bar goes to 25.
    if (maxPoint == 0 || totalPoints >= maxPoint) return 100.0f;
    return static_cast<float>(totalPoints) / static_cast<float>(maxPoint) * 100.0f;
}

void gcHUD_LevelProgress_Bonus::AddPoint() {
    if (IsFull()) return;
    ++runPoints;
    ++totalPoints;
    // The total climbs by one and the full test above stops further points, so equality is met
    // once per filling: with a maximum of 10, the step from 9 to 10 sends the event and the next
    // call returns early.
    if (totalPoints == settings.Get("max_point").GetUInt()) {
        if (gListenerList* hub = gcApp::Instance().GetListeners()) {
            hub->Send(GAME_EVENT_BONUS_EARNED, static_cast<unsigned int>(settings.Get("bonus").GetUInt()));
        }
    }
    // The refresh follows the event, so if a handler has started a new deal meanwhile, the bar
    // glides to the reset totals.
    RefreshBar();
}

void gcHUD_LevelProgress_Bonus::RemovePoint() {
    // A full bar is not taken back by an undo, since its bonus has already been sent.
    if (totalPoints == 0 || IsFull()) return;
    if (runPoints > 0) --runPoints;
    --totalPoints;
    RefreshBar();
}

void gcHUD_LevelProgress_Bonus::CloseRun() {
    if (IsFull()) return;
    // A run that is too short loses its points. With "save_point" 3 and a total of 8, a run of 3
    // leaves 5, while a run of 4 leaves 8. The smaller of run and total is subtracted so that the
    // unsigned total cannot wrap below 0.
    if (runPoints <= settings.Get("save_point").GetUInt()) totalPoints -= runPoints < totalPoints ? runPoints : totalPoints;
    // Saved even when its points were dropped or it is 0, so that each undone deal finds its own
    // entry on the stack.
    savedRuns.push_back(runPoints);
    runPoints = 0;
    RefreshBar();
}

void gcHUD_LevelProgress_Bonus::ReopenRun() {
    // CloseRun saves nothing while the bar is full, so nothing is popped then either.
    if (IsFull() || savedRuns.empty()) return;
    const uint32_t run = savedRuns.back();
    // The same comparison as in CloseRun tells whether the points were dropped. A run of 3 at
    // "save_point" 3 is added again point by point, which raises both counters. The loop counts on
    // the run standing at 0, as CloseRun left it.
    if (run <= settings.Get("save_point").GetUInt()) {
        for (uint32_t i = 0; i < run; ++i) AddPoint();
    } else {
        // These points never left the total, so just the run is restored; adding them again would
        // count them twice.
        runPoints = run;
        RefreshBar();
    }
    // An AddPoint that filled the bar may have led to a new deal of the
    // level, which dropped the saved runs.
    if (!savedRuns.empty()) savedRuns.pop_back();
}

void gcHUD_LevelProgress_Bonus::RefreshBar() {
    // Drops a glide still under way, so two tweens do not pull at the bar; the new one starts from
    // the percentage reached so far.
    barTween.Clear();
    if (bar != nullptr) {
        barTween.Push(new ZCBot_LerpTick<float>(settings.Get("fill_time").GetFloat(), bar->GetPercent(), TargetPercent(),
                                                reinterpret_cast<intptr_t>(this),
                                                &gcHUD_LevelProgress_Bonus::ApplyBarPercent, 0.0f));
    }
    if (runLabel != nullptr) runLabel->SetTextUtf8(UIntToString(runPoints));
}

void gcHUD_LevelProgress_Bonus::ApplyBarPercent(intptr_t value, float* percent) {
    auto* panel = reinterpret_cast<gcHUD_LevelProgress_Bonus*>(value);
    if (panel->bar != nullptr && percent != nullptr) panel->bar->SetPercent(*percent);
}

void gcHUD_LevelProgress_Bonus::OnLevelStarted() {
    savedRuns.clear();
    if (runLabel != nullptr) runLabel->SetVisible(true);
    // Both counters are reset before the refresh, which reads them for the glide and the run
    // label.
    totalPoints = 0;
    runPoints = 0;
    RefreshBar();
    ZOR::ZC_GUI_OBJECT* win = FindWidget(3);
    if (win != nullptr && win->GetType() == ZOR::GUI_TYPE_IMAGE) {
        win->SetVisible(false);
        static_cast<ZOR::ZC_GUI_IMAGE*>(win)->GetSprite()->Stop();
    }
}

// Reached through the hub, as the panel subscribes to the event that its own AddPoint sends. The
// run label stays hidden until the next level start shows it again.
void gcHUD_LevelProgress_Bonus::OnBonusEarned(unsigned int) {
    PlayWinEffect();
    if (runLabel != nullptr) runLabel->SetVisible(false);
}

void gcHUD_LevelProgress_Bonus::PlayWinEffect() {
    const std::string effect = settings.Get("particle_win").GetString();
    ZCEffectLibrary* effects = gcApp::Instance().GetEffects();
    if (!effect.empty() && effects != nullptr) effects->Start(effect);
    ZOR::ZC_GUI_OBJECT* win = FindWidget(3);
    if (win != nullptr && win->GetType() == ZOR::GUI_TYPE_IMAGE) {
        win->SetVisible(true);
        static_cast<ZOR::ZC_GUI_IMAGE*>(win)->GetSprite()->Play(0.0f);
    }
}

void gcHUD_LevelProgress_Bonus::OnLevelCleared() {
    const std::string effect = settings.Get("particle_win").GetString();
    ZCEffectLibrary* effects = gcApp::Instance().GetEffects();
    // Stops just the effect; the win image stays until OnLevelStarted hides it.
    if (!effect.empty() && effects != nullptr) effects->Stop(effect);
}
