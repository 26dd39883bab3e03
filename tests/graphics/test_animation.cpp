/*
 * Drives G_ANIMATION by hand: a test sets the global gFrameDelta through a FrameTime, calls Play,
 * then Update once per simulated frame, and reads back either the frame number or the picture in
 * the quad's texture coordinates. The plain tests need no renderer and cover stepping, delay,
 * stopping and default values. The AnimationLoad tests add an XML document and the resource
 * fixture, so that attributes, cell sizes, copies and finally drawn pixels can be compared. A
 * FrameTime must live as long as the Update calls that depend on it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/animation.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/render/render.h"
#include "engine/platform/render/texture.h"
#include "graphics/support/font_files.h"
#include "graphics/support/resource_fixture.h"

namespace {

using ZOR::G_ANIMATION;

// Sets the engine's frame time for the test and puts it back to 0 after.
class FrameTime {
public:
    explicit FrameTime(float seconds) { gFrameDelta = seconds; }
    // Writes 0 and not the earlier value, so two of these must not overlap: the inner one would
    // leave the outer one's test without time.
    ~FrameTime() { gFrameDelta = 0.0f; }
    FrameTime(const FrameTime&) = delete;
    FrameTime& operator=(const FrameTime&) = delete;
};

// The frame whose texture the animation shows, from its texture coordinates.
int ShownFrame(const G_ANIMATION& animation) {
    // A flipped cell has its left and right u exchanged, so the smaller of the two is the cell's
    // left edge either way. With 3 columns, frame 2 has u near 0.6667; times 3 and rounded this
    // gives column 2, where plain truncation could fall to 1.
    const float u0 = std::fmin(animation.batch.vertices[0].u, animation.batch.vertices[1].u);
    const int column = static_cast<int>(std::lround(u0 * static_cast<float>(animation.grid.x)));
    const int row = static_cast<int>(std::lround(animation.batch.vertices[0].v * static_cast<float>(animation.grid.y)));
    return row * animation.grid.x + column;
}

struct Sequence {
    const char* name;
    bool loop;
    bool pingPong;
    bool reverese;
    std::vector<int> shown;  // after Play, then after each step
    bool stops;               // playing has stopped after the last step
};

// Each row runs one combination of the three flags over 3 frames. The first number appears twice
// because the first step still shows the frame that Play chose. A true reverese counts upwards
// from 0, a false one downwards from 2. Ping-pong turns at an end without showing it twice: 0, 1,
// 2, 1, 0.
TEST(Animation, StepsThroughTheSequencesOfItsFlags) {
    const Sequence sequences[] = {
        {"once", false, false, true, {0, 0, 1, 2}, true},
        {"loop", true, false, true, {0, 0, 1, 2, 0, 1, 2, 0}, false},
        {"loop ping-pong", true, true, true, {0, 0, 1, 2, 1, 0, 1, 2, 1}, false},
        {"once backwards", false, false, false, {2, 2, 1, 0}, true},
        {"once ping-pong", false, true, true, {0, 0, 1, 2, 1, 0}, true},
        {"loop backwards", true, false, false, {2, 2, 1, 0, 2, 1, 0}, false},
        {"loop ping-pong backwards", true, true, false, {2, 2, 1, 0, 1, 2, 1}, false},
        {"once ping-pong backwards", false, true, false, {2, 2, 1, 0, 1, 2}, true},
    };
    const FrameTime frameTime(0.5f);
    for (const Sequence& sequence : sequences) {
        G_ANIMATION animation;
        animation.SetGrid(3, 1);
        animation.SetFrames(3);
        // A step lasts 0.25 s here and a frame 0.5 s. The surplus matters, since a time of exactly
        // one step does not trigger one; still, one Update makes just one step.
        animation.fps = 4.0f;  // 2 per frame: a step every frame
        animation.loop = sequence.loop;
        animation.ping_pong = sequence.pingPong;
        animation.reverese = sequence.reverese;
        animation.Play(0.0f);
        std::vector<int> shown{ShownFrame(animation)};
        // The picture after Play is already in the list, so Update runs one time less than there
        // are expected numbers. The assertion ends the test at the first Update that makes no
        // step.
        while (shown.size() < sequence.shown.size()) {
            ASSERT_EQ(animation.Update(), 1) << sequence.name;
            shown.push_back(ShownFrame(animation));
        }
        EXPECT_EQ(shown, sequence.shown) << sequence.name;
        EXPECT_EQ(animation.IsPlaying(), !sequence.stops) << sequence.name;
        // A finished sequence must stay finished: a further Update reports 0 and the last picture
        // remains, although frame time is still running.
        if (sequence.stops) {
            EXPECT_EQ(animation.Update(), 0) << sequence.name;
            EXPECT_EQ(ShownFrame(animation), sequence.shown.back()) << sequence.name;
        }
    }
}

TEST(Animation, StepsOnlyWhenTheAccumulatorExceedsOneStep) {
    const FrameTime frameTime(1.0f / 60.0f);
    G_ANIMATION animation;
    animation.SetFrames(100);
    // A step is 1/15 s, the length of four frames of 1/60 s. The accumulator is emptied at a step
    // and not reduced by the step's length: if the fifth frame's surplus were carried over, the
    // second step would come at frame 9 and not at 10.
    animation.fps = 15.0f;
    animation.Play(0.0f);
    std::vector<int> steps;
    for (int frame = 1; frame <= 60; ++frame) {
        if (animation.Update() == 1) steps.push_back(frame);
    }
    // Four frames reach exactly one step, which is not enough: every fifth.
    EXPECT_EQ(steps, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
    // Frame 60 made a step, so nothing may be left over.
    EXPECT_EQ(animation.accumulator, 0.0f);
}

TEST(Animation, WaitsForItsDelayAndFreezesWithoutFrameTime) {
    G_ANIMATION animation;
    animation.SetGrid(3, 1);
    animation.SetFrames(3);
    // A step of 0.01 s is far shorter than a frame, so once the delay is over nothing but the
    // delay can have held the animation back.
    animation.fps = 100.0f;
    {
        const FrameTime frameTime(0.125f);
        // The delay is four frames of 0.125 s. Both numbers are exact in binary, so it ends in the
        // fourth Update without rounding trouble, and that same Update already makes the first
        // step.
        animation.Play(0.5f);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(animation.Update(), 0);
            EXPECT_EQ(animation.GetFrame(), 0);
        }
        EXPECT_EQ(animation.Update(), 1);  // the delay ran out in this frame
        // GetFrame gives 1 after one step, while the sequences above still show picture 0 at that
        // point. The frame number and the visible picture are therefore not interchangeable.
        EXPECT_EQ(animation.GetFrame(), 1);
    }
    {
        // The animation is still playing here; with no time passing, even a very short step is
        // never reached.
        const FrameTime paused(0.0f);
        for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(animation.Update(), 0);
        EXPECT_EQ(animation.GetFrame(), 1);
    }
    // Time runs again, so it is Stop alone that holds the animation now. It keeps frame 1 and does
    // not go back to the start.
    const FrameTime frameTime(0.125f);
    animation.Stop();
    EXPECT_EQ(animation.Update(), 0);
    EXPECT_EQ(animation.GetFrame(), 1);
}

TEST(Animation, ResetAndFrameNumbers) {
    G_ANIMATION animation;
    EXPECT_EQ(animation.reverese, 1);
    EXPECT_EQ(animation.loop, 1);
    EXPECT_EQ(animation.ping_pong, 0);
    EXPECT_EQ(animation.flip, 0);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.frames, 1);
    EXPECT_EQ(animation.direction, 1);
    EXPECT_EQ(animation.fps, 1.0f);
    // Both wrap bits are set first, so that the check sees Reset clear them.
    animation.state.word |= ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V;
    animation.Reset();
    EXPECT_EQ(animation.state.word & (ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V), 0u);
    animation.SetFrames(4);
    animation.SetFrame(6);
    EXPECT_EQ(animation.GetFrame(), 2);  // wraps by the frame count
    // A count of 0 is stored as 1, which keeps the wrapping of frame numbers from dividing by
    // zero.
    animation.SetFrames(0);
    EXPECT_EQ(animation.frames, 1);
}

class AnimationLoad : public test::ResourceFixture {
protected:
    // The node is a handle into the member document, so use it before the next call, which parses
    // new text into the same document.
    pugi::xml_node Element(const std::string& xml) {
        test::ParseInto(document, xml);
        return document.document_element();
    }

    pugi::xml_document document;
};

TEST_F(AnimationLoad, ReadsItsAttributesAndClampsDamagedCounts) {
    G_ANIMATION animation;
    // Load reports failure, yet the FILE element has been read by then.
    EXPECT_FALSE(animation.Load(Element("<a><FILE>x.png</FILE></a>")));  // no ANIMATION child
    EXPECT_EQ(animation.GetTexturePath(), "x.png");
    // Flags may be words, letters or digits: "Yes" and "t" are read as 1, "no" and "0" as 0.
    ASSERT_TRUE(animation.Load(Element(
        "<a><ANIMATION loop=\"no\" flip=\"Yes\" ping_pong=\"t\" reverese=\"0\" frames=\"7\" fps=\"12.5\" "
        "grid=\"4 2\"/></a>")));
    EXPECT_EQ(animation.loop, 0);
    EXPECT_EQ(animation.flip, 1);
    EXPECT_EQ(animation.ping_pong, 1);
    EXPECT_EQ(animation.reverese, 0);
    EXPECT_EQ(animation.frames, 7);
    EXPECT_EQ(animation.fps, 12.5f);
    EXPECT_EQ(animation.grid.x, 4);
    EXPECT_EQ(animation.grid.y, 2);
    EXPECT_FLOAT_EQ(animation.columnWidth, 0.25f);
    // Absent attributes leave their fields.
    ASSERT_TRUE(animation.Load(Element("<a><ANIMATION fps=\"3\"/></a>")));
    EXPECT_EQ(animation.frames, 7);
    EXPECT_EQ(animation.flip, 1);
    EXPECT_EQ(animation.fps, 3.0f);
    // No frames and an empty grid would divide by zero: they count as 1.
    ASSERT_TRUE(animation.Load(Element("<a><ANIMATION frames=\"0\" grid=\"0 0\" loop=\"\"/></a>")));
    EXPECT_EQ(animation.frames, 1);
    EXPECT_EQ(animation.grid.x, 1);
    EXPECT_EQ(animation.grid.y, 1);
    EXPECT_EQ(animation.loop, 0);
    // With the count held at 1, every frame number wraps to 0: 5 % 1.
    animation.SetFrame(5);
    EXPECT_EQ(animation.GetFrame(), 0);
    const FrameTime frameTime(1.0f);
    animation.fps = 2.0f;
    animation.Play(0.0f);
    EXPECT_EQ(animation.Update(), 1);
}

TEST_F(AnimationLoad, TheGridSizesTheSpriteAndFlipMirrors) {
    G_ANIMATION animation;
    animation.SetTextureObject(render().CreateTexture(256, 128));
    animation.SetGrid(4, 2);
    EXPECT_EQ(animation.GetWidth(), 64.0f);
    EXPECT_EQ(animation.GetHeight(), 64.0f);
    animation.SetFrames(8);
    // In 4 columns frame 5 lies in row 1, column 1, so u runs from 1/4 to 2/4 and v from 1/2 to 1.
    animation.SetFrame(5);
    float u0, v0, u1, v1;
    animation.GetTexel(u0, v0, u1, v1);
    EXPECT_FLOAT_EQ(u0, 0.25f);
    EXPECT_FLOAT_EQ(v0, 0.5f);
    EXPECT_FLOAT_EQ(u1, 0.5f);
    EXPECT_FLOAT_EQ(v1, 1.0f);
    animation.flip = 1;
    // The frame is set again after the flag has changed, so that the coordinates are worked out
    // with the flip. Only u is exchanged; v stays.
    animation.SetFrame(5);
    animation.GetTexel(u0, v0, u1, v1);
    EXPECT_FLOAT_EQ(u0, 0.5f);
    EXPECT_FLOAT_EQ(u1, 0.25f);
    EXPECT_FLOAT_EQ(v0, 0.5f);
}

// Eight cells of 64 x 64 in one 256 x 128 image, each its own colour.
const uint32_t kCellColours[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                  0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0xFF808080};

std::vector<uint32_t> CellImage() {
    std::vector<uint32_t> pixels(256 * 128);
    for (int y = 0; y < 128; ++y) {
        // Integer division finds the cell: pixel (200, 100) gives 1 * 4 + 3, the last colour.
        for (int x = 0; x < 256; ++x) pixels[static_cast<size_t>(y) * 256 + x] = kCellColours[(y / 64) * 4 + x / 64];
    }
    return pixels;
}

// The target's old grid must not size the copy: it takes the source's cells.
TEST_F(AnimationLoad, AssignmentSizesByTheCopiedGrid) {
    WritePng("cells.png", 256, 128, CellImage());
    Mount();
    // Both animations use the same image, so only the grid can make their sizes differ. In the
    // first case a size taken from the target's old 2 x 1 grid would be 128 x 128, not 64 x 64.
    struct Case {
        int sourceColumns, sourceRows, targetColumns, targetRows;
        float width, height;
    } cases[] = {
        {4, 2, 2, 1, 64.0f, 64.0f},
        {2, 1, 4, 2, 128.0f, 128.0f},
        {1, 1, 4, 2, 256.0f, 128.0f},  // one cell: the whole image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceColumns << "x" << c.sourceRows << " onto " << c.targetColumns
                                        << "x" << c.targetRows);
        G_ANIMATION source(Name("cells.png"));
        source.SetGrid(c.sourceColumns, c.sourceRows);
        source.LoadTexture();
        ASSERT_EQ(source.GetWidth(), c.width);
        G_ANIMATION target(Name("cells.png"));
        target.SetGrid(c.targetColumns, c.targetRows);
        target.LoadTexture();
        target = source;
        EXPECT_EQ(target.grid.x, c.sourceColumns);
        EXPECT_EQ(target.GetWidth(), c.width);
        EXPECT_EQ(target.GetHeight(), c.height);
        const G_ANIMATION copy(source);
        EXPECT_EQ(copy.GetWidth(), c.width);
        EXPECT_EQ(copy.GetHeight(), c.height);
    }
}

TEST_F(AnimationLoad, AnAnimatedSpriteFromItsDescription) {
    WritePng("cells.png", 256, 128, CellImage());
    Mount();
    G_ANIMATION animation(Element("<a><FILE>" + Name("cells.png") +
                                  "</FILE><HOT_SPOT>HS_UL</HOT_SPOT><ANIMATION grid=\"4 2\" frames=\"8\" "
                                  "fps=\"30\" loop=\"1\" ping_pong=\"1\"/></a>"));
    animation.LoadTexture();
    ASSERT_TRUE(animation.HasTexture());
    EXPECT_EQ(animation.GetWidth(), 64.0f);  // the grid follows the loaded image
    EXPECT_EQ(animation.GetHeight(), 64.0f);

    // One step per frame; each frame's picture is drawn in the next place of a row.
    const FrameTime frameTime(0.05f);
    animation.Play(0.0f);
    // Play gives the first picture and the first step repeats it. The run then climbs to 7 and
    // turns back without a second 7.
    const std::vector<int> expected = {0, 0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2};
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i > 0) {
            ASSERT_EQ(animation.Update(), 1);
        }
        // With the hot spot HS_UL the position is the picture's upper left corner. Pictures 64
        // wide stand 70 apart, seven to a row, and so never overlap.
        animation.SetPosition(static_cast<float>(i % 7) * 70.0f + 20.0f, i < 7 ? 100.0f : 200.0f, 0.0f);
        animation.Draw();
    }
    const test::TestImage image = Finish("Animation.AnimatedSprite");
    for (size_t i = 0; i < expected.size(); ++i) {
        // The sampled pixel is the middle of the picture, 32 in from its corner. Picture 8 is
        // second in the lower row, at (122, 232), and must have the colour of cell 7.
        const int x = static_cast<int>(i % 7) * 70 + 52;
        const int y = i < 7 ? 132 : 232;
        EXPECT_EQ(test::Rgb(image, x, y), kCellColours[expected[i]] & 0xFFFFFFu) << "picture " << i;
    }
}

}  // namespace
