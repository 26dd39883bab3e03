/*
 * Plays a G_ANIMATION through a ZCBot_Animation and checks when it starts, what it shows and when
 * the bot reports its end. The bot holds a pointer to an animation owned by the test, and the
 * shown cell is read back from the texture coordinates in the animation's batch. Time comes from a
 * FrameDelta when the bot is ticked by hand and from the list's Frame calls otherwise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/result_codes.h"
#include "engine/graphics/animation.h"
#include "engine/gui/bots/bot_factories.h"
#include "gui/support/bot_frames.h"

namespace {

using ZOR::G_ANIMATION;

// The message has no time argument, so callers keep a FrameDelta alive around it.
int32_t Tick(ZOR::ZC_BASE& bot) { return bot.Handle(ZOR::MSG_TICK, 0, 0, 0, 0); }

// Three frames in a row of three; two steps' worth of time per frame of 0.5 s.
void ThreeFrames(G_ANIMATION& animation, bool loop) {
    animation.SetGrid(3, 1);
    animation.SetFrames(3);
    animation.fps = 4.0f;
    animation.loop = loop ? 1 : 0;
}

// The left edge of cell n in a row of three is at u = n / 3. Adding 0.5 before the cut to int
// rounds to the nearest cell, so a 2 / 3 stored slightly low still gives 2 and not 1. This holds
// only for the three-column grid set above.
int Shown(const G_ANIMATION& animation) { return static_cast<int>(animation.batch.vertices[0].u * 3.0f + 0.5f); }

TEST(AnimationBot, PlaysFromTheStartAndEndsWhenTheAnimationStops) {
    const test::FrameDelta delta(0.5f);
    G_ANIMATION animation;
    ThreeFrames(animation, false);
    // Starts away from frame 0, so that the rewind done by the bot's start can be seen.
    animation.SetFrame(2);
    ZCBot_Animation bot(&animation, 0.0f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(Tick(bot), 0);  // the start: played from frame 0
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_EQ(Shown(animation), 0);
    std::vector<int> shown;
    int32_t result = 0;
    for (int i = 0; i < 10 && result != ZOR::RESULT_FINISHED; ++i) {
        result = Tick(bot);
        shown.push_back(Shown(animation));
    }
    EXPECT_EQ(result, ZOR::RESULT_FINISHED);
    // Although 0.5 s at 4 fps is worth two steps, the shown frame moves by at most one per tick.
    // The third tick shows the last frame and already returns RESULT_FINISHED, which ends the
    // loop.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
}

TEST(AnimationBot, WaitsForItsDelayAndALoopNeverEnds) {
    const test::FrameDelta delta(0.25f);
    G_ANIMATION animation;
    ThreeFrames(animation, true);
    test::FrameList list;
    ZCPropertyMap description;
    description.SetString("delay", "0.5");
    ZCBot_Animation* bot = CreateBotAnimation(description, &animation);
    EXPECT_EQ(bot->GetDelay(), 0.5f);
    EXPECT_EQ(bot->animation, &animation);
    list.Add(bot);
    list.Frame(0.25f);
    EXPECT_FALSE(animation.IsPlaying());
    list.Frame(0.25f);  // the delay has passed: started
    EXPECT_TRUE(animation.IsPlaying());
    // RunUntilEmpty gives back its limit of 200, meaning the list never became empty.
    EXPECT_EQ(list.RunUntilEmpty(0.25f, 200), 200);
    EXPECT_TRUE(animation.IsPlaying());
    // A stop leaves a running animation bot as it is.
    bot->Handle(ZOR::MSG_STOP, 0, 0, 0, 0);
    list.Frame(0.25f);
    EXPECT_EQ(list.Count(), 1u);
}

TEST(AnimationBot, StoppedBeforeItsStartItNeverPlays) {
    const test::FrameDelta delta(0.25f);
    G_ANIMATION animation;
    ThreeFrames(animation, true);
    ZCBot_Animation bot(&animation, 1.0f);
    EXPECT_EQ(Tick(bot), 0);
    // Only 0.25 s of the 1 s delay has passed, so the stop arrives before the start; the next tick
    // then ends the bot instead of waiting on.
    bot.Handle(ZOR::MSG_STOP, 0, 0, 0, 0);
    EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
    EXPECT_FALSE(animation.IsPlaying());
    // A bot without an animation still takes its start tick, then finishes on the next one.
    ZCBot_Animation none(nullptr, 0.0f);
    EXPECT_EQ(Tick(none), 0);
    EXPECT_EQ(Tick(none), ZOR::RESULT_FINISHED);
}

}  // namespace
