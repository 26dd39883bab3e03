/*
 * Shows a short text over the board and runs a continuation after each showing. A request sets the
 * text and sound, joins the waiting queue and asks the manager for a showing. OnShowStart blocks
 * input and takes the oldest request as current, OnShowStarted plays the sound and effect, OnShown
 * starts hiding, and OnHidden unblocks input and runs the continuation.
 */
#include "game/screens/level/level_score_window.h"

#include <utility>

#include "engine/graphics/effect_library.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/level/throw_word.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"

SG_WINDOW_LEVEL_SCORE::~SG_WINDOW_LEVEL_SCORE() {
    const std::string& effectName = settings.Get("particles");
    ZCEffectLibrary* effects = gcApp::Instance().GetEffects();
    if (effectName.empty() || effects == nullptr) return;
    ZCParticles* effect = effects->Get(effectName);
    // The effect comes from a shared library and may outlive this window, so its link to
    // rootTransform is cut. An effect since attached to another parent is left alone.
    if (effect != nullptr && effect->GetTransform() != nullptr && effect->GetTransform()->parent == rootTransform) {
        effect->SetParentTransform(nullptr);
    }
}

void SG_WINDOW_LEVEL_SCORE::LoadSettings(const pugi::xml_node& element) {
    settings.Read(element);
    const std::string& effectName = settings.Get("particles");
    ZCEffectLibrary* effects = gcApp::Instance().GetEffects();
    if (effectName.empty() || effects == nullptr) return;
    // Parented to the window's root so that the effect follows the window; the destructor undoes
    // this.
    if (ZCParticles* effect = effects->Get(effectName)) effect->SetParentTransform(rootTransform);
}

void SG_WINDOW_LEVEL_SCORE::SetText(const std::wstring& text) {
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree, ID_TEXT)) label->SetText(text);
}

void SG_WINDOW_LEVEL_SCORE::ShowThrowWord(int32_t kind, int32_t count, Continuation then) {
    SetText(ThrowWordText(settings, kind, count));
    switch (kind) {
    case 0:
        pendingSound = settings.Get("sound_strike");
        break;
    case 1:
        pendingSound = settings.Get("sound_spare");
        break;
    case 2:
        pendingSound = settings.Get("sound_other");
        break;
    default:
        break;
    }
    // Comes after the text and sound are set, because the request may show the window immediately.
    Request(std::move(then));
}

void SG_WINDOW_LEVEL_SCORE::ShowBonusText(const std::wstring& text, Continuation then) {
    SetText(text);
    pendingSound = settings.Get("sound_bonus");
    Request(std::move(then));
}

void SG_WINDOW_LEVEL_SCORE::Request(Continuation then) {
    waiting.push_back(std::move(then));
    // A queue that is empty shows the window at once, which takes the
    // request just added.
    if (manager != nullptr && manager->QueueWindow(name, false) != nullptr) return;
    // No showing was queued, so the request just added is taken back from the end and run now; the
    // caller's flow goes on without a window. Earlier requests keep their places at the front.
    Continuation now = std::move(waiting.back());
    waiting.pop_back();
    if (now) now();
}

void SG_WINDOW_LEVEL_SCORE::OnShowStart() {
    SendGameCommand("level_block_input");
    // A showing without a request leaves this false, and OnHidden then runs nothing. Requests A
    // and B are served in that order.
    hasCurrent = !waiting.empty();
    if (hasCurrent) {
        current = std::move(waiting.front());
        waiting.pop_front();
    }
}

void SG_WINDOW_LEVEL_SCORE::OnShowStarted() {
    if (!pendingSound.empty()) {
        if (gcGameInterface* game = ScreenGame()) game->PlaySound(pendingSound.c_str());
    }
    const std::string& effectName = settings.Get("particles");
    if (!effectName.empty()) {
        if (ZCEffectLibrary* effects = gcApp::Instance().GetEffects()) effects->Start(effectName);
    }
}

void SG_WINDOW_LEVEL_SCORE::OnShown() {
    // Hiding begins as soon as the showing is complete, so no button is needed.
    if (manager != nullptr) manager->Hide(name, false);
}

void SG_WINDOW_LEVEL_SCORE::OnHidden() {
    // Input is released before the continuation runs, so a window opened by it can block input
    // again without being undone here.
    SendGameCommand("level_unblock_input");
    if (!hasCurrent) return;
    // Taken out before it runs: it may queue windows or ask for more showings.
    Continuation then = std::move(current);
    // A move may leave the source in an unspecified state, so it is emptied explicitly.
    current = nullptr;
    hasCurrent = false;
    if (then) then();
}
