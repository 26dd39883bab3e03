/*
 * Tests the window that briefly shows a throw's result or a bonus text and then hands over to
 * whatever follows. A showing blocks input, plays its sound, rests, hides by itself, unblocks and
 * runs the continuation passed with the request. A request made during a showing gets a showing of
 * its own afterwards, and the continuations run in the order of the requests. The tests follow
 * this through the recorded game calls, the block count and a log that the continuations write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/level/finish_panel.h"
#include "game/screens/level/level_score_window.h"
#include "screens/support/screens_fixture.h"

namespace test {
namespace {

class LevelScoreWindow : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        score = WindowAs<SG_WINDOW_LEVEL_SCORE>("gameplay_score");
        finish = WindowAs<SG_FINISH_PANEL>("gameplay_finish");
        ASSERT_NE(score, nullptr);
        ASSERT_NE(finish, nullptr);
    }

    std::wstring Text() const {
        auto* label = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(score->GetGuiTree()->FindById(1));
        return label != nullptr ? label->GetText() : L"<none>";
    }
    int Count(const std::string& call) const {
        int n = 0;
        // The comparison binds tighter than the conditional, so this adds 1 for each call equal to
        // the whole string; a mere prefix does not count.
        for (const std::string& c : game.calls) n += c == call ? 1 : 0;
        return n;
    }
    // The gameplay's end of a level: the finish panel is filled and queued.
    gcScoreWindowInterface::Continuation ShowFinish() {
        // Nothing happens when this is built; the log entry and the queued panel appear only when
        // the score window runs it. It holds the fixture's pointer, so it must not outlive the
        // test.
        return [this] {
            log.push_back("finish");
            finish->ShowThrowWord(0, 0);
            windows->QueueWindow("gameplay_finish", false);
        };
    }

    SG_WINDOW_LEVEL_SCORE* score = nullptr;
    SG_FINISH_PANEL* finish = nullptr;
    std::vector<std::string> log;
};

TEST_F(LevelScoreWindow, ReadsItsSettingsAndRestsAboutASecondBetweenItsTransitions) {
    EXPECT_EQ(score->GetSettings().Get("particles"), "gameplay_score");
    EXPECT_EQ(score->GetSettings().Get("sound_strike"), "strike");
    EXPECT_EQ(score->GetSettings().Get("sound_spare"), "spare");
    EXPECT_EQ(score->GetSettings().Get("sound_other"), "level_complete");
    EXPECT_EQ(score->GetSettings().Get("sound_bonus"), "bonus");
    EXPECT_NEAR(score->GetHideDelay(), 1.2f, 0.01f);
    // The effect is drawn where the window is.
    ZCParticles* effect = effects->Get("gameplay_score");
    ASSERT_NE(effect, nullptr);
    // The cast gives both sides the same pointer type. Sharing the root transform as parent is
    // what makes the effect move with the window.
    EXPECT_EQ(effect->GetTransform()->parent, static_cast<const ZS_TRANSFORM*>(&score->GetRootTransform()));
}

TEST_F(LevelScoreWindow, SpareNamesItPlaysItsSoundBlocksInputAndLeavesByItself) {
    int done = 0;
    score->ShowThrowWord(1, 0, [&] { ++done; });
    EXPECT_EQ(Text(), L"SPARE!");
    EXPECT_TRUE(IsVisible("gameplay_score"));
    EXPECT_EQ(Count("sound spare"), 1);
    EXPECT_EQ(game.blocks, 1);
    EXPECT_EQ(effects->Get("gameplay_score")->GetTransform()->parent,
              static_cast<const ZS_TRANSFORM*>(&score->GetRootTransform()));
    // Shown, it rests about 1.2 s, then fades out: still there after a second.
    Frames(30);
    EXPECT_TRUE(IsVisible("gameplay_score"));
    EXPECT_EQ(done, 0);
    Frames(60);
    EXPECT_FALSE(IsVisible("gameplay_score"));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(game.blocks, 0);
    EXPECT_EQ(game.Commands(), (std::vector<std::string>{"level_block_input", "level_unblock_input"}));
    // Two more seconds would reveal a continuation that was kept and run again.
    Frames(60);
    EXPECT_EQ(done, 1);
}

TEST_F(LevelScoreWindow, WordsAndSoundsByResult) {
    struct Case {
        int32_t kind;
        int32_t count;
        std::wstring text;
        std::string sound;
    };
    // The order of the rows matters: kind 7 keeps the sound set before it, which is the one from
    // kind 2.
    const std::vector<Case> cases = {
        {0, 0, L"STRIKE!", "strike"},
        {1, 3, L"SPARE!", "spare"},
        {2, 4, L"4 cards!", "level_complete"},
        // Another kind writes nothing and keeps the sound.
        {7, 4, L"", "level_complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // An empty continuation is allowed, and the window must still hide. The 120 frames, 4 s,
        // let each showing end, so the next case does not become a waiting request.
        score->ShowThrowWord(c.kind, c.count, nullptr);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(score->GetPendingSound(), c.sound);
        Frames(120);
        EXPECT_FALSE(IsVisible("gameplay_score"));
    }
    score->ShowBonusText(L"Bonus +50", nullptr);
    EXPECT_EQ(Text(), L"Bonus +50");
    EXPECT_EQ(score->GetPendingSound(), "bonus");
}

TEST_F(LevelScoreWindow, AScoreShowingIsFollowedByExactlyOneFinishPanel) {
    score->ShowThrowWord(0, 0, ShowFinish());
    Frames(120);
    EXPECT_FALSE(IsVisible("gameplay_score"));
    EXPECT_TRUE(IsVisible("gameplay_finish"));
    // The extra 4 s would expose a second run of the continuation or a second panel.
    Frames(120);
    EXPECT_EQ(log, std::vector<std::string>{"finish"});
    EXPECT_EQ(Count("command level_block_input"), 2);  // the score window's, then the panel's
    EXPECT_TRUE(windows->GetQueue().size() == 1 && windows->GetQueue().front() == finish);
}

TEST_F(LevelScoreWindow, ABonusThenTheEndShowTwiceAndOneFinishPanel) {
    score->ShowBonusText(L"Bonus +50", [&] { log.push_back("bonus"); });
    // Only 0.1 s has passed, far less than the rest, so the bonus is certain to be up when the
    // next request arrives.
    Frames(3);
    // The last pair ends the level while the bonus is still up: the word
    // replaces the bonus text at once and a second showing follows.
    score->ShowThrowWord(0, 0, ShowFinish());
    EXPECT_EQ(Text(), L"STRIKE!");
    // The word is already on the label, yet its own showing is still waiting for the bonus to
    // hide.
    EXPECT_EQ(score->GetWaitingRequestCount(), 1u);
    Frames(300);
    EXPECT_EQ(log, (std::vector<std::string>{"bonus", "finish"}));
    EXPECT_EQ(Count("sound bonus"), 1);
    EXPECT_EQ(Count("sound strike"), 1);
    EXPECT_TRUE(IsVisible("gameplay_finish"));
    // Two complete pairs come from the bonus and the strike; the last block is the finish panel's,
    // which is still open.
    EXPECT_EQ(game.Commands(),
              (std::vector<std::string>{"level_block_input", "level_unblock_input", "level_block_input",
                                        "level_unblock_input", "level_block_input"}));
}

TEST_F(LevelScoreWindow, ThreeRequestsInARowRunEachContinuationOnceInOrder) {
    // The index is captured by value, so each continuation logs its own number and not the loop's
    // later one.
    for (int i = 0; i < 3; ++i) score->ShowThrowWord(i, 2, [this, i] { log.push_back(std::to_string(i)); });
    Frames(600);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Count("command level_block_input"), 3);
    // Three blocks and a count of 0 mean that each showing took its block back.
    EXPECT_EQ(game.blocks, 0);
    EXPECT_TRUE(windows->GetQueue().empty());
}

TEST_F(LevelScoreWindow, WithoutAManagerTheContinuationRunsAtOnce) {
    // This window belongs to no manager, so nothing could show or hide it. Both continuations must
    // run inside the calls, as no frame follows; otherwise the caller would wait for ever.
    SG_WINDOW_LEVEL_SCORE alone;
    int done = 0;
    alone.ShowThrowWord(0, 0, [&] { ++done; });
    alone.ShowBonusText(L"x", [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(alone.GetWaitingRequestCount(), 0u);
}

}  // namespace
}  // namespace test
