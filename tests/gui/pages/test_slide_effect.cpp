#include <gtest/gtest.h>

#include <vector>

#include "engine/core/result_codes.h"
#include "engine/gui/pages/slide_effect.h"
#include "engine/gui/bots/tween_transform.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "gui/support/bot_frames.h"

namespace {

struct RecordingDelegate : ZCSlideEffectDelegate {
    void OnDragStarted() override { ++dragsStarted; }
    void OnPageChanged(int32_t page) override { pages.push_back(page); }
    int dragsStarted = 0;
    std::vector<int32_t> pages;
};

// A three-page effect on a content transform at the origin, with the default
// drag rectangle (412, 284)-(612, 484), a frame clock the test sets by hand
// and an input whose mouse the test moves.
class SlideEffect : public ::testing::Test {
protected:
    void SetUp() override {
        gFrameClock = &clock;
        effect.SetDelegate(&recorder);
        effect.SetTarget(&content);
        effect.SetPageCount(3);
    }
    void TearDown() override {
        gFrameClock = nullptr;
        input.ClearGlobal();
    }

    void At(double seconds) { clock.lastTick = static_cast<uint32_t>(seconds * 1000.0 + 0.5); }
    void MouseAt(int x, int y) { input.MoveMouse(x, y); }
    int32_t Press(int x, int y, double seconds) {
        At(seconds);
        MouseAt(x, y);
        return effect.Handle(ZOR::MSG_POINTER_DOWN, 0, 0, 0, 1);
    }
    void Move(int x, int y) {
        MouseAt(x, y);
        effect.Handle(ZOR::MSG_POINTER_MOVE, 0, 0, 0, 0);
    }
    int32_t Release(double seconds) {
        At(seconds);
        return effect.Handle(ZOR::MSG_POINTER_UP, 0, 0, 0, 1);
    }
    // A horizontal drag from x0 to x1 at mid height, released after the time.
    int32_t Drag(int x0, int x1, double seconds) {
        Press(x0, 384, 10.0);
        Move((x0 + x1) / 2, 384);
        Move(x1, 384);
        return Release(10.0 + seconds);
    }
    float TurnTime() const {
        auto* bot = dynamic_cast<ZOR::ZC_BOT_TRANSFORM*>(effect.GetTurnBot());
        return bot != nullptr ? bot->time : -1.0f;
    }
    // Ticks until the turn has ended (at most 200 frames of 1/60 s).
    void RunTurn() {
        test::FrameDelta delta(1.0f / 60.0f);
        for (int i = 0; i < 200 && effect.IsTurning(); ++i) effect.Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
        ASSERT_FALSE(effect.IsTurning());
    }

    ZCFrameClock clock;
    ZCInput input;
    ZS_TRANSFORM content;
    RecordingDelegate recorder;
    ZCSlideEffect effect;
};

TEST_F(SlideEffect, PagePositionsStepLeftFromWhereTheTargetIs) {
    content.SetPosition(30.0f, 40.0f, 0.0f);
    effect.SetPageStep(ZS_VECTOR2(500.0f, 300.0f));
    effect.SetTarget(&content);
    ASSERT_EQ(effect.GetPagePositions().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(effect.GetPagePositions()[i].position.x, 30.0f - 500.0f * i);
        EXPECT_FLOAT_EQ(effect.GetPagePositions()[i].position.y, 40.0f);
        EXPECT_EQ(effect.GetPagePositions()[i].parent, nullptr);
    }
    // A quarter of the drag rectangle's width off each side.
    EXPECT_FLOAT_EQ(effect.GetInnerLeftTop().x, 462.0f);
    EXPECT_FLOAT_EQ(effect.GetInnerRightBottom().x, 562.0f);
    effect.SetPageCount(-4);
    EXPECT_EQ(effect.GetPageCount(), 0);
    EXPECT_TRUE(effect.GetPagePositions().empty());
}

TEST_F(SlideEffect, FastSwipeTurnsToTheNextPageAtTheEffectsSpeed) {
    EXPECT_EQ(Drag(500, 350, 0.3), ZOR::RESULT_CONSUMED);
    EXPECT_EQ(recorder.dragsStarted, 1);
    EXPECT_FLOAT_EQ(content.position.x, -150.0f);
    EXPECT_EQ(effect.GetCurrentPage(), 1);
    EXPECT_NEAR(TurnTime(), (1024.0f - 150.0f) / 1500.0f, 1e-5f);
    RunTurn();
    EXPECT_FLOAT_EQ(content.position.x, -1024.0f);
    EXPECT_EQ(effect.GetSettledPage(), 1);
    EXPECT_EQ(recorder.pages, std::vector<int32_t>{1});

    // A swipe to the right goes back.
    EXPECT_EQ(Drag(450, 600, 0.2), ZOR::RESULT_CONSUMED);
    RunTurn();
    EXPECT_FLOAT_EQ(content.position.x, 0.0f);
    EXPECT_EQ(recorder.pages, (std::vector<int32_t>{1, 0}));
}

TEST_F(SlideEffect, SwipePastTheLastPageSlidesBack) {
    ASSERT_TRUE(effect.JumpToPage(2));
    EXPECT_FLOAT_EQ(TurnTime(), 0.0f);
    RunTurn();
    ASSERT_EQ(effect.GetSettledPage(), 2);
    EXPECT_EQ(Drag(500, 350, 0.3), ZOR::RESULT_CONSUMED);
    EXPECT_EQ(effect.GetCurrentPage(), 2);
    EXPECT_NEAR(TurnTime(), 150.0f / 1500.0f, 1e-5f);
    RunTurn();
    EXPECT_FLOAT_EQ(content.position.x, -2048.0f);
    EXPECT_EQ(effect.GetSettledPage(), 2);
}

TEST_F(SlideEffect, SlowDragTurnsOnlyWhenReleasedOutsideTheInnerRectangle) {
    struct Case {
        int from, to;
        int32_t startPage, endPage;
    };
    // Inner rectangle 462..562: a release inside returns, one beyond the edge
    // the content moved towards turns.
    const Case cases[] = {
        {600, 480, 0, 0},  // 120 px left, released inside
        {560, 440, 0, 1},  // 120 px left, released left of the inner rectangle
        {450, 580, 1, 0},  // 130 px right, released right of it
        {450, 580, 0, 0},  // no page before the first: back to page 0
        {540, 460, 0, 0},  // only 80 px: too short to turn wherever it ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " on page " << c.startPage);
        ASSERT_TRUE(effect.JumpToPage(c.startPage));
        RunTurn();
        EXPECT_EQ(Drag(c.from, c.to, 2.0), ZOR::RESULT_CONSUMED);
        EXPECT_EQ(effect.GetCurrentPage(), c.endPage);
        RunTurn();
        EXPECT_FLOAT_EQ(content.position.x, -1024.0f * c.endPage);
    }
}

TEST_F(SlideEffect, ShortDragIsNotConsumedAndStillSettles) {
    EXPECT_EQ(Drag(500, 497, 0.1), 0);
    EXPECT_FLOAT_EQ(content.position.x, -3.0f);
    // Back to the settled page at once (3 px at 1500 px/s).
    RunTurn();
    EXPECT_FLOAT_EQ(content.position.x, 0.0f);
    EXPECT_EQ(recorder.pages, std::vector<int32_t>{0});
    // A drag of exactly 4 px counts as a drag.
    EXPECT_EQ(Drag(500, 496, 0.1), ZOR::RESULT_CONSUMED);
}

TEST_F(SlideEffect, DragsStartOnlyStrictlyInsideTheRectangleWhileEnabled) {
    Press(412, 384, 1.0);  // on the edge
    EXPECT_FALSE(effect.IsDragging());
    Press(413, 384, 1.0);
    EXPECT_TRUE(effect.IsDragging());
    Release(1.1);
    effect.SetEnabled(false);
    Press(500, 384, 1.0);
    EXPECT_FALSE(effect.IsDragging());
    effect.SetEnabled(true);
    effect.SetRect(ZS_VECTOR2(0.0f, 0.0f), ZS_VECTOR2(0.0f, 0.0f));
    Press(0, 0, 1.0);
    EXPECT_FALSE(effect.IsDragging());
    EXPECT_EQ(Release(1.1), 0);
    effect.SetRect(ZS_VECTOR2(0.0f, 0.0f), ZS_VECTOR2(1024.0f, 768.0f));
    effect.SetTurnType(MOMENTAL);
    Press(500, 384, 1.0);
    EXPECT_FALSE(effect.IsDragging());
    EXPECT_EQ(recorder.dragsStarted, 1);
}

TEST_F(SlideEffect, PressDuringATurnStopsItWithoutFinishing) {
    ASSERT_TRUE(effect.GoToPage(2));
    {
        test::FrameDelta delta(0.1f);
        effect.Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
    }
    const float stoppedAt = content.position.x;
    EXPECT_LT(stoppedAt, 0.0f);
    Press(500, 384, 5.0);
    EXPECT_FALSE(effect.IsTurning());
    EXPECT_FLOAT_EQ(content.position.x, stoppedAt);
    EXPECT_TRUE(recorder.pages.empty());
    EXPECT_EQ(effect.GetSettledPage(), 0);
    EXPECT_EQ(effect.GetCurrentPage(), 2);
    // The release measures from the old settled page: a long way left, slow,
    // released inside: back to page 0.
    EXPECT_EQ(Release(7.0), ZOR::RESULT_CONSUMED);
    RunTurn();
    EXPECT_FLOAT_EQ(content.position.x, 0.0f);
}

TEST_F(SlideEffect, TurnToThePageItIsOnStillReportsIt) {
    EXPECT_FALSE(effect.GoToPage(3));
    EXPECT_FALSE(effect.GoToPage(-1));
    ASSERT_TRUE(effect.GoToPage(0));
    EXPECT_FLOAT_EQ(TurnTime(), 0.0f);
    RunTurn();
    EXPECT_EQ(recorder.pages, std::vector<int32_t>{0});
}

TEST_F(SlideEffect, WithoutPagesADragNeverSettles) {
    effect.SetPageCount(0);
    EXPECT_EQ(Drag(500, 300, 0.2), 0);
    EXPECT_FALSE(effect.IsTurning());
    EXPECT_FALSE(effect.GoToPage(0));
    // A target never set gives no positions either.
    ZCSlideEffect loose;
    loose.SetPageCount(2);
    EXPECT_FALSE(loose.GoToPage(1));
}

TEST_F(SlideEffect, RunningTurnIsDeletedWithTheEffect) {
    auto* other = new ZCSlideEffect();
    other->SetTarget(&content);
    other->SetPageCount(2);
    ASSERT_TRUE(other->GoToPage(1));
    ASSERT_TRUE(other->IsTurning());
    // The leak checker reports the tween if the effect does not delete it.
    delete other;
}

TEST_F(SlideEffect, TurnAskedForDuringATurnReplacesIt) {
    struct Case {
        const char* what;
        bool jump;
        float contentAtEnd;
    };
    const Case cases[] = {{"turn", false, -2048.0f}, {"jump", true, -2048.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.pages.clear();
        effect.JumpToPage(0);
        RunTurn();
        recorder.pages.clear();
        ASSERT_TRUE(effect.GoToPage(1));
        {
            test::FrameDelta delta(0.1f);
            effect.Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
        }
        ASSERT_TRUE(effect.IsTurning());
        ASSERT_TRUE(c.jump ? effect.JumpToPage(2) : effect.GoToPage(2));
        // One tween at a time; the first one's end is never reported.
        ASSERT_NE(effect.GetTurnBot(), nullptr);
        test::FrameDelta delta(1.0f / 60.0f);
        std::vector<int32_t> settledWhileMoving;
        for (int i = 0; i < 200 && effect.IsTurning(); ++i) {
            effect.Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
            if (!recorder.pages.empty() && content.position.x != c.contentAtEnd) {
                settledWhileMoving.push_back(effect.GetSettledPage());
            }
        }
        EXPECT_FALSE(effect.IsTurning());
        EXPECT_TRUE(settledWhileMoving.empty());
        EXPECT_EQ(recorder.pages, std::vector<int32_t>{2});
        EXPECT_EQ(effect.GetSettledPage(), 2);
        EXPECT_FLOAT_EQ(content.position.x, c.contentAtEnd);
    }
}

}  // namespace
