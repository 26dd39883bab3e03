#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/base_object.h"
#include "engine/core/delegate.h"
#include "engine/core/object_list.h"
#include "engine/core/point.h"
#include "engine/core/transform.h"
#include "engine/core/vector2.h"

// How pages are turned: sliding sideways, sliding downwards, or at once.
enum : int32_t {
    SLIDE_HORIZONTAL = 0,
    SLIDE_VERTICAL = 1,
    MOMENTAL = 2,
};

// Told by the slide effect when a drag starts and when a page was reached.
class ZCSlideEffectDelegate {
public:
    virtual ~ZCSlideEffectDelegate() = default;
    virtual void OnDragStarted() = 0;
    virtual void OnPageChanged(int32_t page) = 0;
};

// Turns pages by moving one transform (the pages' content): to a page by a
// tween at a fixed speed, at once, or by following a drag that started inside
// a rectangle and then settling on the nearest suitable page. Driven by its
// owner's messages. Main thread only.
class ZCSlideEffect : public ZOR::ZC_BASE {
public:
    // Drags shorter than this many pixels still let the owner click an item.
    static constexpr float kConsumedDrag = 4.0f;
    // The content must have moved this far before a release turns a page.
    static constexpr float kTurnDrag = 100.0f;
    // Releases this soon after the press are swipes.
    static constexpr double kSwipeSeconds = 0.5;

    ZCSlideEffect();
    // Deletes a turn still running: the list does not delete its objects.
    ~ZCSlideEffect() override;
    ZCSlideEffect(const ZCSlideEffect&) = delete;
    ZCSlideEffect& operator=(const ZCSlideEffect&) = delete;

    // MSG_TICK runs the turn; MSG_POINTER_DOWN may start a drag; MSG_POINTER_UP
    // ends one and answers RESULT_CONSUMED when the content really moved;
    // MSG_POINTER_MOVE follows the drag. Everything answers 0 otherwise.
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    // A tween to the page's position at the effect's speed, in place of a
    // turn still running (which ends without being reported); false for a
    // page that does not exist. The delegate is told the page at the end of
    // the tick in which the tween ends.
    bool GoToPage(int32_t page);
    // The same reaching the page on the next tick.
    bool JumpToPage(int32_t page);

    void SetDelegate(ZCSlideEffectDelegate* value) { delegate = value; }
    void SetEnabled(bool value) { enabled = value; }
    // Leaves the inner rectangle as it is.
    void SetTurnType(int32_t type) { turnType = type; }
    // Leaves the page positions as they are.
    void SetPageStep(const ZS_VECTOR2& step) { pageStep = step; }
    void SetSpeed(float pixelsPerSecond) { speed = pixelsPerSecond; }
    // A drag must start strictly inside; the inner rectangle follows.
    void SetRect(const ZS_VECTOR2& leftTop, const ZS_VECTOR2& rightBottom);
    // Never below 0; the page positions follow.
    void SetPageCount(int32_t n);
    // The page positions follow from where the target is now.
    void SetTarget(ZS_TRANSFORM* transform);

    bool IsEnabled() const { return enabled; }
    bool IsDragging() const { return dragging; }
    bool IsTurning() const { return turnBots.Count() != 0; }
    int32_t GetTurnType() const { return turnType; }
    int32_t GetPageCount() const { return pageCount; }
    int32_t GetCurrentPage() const { return currentPage; }
    int32_t GetSettledPage() const { return settledPage; }
    float GetSpeed() const { return speed; }
    const ZS_VECTOR2& GetPageStep() const { return pageStep; }
    const std::vector<ZS_TRANSFORM>& GetPagePositions() const { return pagePositions; }
    const ZS_VECTOR2& GetInnerLeftTop() const { return innerLeftTop; }
    const ZS_VECTOR2& GetInnerRightBottom() const { return innerRightBottom; }
    // The running turn's tween, or null.
    ZOR::ZC_BASE* GetTurnBot() const { return turnBots.Count() ? turnBots.At(0) : nullptr; }

private:
    static int OnTurnFinished(intptr_t effect);
    bool StartTurn(int32_t page, bool immediate);
    void ComputeInnerRect();
    void ComputePagePositions();
    void OnPress();
    void OnMove();
    // Picks the page a released drag goes to and starts the turn; answers
    // whether the content moved far enough to count as a drag.
    bool Settle();
    void ClearTurn();

    ZCObjectList turnBots;
    bool enabled = true;
    int32_t turnType = SLIDE_HORIZONTAL;
    int32_t pageCount = 1;
    float speed = 1500.0f;
    ZS_VECTOR2 rectLeftTop{412.0f, 284.0f};
    ZS_VECTOR2 rectRightBottom{612.0f, 484.0f};
    ZS_VECTOR2 pageStep{1024.0f, 768.0f};
    ZCSlideEffectDelegate* delegate = nullptr;
    ZS_TRANSFORM* target = nullptr;
    ZCDelegate turnFinished;
    bool dragging = false;
    // A turn ended during the running tick; the delegate is told after it.
    bool turnEnded = false;
    int32_t settledPage = 0;
    int32_t currentPage = 0;
    ZS_POINT lastPointer;
    double pressTime = 0.0;
    std::vector<ZS_TRANSFORM> pagePositions;
    ZS_VECTOR2 innerLeftTop;
    ZS_VECTOR2 innerRightBottom;
};
