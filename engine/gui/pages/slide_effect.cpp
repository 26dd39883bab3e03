#include "engine/gui/pages/slide_effect.h"

#include <cmath>

#include "engine/core/result_codes.h"
#include "engine/gui/bots/tween_factories.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"

namespace {

ZS_POINT MousePosition() { return gInput != nullptr ? gInput->mousePosition : ZS_POINT(); }

double TickSeconds() { return gFrameClock != nullptr ? gFrameClock->GetTickSeconds() : 0.0; }

}  // namespace

ZCSlideEffect::ZCSlideEffect() {
    turnFinished.userValue = reinterpret_cast<intptr_t>(this);
    turnFinished.function = &ZCSlideEffect::OnTurnFinished;
    ComputeInnerRect();
}

ZCSlideEffect::~ZCSlideEffect() { ClearTurn(); }

void ZCSlideEffect::ClearTurn() { turnBots.Clear(); }

int32_t ZCSlideEffect::Handle(int32_t message, float, float, float, intptr_t) {
    switch (message) {
        case ZOR::MSG_TICK:
            turnBots.Update();
            if (!turnEnded) break;
            // Told once the tween has gone and the list's walk is over, and
            // nothing of this effect is touched after: the delegate may
            // delete it (a screen rebuilding its pages).
            turnEnded = false;
            if (delegate != nullptr) delegate->OnPageChanged(currentPage);
            return 0;
        case ZOR::MSG_POINTER_DOWN: OnPress(); break;
        case ZOR::MSG_POINTER_UP:
            if (!dragging) return 0;
            dragging = false;
            return Settle() ? ZOR::RESULT_CONSUMED : 0;
        case ZOR::MSG_POINTER_MOVE: OnMove(); break;
        default: break;
    }
    return 0;
}

void ZCSlideEffect::SetRect(const ZS_VECTOR2& leftTop, const ZS_VECTOR2& rightBottom) {
    rectLeftTop = leftTop;
    rectRightBottom = rightBottom;
    ComputeInnerRect();
}

void ZCSlideEffect::SetPageCount(int32_t n) {
    pageCount = n < 0 ? 0 : n;
    ComputePagePositions();
}

void ZCSlideEffect::SetTarget(ZS_TRANSFORM* transform) {
    target = transform;
    ComputePagePositions();
}

void ZCSlideEffect::ComputeInnerRect() {
    const float m = std::fabs(rectLeftTop.x - rectRightBottom.x) * 0.25f;
    innerLeftTop = rectLeftTop;
    innerRightBottom = rectRightBottom;
    if (turnType == SLIDE_HORIZONTAL) {
        innerLeftTop.x += m;
        innerRightBottom.x -= m;
    } else if (turnType == SLIDE_VERTICAL) {
        innerLeftTop.y += m;
        innerRightBottom.y -= m;
    } else {
        innerLeftTop.Clear();
        innerRightBottom.Clear();
    }
}

void ZCSlideEffect::ComputePagePositions() {
    pagePositions.clear();
    if (target == nullptr) return;
    for (int32_t i = 0; i < pageCount; ++i) {
        ZS_TRANSFORM position = *target;
        position.parent = nullptr;
        // Vertical pages lie one step further down each, as the pages lay
        // them out; the others one step further right.
        if (turnType == SLIDE_VERTICAL) {
            position.Move(0.0f, -static_cast<float>(i) * pageStep.y);
        } else {
            position.Move(-static_cast<float>(i) * pageStep.x, 0.0f);
        }
        pagePositions.push_back(position);
    }
}

bool ZCSlideEffect::GoToPage(int32_t page) { return StartTurn(page, false); }

bool ZCSlideEffect::JumpToPage(int32_t page) { return StartTurn(page, true); }

bool ZCSlideEffect::StartTurn(int32_t page, bool immediate) {
    // Without a target there are no positions: no page can be reached.
    if (page < 0 || page >= pageCount || static_cast<size_t>(page) >= pagePositions.size()) return false;
    // A turn still running stops where it is, as a press stops it: its end
    // would settle a page the content has not reached.
    ClearTurn();
    currentPage = page;
    const ZS_TRANSFORM& to = pagePositions[static_cast<size_t>(page)];
    float distance = 0.0f;
    if (turnType == SLIDE_HORIZONTAL) distance = to.position.x - target->position.x;
    if (turnType == SLIDE_VERTICAL) distance = to.position.y - target->position.y;
    const float time = immediate || !(speed > 0.0f) ? 0.0f : std::fabs(distance) / speed;
    ZOR::ZC_BOT_TRANSFORM* turn = CreateBotTransform(target, to, time, 0.0f);
    turn->SetFinishCallback(turnFinished);
    turnBots.Add(turn);
    return true;
}

int ZCSlideEffect::OnTurnFinished(intptr_t effectAddress) {
    ZCSlideEffect* effect = reinterpret_cast<ZCSlideEffect*>(effectAddress);
    effect->settledPage = effect->currentPage;
    // The delegate hears of it when the tick that ran the tween is over.
    effect->turnEnded = true;
    return 1;
}

void ZCSlideEffect::OnPress() {
    if (!enabled || turnType == MOMENTAL) return;
    const ZS_POINT mouse = MousePosition();
    const float x = static_cast<float>(mouse.x);
    const float y = static_cast<float>(mouse.y);
    if (!(rectLeftTop.x < x && x < rectRightBottom.x && rectLeftTop.y < y && y < rectRightBottom.y)) return;
    dragging = true;
    lastPointer = mouse;
    pressTime = TickSeconds();
    // A running turn stops where it is; its end never fires.
    ClearTurn();
    if (delegate != nullptr) delegate->OnDragStarted();
}

void ZCSlideEffect::OnMove() {
    if (!dragging || target == nullptr) return;
    const ZS_POINT mouse = MousePosition();
    int32_t dx = mouse.x - lastPointer.x;
    int32_t dy = mouse.y - lastPointer.y;
    if (turnType == SLIDE_HORIZONTAL) {
        dy = 0;
    } else {
        dx = 0;
    }
    target->Move(static_cast<float>(dx), static_cast<float>(dy));
    lastPointer = mouse;
}

bool ZCSlideEffect::Settle() {
    if (IsTurning()) return false;
    // No pages (a pages object without items) means no position to settle on.
    if (target == nullptr || settledPage < 0 || static_cast<size_t>(settledPage) >= pagePositions.size()) {
        return false;
    }
    const ZS_TRANSFORM& settled = pagePositions[static_cast<size_t>(settledPage)];
    const float dx = target->position.x - settled.position.x;
    const float ax = std::fabs(dx);
    const float ay = std::fabs(target->position.y - settled.position.y);
    const double t = TickSeconds() - pressTime;
    int32_t page = settledPage;
    if (turnType == SLIDE_HORIZONTAL && ax >= kTurnDrag) {
        if (t <= kSwipeSeconds) {
            page = dx < 0.0f ? settledPage + 1 : settledPage - 1;
        } else {
            const float mouseX = static_cast<float>(MousePosition().x);
            if (mouseX < innerLeftTop.x) page = settledPage + 1;
            if (mouseX > innerRightBottom.x) page = settledPage - 1;
        }
    }
    if (!GoToPage(page)) GoToPage(settledPage);
    return turnType == SLIDE_HORIZONTAL ? ax >= kConsumedDrag : ay >= kConsumedDrag;
}
