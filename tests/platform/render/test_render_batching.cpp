/*
 * Checks how the renderer gathers geometry into batches and when a batch becomes a draw call, then
 * how frames, mode changes and letterboxing behave. The batching tests send small calls through
 * DrawVertices and read two things: what still waits in the batch, and the frame's counter, whose
 * draws grow only on a flush. A flush comes from FlushBatch, from EndFrame, or from a call that
 * cannot join the waiting batch. The device tests build their own windows and renderers, because
 * they change the resolution or need a window without a context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include <SDL.h>

#include "engine/platform/app/message_box.h"
#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/render.h"
#include "platform/support/render_fixture.h"

namespace {

using test::FillQuad;
using test::kQuadIndices;

// Alpha-blended, anisotropic, textured triangles with the second camera: the
// word a textured quad draws with.
constexpr uint32_t kQuadWord = 0x2432 | ZS_RENDER_STATE::SECOND_CAMERA;

// Opens a frame before each test body and closes it afterwards. The assertion in SetUp keeps the
// body from running without a frame; TearDown runs even then.
class RenderBatching : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fixture.render.BeginFrame(), 1); }
    void TearDown() override { fixture.render.EndFrame(); }

    // Sends a white 10 by 10 quad as four vertices and six indices. Whether two such calls share a
    // batch depends on the texture and the word; x only moves the quad.
    void DrawQuad(ZCTexture* texture, uint32_t word, float x = 0.0f) {
        ZS_VERTEX quad[4];
        FillQuad(quad, x, 0.0f, x + 10.0f, 10.0f, 0xFFFFFFFF);
        const ZS_RENDER_STATE state(word);
        render().DrawVertices(quad, texture, &state, 4, kQuadIndices, 6);
    }

    ZCRender& render() { return fixture.render; }
    const ZS_DRAW_COUNTER& counter() { return fixture.render.GetDrawCounter(); }

    test::RenderFixture fixture;
};

TEST_F(RenderBatching, QuadsWithOneTextureAndWordShareOneDraw) {
    ZCTexture* a = render().CreateTexture(4, 4);
    ZCTexture* b = render().CreateTexture(4, 4);
    DrawQuad(a, kQuadWord, 0.0f);
    DrawQuad(a, kQuadWord, 20.0f);
    EXPECT_EQ(render().GetBatchedVertexCount(), 8);
    EXPECT_EQ(render().GetBatchedIndexCount(), 12);
    render().FlushBatch();
    EXPECT_EQ(counter().drawCalls, 1);
    EXPECT_EQ(counter().vertices, 8);

    // Another texture for the second quad: two draws.
    DrawQuad(a, kQuadWord, 0.0f);
    DrawQuad(b, kQuadWord, 20.0f);
    render().FlushBatch();
    // The counter adds up over the whole frame: one draw from before, one forced when b's quad
    // arrives, and one from the flush. The vertices go from 8 to 16 in the same way.
    EXPECT_EQ(counter().drawCalls, 3);
    EXPECT_EQ(counter().vertices, 16);

    // Untextured words ignore the texture pointer, so they batch together.
    const uint32_t untextured = kQuadWord & ~ZS_RENDER_STATE::TEXTURED;
    DrawQuad(a, untextured, 0.0f);
    DrawQuad(b, untextured, 20.0f);
    render().FlushBatch();
    EXPECT_EQ(counter().drawCalls, 4);
}

TEST_F(RenderBatching, OnlyTheDrawingBitsSplitABatch) {
    ZCTexture* texture = render().CreateTexture(4, 4);
    DrawQuad(texture, kQuadWord);
    // Taken after the first quad, so that whatever its own word changed is already in the
    // baseline.
    const int changes = counter().stateChanges;
    // Antialiasing (bit 18) and the unused high bits are not compared.
    DrawQuad(texture, kQuadWord | ZS_RENDER_STATE::ANTIALIAS | 0x80000000u);
    EXPECT_EQ(render().GetBatchedVertexCount(), 8);
    EXPECT_EQ(counter().stateChanges, changes);
    // False means that no compared bit differs. The stored word stays the one first applied,
    // without the antialiasing bit.
    EXPECT_FALSE(render().ApplyRenderState(kQuadWord | ZS_RENDER_STATE::ANTIALIAS));
    EXPECT_EQ(render().GetRenderState().word, kQuadWord);

    // Bit 3 has no device state but still splits.
    DrawQuad(texture, kQuadWord | 0x8u);
    // The eight waiting vertices were drawn to make way, so only the new quad's four remain. The
    // state change is counted as the quad is taken in, before its own draw.
    EXPECT_EQ(render().GetBatchedVertexCount(), 4);
    EXPECT_EQ(counter().drawCalls, 1);
    EXPECT_EQ(counter().stateChanges, changes + 1);
}

TEST_F(RenderBatching, FullBuffersFlushBeforeTheCallThatWouldOverflow) {
    const ZS_RENDER_STATE triangles(0x2002 | ZS_RENDER_STATE::SECOND_CAMERA);
    std::vector<ZS_VERTEX> many(8190);
    for (auto& v : many) v = ZS_VERTEX{};
    render().DrawVertices(many.data(), nullptr, &triangles, 8190, nullptr, 0);
    EXPECT_EQ(counter().drawCalls, 0);
    // 8190 + 2 fills the vertex buffer to exactly 8192, which still fits without a flush. The next
    // four would make 8196, so the full batch is drawn first and they start a new one.
    render().DrawVertices(many.data(), nullptr, &triangles, 2, nullptr, 0);
    EXPECT_EQ(render().GetBatchedVertexCount(), 8192);
    render().DrawVertices(many.data(), nullptr, &triangles, 4, nullptr, 0);
    EXPECT_EQ(counter().drawCalls, 1);
    EXPECT_EQ(counter().vertices, 8192);
    EXPECT_EQ(render().GetBatchedVertexCount(), 4);
    render().FlushBatch();

    // The index buffer fills long before the vertex buffer here.
    std::vector<uint16_t> indices(24000, 0);
    // The indices repeat 0, 1, 2 to stay inside the three vertices of each call; an index past
    // them would get the call refused.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i % 3);
    render().DrawVertices(many.data(), nullptr, &triangles, 3, indices.data(), 24000);
    render().DrawVertices(many.data(), nullptr, &triangles, 3, indices.data(), 600);
    // One draw came from the full vertex buffer, one from the explicit flush, and one here,
    // because 24000 + 600 indices do not fit together although the two calls bring only six
    // vertices.
    EXPECT_EQ(counter().drawCalls, 3);
    EXPECT_EQ(render().GetBatchedIndexCount(), 600);
    EXPECT_EQ(render().GetBatchedVertexCount(), 3);
}

TEST_F(RenderBatching, IndexedAndPlainGeometryNeverShareADraw) {
    const ZS_RENDER_STATE triangles(0x2002 | ZS_RENDER_STATE::SECOND_CAMERA);
    ZS_VERTEX quad[4];
    FillQuad(quad, 0, 0, 10, 10, 0xFFFFFFFF);
    render().DrawVertices(quad, nullptr, &triangles, 4, kQuadIndices, 6);
    render().DrawVertices(quad, nullptr, &triangles, 3, nullptr, 0);
    // The plain triangle pushes out the indexed quad, and the next indexed quad pushes out the
    // triangle, although the state word is the same throughout.
    EXPECT_EQ(counter().drawCalls, 1);
    render().DrawVertices(quad, nullptr, &triangles, 4, kQuadIndices, 6);
    EXPECT_EQ(counter().drawCalls, 2);
    // The second quad's indices are offset past the first quad's vertices.
    render().DrawVertices(quad, nullptr, &triangles, 4, kQuadIndices, 6);
    EXPECT_EQ(render().GetBatchedIndexCount(), 12);
    render().FlushBatch();
    EXPECT_EQ(counter().drawCalls, 3);
    // In order of drawing after the first quad's four: the plain three, then the last two quads as
    // one batch of eight. The first quad and the triangle make 4 + 3, and the sum 3 + 4 + 8 is 15.
    EXPECT_EQ(counter().vertices, 3 + 4 + 8);
}

TEST_F(RenderBatching, CallsThatCannotBeDrawnAreRefused) {
    const ZS_RENDER_STATE triangles(0x2002 | ZS_RENDER_STATE::SECOND_CAMERA);
    // One vertex more than the buffer holds, so not even an empty batch could take the call.
    std::vector<ZS_VERTEX> many(8193);
    ZS_VERTEX quad[4];
    FillQuad(quad, 0, 0, 10, 10, 0xFFFFFFFF);
    // Four vertices allow indices 0 to 3, so 4 is the first one outside.
    const uint16_t outside[3] = {0, 1, 4};

    render().DrawVertices(quad, nullptr, nullptr, 4, kQuadIndices, 6);           // no state
    render().DrawVertices(many.data(), nullptr, &triangles, 8193, nullptr, 0);   // too many
    render().DrawVertices(quad, nullptr, &triangles, 4, outside, 3);             // index past the call
    render().DrawVertices(nullptr, nullptr, &triangles, 4, nullptr, 0);          // no vertices
    render().DrawVertices(quad, nullptr, &triangles, 4, nullptr, 6);             // no indices
    // A refused call leaves nothing behind, neither vertices nor indices, so the flush below has
    // nothing to draw.
    EXPECT_EQ(render().GetBatchedVertexCount(), 0);
    render().FlushBatch();
    EXPECT_EQ(counter().drawCalls, 0);
}

TEST_F(RenderBatching, PrimitiveKindSetsWhatADrawCovers) {
    ZS_VERTEX quad[4];
    FillQuad(quad, 0, 0, 10, 10, 0xFFFFFFFF);
    // Kinds 4 to 7 draw nothing but still empty the batch.
    const ZS_RENDER_STATE nothing(0x5002 | ZS_RENDER_STATE::SECOND_CAMERA);
    render().DrawVertices(quad, nullptr, &nothing, 4, kQuadIndices, 6);
    render().FlushBatch();
    EXPECT_EQ(counter().drawCalls, 0);
    EXPECT_EQ(render().GetBatchedVertexCount(), 0);

    // The kind sits in the word from bit 12 up, so kind 3 gives 0x3002 before the camera bit is
    // added. Flushing after each call makes each kind count as one draw.
    for (uint32_t kind : {0u, 1u, 3u}) {
        const ZS_RENDER_STATE state(0x0002 | (kind << 12) | ZS_RENDER_STATE::SECOND_CAMERA);
        render().DrawVertices(quad, nullptr, &state, 4, nullptr, 0);
        render().FlushBatch();
    }
    EXPECT_EQ(counter().drawCalls, 3);
}

TEST_F(RenderBatching, TheCounterStartsAgainWithEachFrame) {
    DrawQuad(nullptr, 0x2002 | ZS_RENDER_STATE::SECOND_CAMERA);
    render().FlushBatch();
    EXPECT_EQ(counter().drawCalls, 1);
    EXPECT_EQ(render().EndFrame(), 0);
    EXPECT_EQ(counter().drawCalls, 1);  // still readable after the frame
    // Beginning the next frame is what clears the counter, not ending the last one. It also leaves
    // a frame open for TearDown to close.
    ASSERT_EQ(render().BeginFrame(), 1);
    EXPECT_EQ(counter().drawCalls, 0);
    EXPECT_EQ(counter().stateChanges, 0);
}

int gResets = 0;
int CountReset(intptr_t) { return ++gResets; }

TEST(RenderDevice, FrameProtocolAndModeChanges) {
    test::RenderFixture fixture;
    ZCRender& render = fixture.render;
    EXPECT_EQ(gRender, &render);
    // The return values tell whether the call fits the frame's state: EndFrame without an open
    // frame gives -1, and so does a second BeginFrame, which leaves the first frame open.
    EXPECT_EQ(render.EndFrame(), -1);
    ASSERT_EQ(render.BeginFrame(), 1);
    EXPECT_EQ(render.BeginFrame(), -1);
    const ZS_RENDER_STATE word(kQuadWord);
    ZS_VERTEX quad[4];
    FillQuad(quad, 0, 0, 10, 10, 0xFFFFFFFF);
    render.DrawVertices(quad, nullptr, &word, 4, kQuadIndices, 6);
    EXPECT_EQ(render.EndFrame(), 0);  // flushes what is batched
    EXPECT_EQ(render.GetDrawCounter().drawCalls, 1);
    EXPECT_EQ(render.GetBatchedVertexCount(), 0);

    ZCDelegate* slot = ZCDelegate::Create(CountReset, nullptr, 0);
    render.SetDeviceResetSlot(&slot);
    gResets = 0;
    render.SetResolution(800, 600, false, false);
    // The slot is called once for the real change of size; asking for the same mode again below
    // must not call it a second time.
    EXPECT_EQ(gResets, 1);
    // The mode change also replaces the word that the quad was drawn with.
    EXPECT_EQ(render.GetRenderState().word, 0x20002u);
    render.SetResolution(800, 600, false, false);
    EXPECT_EQ(gResets, 1);
    EXPECT_EQ(render.GetBackBufferWidth(), 800);
    EXPECT_EQ(render.GetBackBufferHeight(), 600);
    // The far distance is computed once, at the first projection.
    EXPECT_NEAR(render.GetFarDistance(), 1856.5f, 0.1f);
    // The renderer lives until the end of the test, so it must let go of the slot before the
    // delegate is deleted.
    render.SetDeviceResetSlot(nullptr);
    delete slot;
}

std::string gMessage;
void RecordMessage(const char* caption, const char* text) {
    gMessage = std::string(caption) + ": " + text;
}

TEST(RenderDevice, NoContextMeansInitFails) {
    test::GLTestWindow plain(64, 64, false);
    ZCRender render;
    EXPECT_EQ(render.Init(plain.Get(), 0.1f, 0.0f), -1);
    EXPECT_EQ(render.BeginFrame(), -1);
    ZCRender without;
    EXPECT_EQ(without.Init(nullptr, 0.1f, 0.0f), -1);

    // No default texture to stand in: the user is told, and nothing is made.
    const MessageBoxFunction previous = SetMessageBoxFunction(RecordMessage);
    EXPECT_EQ(without.LoadTextureFromFile(""), nullptr);
    // The message function is shared by the whole process, so the previous one goes back before
    // other tests run.
    SetMessageBoxFunction(previous);
    EXPECT_EQ(gMessage, "error: defaultTexture not exist!!!");
}

// A full-screen switch can land after the mode change: the next frame takes
// the drawable's new size as its back buffer, letterbox and viewport.
TEST(RenderDevice, BeginFrameFollowsADrawableThatChangesLate) {
    test::RenderFixture fixture(1024, 768);
    ZCRender& render = fixture.render;
    render.SetResolution(1024, 768, true, true);
    ASSERT_EQ(render.GetBackBufferWidth(), 1024);
    SDL_SetWindowSize(fixture.window.Get(), 1920, 1080);
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(fixture.window.Get(), &width, &height);
    // Makes sure the resize has taken hold; without it the checks below would prove nothing about
    // a late change.
    ASSERT_EQ(width, 1920);
    ASSERT_EQ(render.BeginFrame(), 1);
    EXPECT_EQ(render.GetBackBufferWidth(), 1920);
    EXPECT_EQ(render.GetBackBufferHeight(), 1080);
    // The 4:3 picture keeps its shape on the wider drawable: (4/3) / (16/9) = 0.75, which is 1440
    // of the 1920 columns.
    EXPECT_NEAR(render.GetLetterboxMatrix().m[0][0], 0.75f, 1e-6f);
    EXPECT_NEAR(render.GetLetterboxMatrix().m[1][1], 1.0f, 1e-6f);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1920);
    EXPECT_EQ(viewport[3], 1080);
    render.EndFrame();
}

TEST(RenderDevice, LetterboxFollowsTheDesktopDrawable) {
    struct Case {
        int width, height;
        float m00, m11;
    };
    // A drawable wider than 4:3 shrinks the picture sideways, a narrower one shrinks it in height:
    // 1280 / 1024 = 1.25, and 1.25 / (4/3) = 0.9375, or 960 of 1024 rows. The last two are 4:3
    // themselves and need no bars.
    const Case cases[] = {{1920, 1080, 0.75f, 1.0f}, {1280, 1024, 1.0f, 0.9375f},
                          {2048, 1536, 1.0f, 1.0f}, {1024, 768, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        test::RenderFixture fixture(c.width, c.height);
        ZCRender& render = fixture.render;
        render.SetResolution(1024, 768, true, true);
        EXPECT_EQ(render.GetBackBufferWidth(), c.width);
        EXPECT_EQ(render.GetBackBufferHeight(), c.height);
        EXPECT_NEAR(render.GetLetterboxMatrix().m[0][0], c.m00, 1e-6f) << c.width;
        EXPECT_NEAR(render.GetLetterboxMatrix().m[1][1], c.m11, 1e-6f) << c.width;
        // Windowed, the picture fills the window whatever its size.
        render.SetResolution(1024, 768, false, true);
        // Back in a window, the back buffer takes the requested width instead of the size the
        // window started with.
        EXPECT_EQ(render.GetBackBufferWidth(), 1024);
        EXPECT_NEAR(render.GetLetterboxMatrix().m[0][0], 1.0f, 1e-6f);
    }
}

}  // namespace
