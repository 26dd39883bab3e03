/*
 * Drives the colour tween by hand: a FrameDelta sets the step, tick or stop messages go straight
 * to the bot, and the vertex colours are read back from a quad mesh. The messages carry only
 * zeros, so the progress expected here follows from that step and the number of ticks. A tween
 * first uses up its delay, then writes its start colour, then moves to the target. The finish
 * callback may fire only once, whether the end comes by ticking or by a stop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/gui/bots/action_queue.h"
#include "engine/gui/bots/tween_factories.h"
#include "gui/support/bot_frames.h"

namespace {

int32_t Tick(ZOR::ZC_BASE& bot) { return bot.Handle(ZOR::MSG_TICK, 0, 0, 0, 0); }
int32_t Stop(ZOR::ZC_BASE& bot) { return bot.Handle(ZOR::MSG_STOP, 0, 0, 0, 0); }

ZS_COLOR Colour(uint32_t argb) {
    ZS_COLOR colour;
    colour.SetARGB(argb);
    return colour;
}

// The colours a tween writes on each tick until it finishes.
std::vector<uint32_t> ColoursUntilDone(ZOR::ZC_BOT_COLOR& bot, const ZCMeshQuad& mesh, int limit) {
    std::vector<uint32_t> colours;
    for (int i = 0; i < limit; ++i) {
        const int32_t result = Tick(bot);
        colours.push_back(mesh.GetVertexColor(3));
        // The colour is stored before this check, so the finishing tick's colour is in the list.
        // The limit ends the loop for a bot that never finishes.
        if (result == ZOR::RESULT_FINISHED) break;
    }
    return colours;
}

// The factory takes (mesh, time, colour, delay); a call with a number for the
// colour, as in the order (mesh, colour, time, delay), does not compile.
static_assert(std::is_invocable_v<decltype(&CreateBotColor), ZOR::ZC_MESH*, float, ZS_COLOR, float>,
              "the factory's order");
// An integer converts silently to the float time, so the rejection rests on a float not converting
// to ZS_COLOR.
static_assert(!std::is_invocable_v<decltype(&CreateBotColor), ZOR::ZC_MESH*, uint32_t, float, float>,
              "a swapped call must not compile");
static_assert(!std::is_invocable_v<decltype(&CreateBotColor), ZOR::ZC_MESH*, float, uint32_t, float>,
              "the colour is a ZS_COLOR, not a number");

TEST(ColorBot, IsATweenBot) {
    ZCMeshQuad mesh;
    std::unique_ptr<ZOR::ZC_BOT_COLOR> bot(CreateBotColor(&mesh, 1.0f, Colour(0xFFFFFFFF), 0.5f));
    EXPECT_EQ(bot->name, "bot_color");
    EXPECT_EQ(bot->priority, 3.4e38f);
    EXPECT_EQ(bot->drawLayer, 0);
    EXPECT_EQ(bot->mesh, &mesh);
    EXPECT_EQ(bot->target, 0xFFFFFFFFu);
    EXPECT_EQ(bot->time, 1.0f);
    EXPECT_EQ(bot->delay, 0.5f);
}

TEST(ColorBot, PassesThroughTruncatedChannelsAndEndsExactlyOnTheTarget) {
    const test::FrameDelta delta(0.25f);
    ZCMeshQuad mesh;
    mesh.SetColor(0xFF000000);
    // Unlike the factory, the constructor takes the colour as a plain number, ahead of the time.
    ZOR::ZC_BOT_COLOR up(&mesh, 0xFFFFFFFF, 1.0f, 0.0f);
    int fired = 0;
    up.finishRecord = test::CountingRecord(&fired);
    // 255 x 0.25 = 63.75 and 255 x 0.75 = 191.25 are cut towards zero.
    EXPECT_EQ(ColoursUntilDone(up, mesh, 10),
              (std::vector<uint32_t>{0xFF000000, 0xFF3F3F3F, 0xFF7F7F7F, 0xFFBFBFBF, 0xFFFFFFFF}));
    // One second in steps of 0.25 takes five ticks, because the first writes the unchanged start.
    // A tick after the end still answers finished but must not fire again.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Tick(up), ZOR::RESULT_FINISHED);
    EXPECT_EQ(fired, 1);

    // Downwards the cut is towards zero too: -63.75 becomes -63.
    ZOR::ZC_BOT_COLOR down(&mesh, 0x00000080, 1.0f, 0.0f);
    // Starts from the white the first tween left. Alpha moves too, and blue falls by 127: a
    // quarter is -31.75, cut to -31, so 255 becomes 224 (0xE0).
    EXPECT_EQ(ColoursUntilDone(down, mesh, 10),
              (std::vector<uint32_t>{0xFFFFFFFF, 0xC0C0C0E0, 0x808080C0, 0x404040A0, 0x00000080}));
}

TEST(ColorBot, ReadsItsStartWhenTheDelayEnds) {
    const test::FrameDelta delta(0.25f);
    ZCMeshQuad mesh;
    mesh.SetColor(0xFF000000);
    ZOR::ZC_BOT_COLOR bot(&mesh, 0xFF0000FF, 0.5f, 0.5f);
    mesh.SetColor(0xFFFF0000);  // changed while the bot waits
    EXPECT_EQ(Tick(bot), 0);
    EXPECT_EQ(Tick(bot), 0);  // the delay ends here: red is the start
    EXPECT_EQ(mesh.GetVertexColor(0), 0xFFFF0000u);
    EXPECT_EQ(bot.start, 0xFFFF0000u);
    // Halfway, 127.5 is cut to 127: red is 255 - 127 = 128 (0x80) and blue is 127 (0x7F).
    EXPECT_EQ(ColoursUntilDone(bot, mesh, 10), (std::vector<uint32_t>{0xFFFF0000, 0xFF80007F, 0xFF0000FF}));
}

TEST(ColorBot, AStopJumpsToTheTargetAndFiresOnce) {
    const test::FrameDelta delta(0.25f);
    ZCMeshQuad mesh;
    ZCDelegate record;
    int fired = 0;
    ZOR::ZC_BOT_COLOR bot(&mesh, 0xFF00FF00, 2.0f, 1.0f);
    record = test::CountingRecord(&fired);
    bot.Handle(ZOR::MSG_SET_CALLBACK, 0, 0, 0, reinterpret_cast<intptr_t>(&record));
    EXPECT_EQ(Tick(bot), 0);
    // The stop arrives with 0.75 of the delay left, before any colour was written.
    EXPECT_EQ(Stop(bot), 0);
    EXPECT_EQ(mesh.GetVertexColor(0), 0xFF00FF00u);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Stop(bot), 0);
    EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(fired, 1);
    // Clearing the mesh makes a late write by the finished bot visible.
    mesh.SetColor(0);
    EXPECT_EQ(Tick(bot), ZOR::RESULT_FINISHED);
    EXPECT_EQ(mesh.GetVertexColor(0), 0u);  // a finished bot leaves the mesh alone
}

TEST(ColorBot, ZeroTimeEndsOnTheFirstTickAndAQueuePassesThrough) {
    const test::FrameDelta delta(0.1f);
    ZCMeshQuad mesh;
    ZCActionQueue queue;
    queue.Push(CreateBotColor(&mesh, 0.0f, Colour(0xFF111111), 0.0f));
    queue.Push(CreateBotColor(&mesh, 0.0f, Colour(0xFF222222), 0.0f));
    // Both zero-length tweens run within this one tick, so the second colour is already on the
    // mesh.
    EXPECT_TRUE(queue.Tick());
    EXPECT_EQ(mesh.GetVertexColor(2), 0xFF222222u);
    EXPECT_FALSE(queue.Tick());
    // Without a mesh, ticking and stopping must still answer 0.
    ZOR::ZC_BOT_COLOR meshless(nullptr, 0xFF000000, 1.0f, 0.0f);
    EXPECT_EQ(Tick(meshless), 0);
    EXPECT_EQ(Stop(meshless), 0);
}

}  // namespace
