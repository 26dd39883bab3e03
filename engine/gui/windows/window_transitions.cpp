// The show and hide transitions of a window: where it starts, rests and
// ends, and the bots that move or fade it and end the transition.
#include "engine/graphics/sprite.h"
#include "engine/gui/bots/bot_lerp_tick.h"
#include "engine/gui/bots/tween_factories.h"
#include "engine/gui/windows/window.h"

namespace {

bool IsMoveType(int32_t type) { return type >= SH_MOVE_UP && type <= SH_MOVE_RIGHT; }

// The off-screen point of a slide: the factor and the sign apply to the
// fraction itself. Entering reverses the direction of leaving.
void PlaceOffScreen(ZCRelativeTransform& placement, const ZCRelativeTransform& target, int32_t type,
                    bool entering) {
    const float tx = target.fractionX, ty = target.fractionY;
    int32_t direction = type;
    if (entering) {
        // A window moving up enters from below, which is where a window
        // moving down leaves to; likewise left and right.
        static const int32_t kOpposite[] = {0, 0, SH_MOVE_DOWN, SH_MOVE_UP, SH_MOVE_RIGHT, SH_MOVE_LEFT};
        direction = kOpposite[type];
    }
    switch (direction) {
        case SH_MOVE_UP: placement.SetRelativePosition(tx, -ty); break;
        case SH_MOVE_DOWN: placement.SetRelativePosition(tx, 3.0f * ty); break;
        case SH_MOVE_LEFT: placement.SetRelativePosition(-tx, ty); break;
        case SH_MOVE_RIGHT: placement.SetRelativePosition(3.0f * tx, ty); break;
        default: break;
    }
}

}  // namespace

void ZCWindow::ComputePositions() {
    if (positionType == POS_MIDDLE_SCREEN) target.SetRelativePosition(0.5f, 0.5f);
    if (IsMoveType(openType)) {
        PlaceOffScreen(openStart, target, openType, true);
    } else {
        openStart = target;
    }
    if (IsMoveType(closeType)) {
        PlaceOffScreen(closeEnd, target, closeType, false);
    } else {
        closeEnd = target;
    }
    rootTransform->SetRelativePosition(openStart.fractionX, openStart.fractionY);
}

void ZCWindow::Show(bool instant) {
    if (shown) return;
    transitionBots.Clear();
    OnShowStart();
    CallUser(USER_SHOW_CALLED);
    hidden = false;
    shown = true;
    inTransition = true;
    hiding = false;
    AddBotsForStep(openType, instant, true);
    StartBots();
    OnShowStarted();
    CallUser(USER_SHOW_STARTED);
}

void ZCWindow::Hide(bool instant) {
    if (!shown || hiding) return;
    OnHideStart();
    CallUser(USER_HIDE_CALLED);
    inTransition = true;
    hiding = true;
    // Bots of a show still running go on beside the hide's.
    AddBotsForStep(closeType, instant, false);
    OnHideStarted();
    CallUser(USER_HIDE_STARTED);
}

void ZCWindow::AddBotsForStep(int32_t type, bool instant, bool showing) {
    const ZCRelativeTransform& end = showing ? target : closeEnd;
    const float delay = showing ? showDelay : hideDelay;
    float time = showing ? showTime : hideTime;
    // A fade-out leaves the widgets at alpha 0; every show that does not fade
    // in brings them back to full alpha, or they would be invisible yet live.
    if (showing && (type != SH_FADE || instant)) guiTree->SetAlpha(1.0f);
    if (type == SH_NONE || instant) {
        *rootTransform = end;
        time = 0.0f;
    } else if (type == SH_FADE) {
        if (showing) guiTree->SetAlpha(0.0f);
        const float from = showing ? 0.0f : 1.0f;
        transitionBots.Add(new ZCBot_LerpTick<float>(time, from, 1.0f - from, reinterpret_cast<intptr_t>(this),
                                                     &ZCWindow::ApplyFadeAlpha, delay));
    } else {
        transitionBots.Add(
            CreateBotMoveTo(rootTransform, time, 0.0f, end.position.x, end.position.y, 0.0f, delay));
    }
    AddBackgroundColorBot(time, showing);
    transitionBots.Add(CreateBotSleep(nullptr, showing ? &showFinished : &hideFinished, delay + time, 0));
}

void ZCWindow::AddBackgroundColorBot(float time, bool showing) {
    if (background == nullptr || startColor.GetARGB() == endColor.GetARGB()) return;
    const ZS_COLOR& from = showing ? startColor : endColor;
    const ZS_COLOR& to = showing ? endColor : startColor;
    background->SetColor(from.GetARGB());
    transitionBots.Add(CreateBotColor(background, time, to, showing ? showDelay : hideDelay));
}

int ZCWindow::OnShowFinished(intptr_t value) {
    ZCWindow* window = reinterpret_cast<ZCWindow*>(value);
    window->inTransition = false;
    window->OnShown();
    window->CallUser(USER_SHOWN);
    return 0;
}

int ZCWindow::OnHideFinished(intptr_t value) {
    ZCWindow* window = reinterpret_cast<ZCWindow*>(value);
    window->rootTransform->SetRelativePosition(window->openStart.fractionX, window->openStart.fractionY);
    window->hidden = true;
    window->inTransition = false;
    window->shown = false;
    window->hiding = false;
    window->OnHidden();
    window->CallUser(USER_HIDDEN);
    // A hidden hook may have shown the window again; it then stays resident.
    if (window->closePending && window->open && !window->shown) window->CarryOutClose();
    return 0;
}

void ZCWindow::ApplyFadeAlpha(intptr_t window, float* value) {
    reinterpret_cast<ZCWindow*>(window)->guiTree->SetAlpha(*value);
}
