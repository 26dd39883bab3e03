/*
 * Checks mesh quads from their vertex data up to the pixels they leave. Tests that draw build
 * quads over small textures, set hot spot, region, colour or transform, draw them, and then take
 * the picture with Finish and look into it with FindDrawn or Rgb. The others stay with numbers:
 * hot spot names, texture coordinates, vertex colours, state bits and the cursor test. Corners run
 * clockwise from the upper left throughout, which is the key to reading the coordinate checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/hot_spot.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/platform/app/input.h"
#include "engine/platform/render/render.h"
#include "graphics/support/draw_fixture.h"

namespace {

using test::ExpectBox;
using test::FindDrawn;
using test::PixelBox;
using test::Rgb;

class MeshDraw : public test::DrawFixture {};

// Vertex 0 is the upper left corner, 1 the upper right, 2 the lower right and 3 the lower left.
// The vertex number is added to the message because a failure is reported at these lines, not at
// the caller's.
void ExpectTexCoords(const ZCMeshQuad& quad, int vertex, float u, float v) {
    EXPECT_FLOAT_EQ(quad.batch.vertices[vertex].u, u) << "vertex " << vertex;
    EXPECT_FLOAT_EQ(quad.batch.vertices[vertex].v, v) << "vertex " << vertex;
}

TEST(HotSpot, NamesAreExactAndEverythingElseIsTheMiddle) {
    const struct {
        const char* name;
        int expected;
    } cases[] = {{"HS_UL", HS_UL}, {"HS_MU", HS_MU}, {"HS_UR", HS_UR}, {"HS_ML", HS_ML}, {"HS_MID", HS_MID},
                 {"HS_MR", HS_MR}, {"HS_DL", HS_DL}, {"HS_MD", HS_MD}, {"HS_DR", HS_DR}, {"hs_dr", HS_MID},
                 {"", HS_MID},     {"HS_DR ", HS_MID}, {"HS_XX", HS_MID}};
    // The comparison is exact: lower case or a trailing blank already makes a name unknown, and
    // unknown names give HS_MID instead of an error.
    for (const auto& c : cases) EXPECT_EQ(ParseHotSpot(c.name), c.expected) << '"' << c.name << '"';
}

TEST_F(MeshDraw, HotSpotsPlaceThePivotAndTheQuad) {
    ZCMeshQuad quad(SolidTexture(100, 40, 0xFFFFFFFF), nullptr);
    ASSERT_NE(quad.transform, nullptr);
    EXPECT_TRUE(quad.OwnsTransform());
    EXPECT_EQ(quad.SetHotSpot(HS_MID, 0, 0), quad.transform);
    // The middle of a 100 by 40 quad is (50, 20).
    EXPECT_FLOAT_EQ(quad.transform->pivot.x, 50.0f);
    EXPECT_FLOAT_EQ(quad.transform->pivot.y, 20.0f);
    // Planted so that the next call shows it writes x and y of the pivot and leaves z alone.
    quad.transform->pivot.z = 7.0f;
    // The offsets are added to the corner: (100, 40) plus (2, 3) gives (102, 43).
    quad.SetHotSpot(HS_DR, 2, 3);
    EXPECT_FLOAT_EQ(quad.transform->pivot.x, 102.0f);
    EXPECT_FLOAT_EQ(quad.transform->pivot.y, 43.0f);
    EXPECT_FLOAT_EQ(quad.transform->pivot.z, 7.0f);
    quad.SetHotSpot(9, 0, 0);  // not a hot spot: nothing changes
    EXPECT_FLOAT_EQ(quad.transform->pivot.x, 102.0f);

    // Centred on (300, 200): 250..350 by 180..220.
    quad.SetHotSpot(HS_MID, 0, 0);
    quad.SetPosition(300, 200, 0);
    quad.DrawWorld();
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(DrawnVertices(), 4);
    ExpectBox(FindDrawn(Finish()), 250, 180, 350, 220);
}

TEST_F(MeshDraw, GridCellsAndRotatedRegions) {
    ZCMeshQuad quad(SolidTexture(64, 32, 0xFFFFFFFF), nullptr);
    // Frames count from 0, row by row: in 4 columns, frame 5 is column 5 % 4 = 1 and row 5 / 4 =
    // 1. A cell is 0.25 wide and 0.5 high, hence u 0.25 to 0.5 and v 0.5 to 1.
    quad.SetGridFrame(4, 2, 5, false);
    ExpectTexCoords(quad, 0, 0.25f, 0.5f);
    ExpectTexCoords(quad, 1, 0.5f, 0.5f);
    ExpectTexCoords(quad, 2, 0.5f, 1.0f);
    ExpectTexCoords(quad, 3, 0.25f, 1.0f);
    // With true as the last argument the quad takes the cell's size: 64 / 4 by 32 / 2.
    quad.SetGridFrame(4, 2, 0, true);
    EXPECT_FLOAT_EQ(quad.GetSize().x, 16.0f);
    EXPECT_FLOAT_EQ(quad.GetSize().y, 16.0f);
    // A grid of no columns or rows counts as one cell, not a division by zero.
    quad.SetGridFrame(0, 0, 0, true);
    ExpectTexCoords(quad, 0, 0.0f, 0.0f);
    ExpectTexCoords(quad, 2, 1.0f, 1.0f);
    // Still 16 and not 64: going back to a single cell does not restore the size of the whole
    // texture.
    EXPECT_FLOAT_EQ(quad.GetSize().x, 16.0f);

    // The grid is over the region, not the texture.
    ZS_TEXTURE_REGION cell = ZS_TEXTURE_REGION::Whole(quad.texture);
    cell.leftU = 0.5f;
    cell.rightU = 1.0f;
    cell.topV = 0.0f;
    cell.bottomV = 0.5f;
    ASSERT_EQ(quad.SetRegion(&cell, nullptr), 1);
    // Frame 3 of 2 by 2 is the lower right quarter of the region u 0.5 to 1, v 0 to 0.5, so it
    // starts at (0.75, 0.25).
    quad.SetGridFrame(2, 2, 3, false);
    ExpectTexCoords(quad, 0, 0.75f, 0.25f);
    ExpectTexCoords(quad, 2, 1.0f, 0.5f);

    // Rotated: the part (0, 0)-(1, 1) starts at (u0, v1) and ends at (u1, v0).
    cell.rotated = 1;
    // Setting a region also drops the grid cell chosen before; the corners below span the whole
    // region again.
    ASSERT_EQ(quad.SetRegion(&cell, nullptr), 1);
    EXPECT_TRUE(quad.IsRotated());
    ExpectTexCoords(quad, 0, 0.5f, 0.5f);
    ExpectTexCoords(quad, 1, 0.5f, 0.0f);
    ExpectTexCoords(quad, 2, 1.0f, 0.0f);
    ExpectTexCoords(quad, 3, 1.0f, 0.5f);
    EXPECT_EQ(quad.SetRegion(nullptr, nullptr), -1);
    // A region left at its defaults is refused just like a null one.
    ZS_TEXTURE_REGION none;
    EXPECT_EQ(quad.SetRegion(&none, nullptr), -1);
}

TEST_F(MeshDraw, ARotatedRegionIsShownTurned) {
    // Red left texel, green right; stored turned, the image runs top to bottom.
    ZCTexture* texture = TextureOf(2, 1, {0xFFFF0000, 0xFF00FF00});
    ZS_TEXTURE_REGION region = ZS_TEXTURE_REGION::Whole(texture);
    // The region's own size decides how large the quad gets, so two texels cover 200 by 200
    // pixels. The samples below lie 20 pixels from the edges, far from the middle where filtering
    // could mix red and green.
    region.width = 200;
    region.height = 200;
    ZCMeshQuad plain;
    ZCMeshQuad turned;
    ASSERT_EQ(plain.SetRegion(&region, nullptr), 1);
    region.rotated = 1;
    ASSERT_EQ(turned.SetRegion(&region, nullptr), 1);
    plain.SetHotSpot(HS_UL, 0, 0);
    turned.SetHotSpot(HS_UL, 0, 0);
    plain.SetPosition(0, 0, 0);
    turned.SetPosition(300, 0, 0);
    plain.DrawWorld();
    turned.DrawWorld();
    const test::TestImage image = Finish();
    EXPECT_EQ(Rgb(image, 20, 100), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 180, 100), 0x00FF00u);
    // The turned quad's upper corners both have the left u and its lower corners the right u, so
    // red is above green. Its x range is 300 to 500.
    EXPECT_EQ(Rgb(image, 400, 20), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 400, 180), 0x00FF00u);
}

TEST_F(MeshDraw, WithoutTextureTheQuadShowsItsVertexColours) {
    ZCMeshQuad textured(SolidTexture(8, 8, 0xFF0000FF), nullptr);
    ZCMeshQuad plain(SolidTexture(8, 8, 0xFF0000FF), nullptr);
    for (ZCMeshQuad* quad : {&textured, &plain}) {
        quad->SetSize(100, 100);
        quad->SetHotSpot(HS_UL, 0, 0);
        quad->SetColor(0xFFFF0000);
    }
    // Dropping the texture must also clear the TEXTURED bit; the twin quad keeps both for
    // comparison.
    EXPECT_EQ(plain.SetTexture(nullptr), 1);
    EXPECT_EQ(plain.state.word & ZS_RENDER_STATE::TEXTURED, 0u);
    EXPECT_NE(textured.state.word & ZS_RENDER_STATE::TEXTURED, 0u);
    textured.SetPosition(0, 0, 0);
    plain.SetPosition(200, 0, 0);
    textured.DrawWorld();
    plain.DrawWorld();
    const test::TestImage image = Finish();
    EXPECT_EQ(Rgb(image, 50, 50), 0x000000u);  // red times blue
    EXPECT_EQ(Rgb(image, 250, 50), 0xFF0000u);

    // On a mesh with nothing set up the same call reports -1.
    ZOR::ZC_MESH empty;
    EXPECT_EQ(empty.SetTexture(nullptr), -1);
}

TEST_F(MeshDraw, ANewQuadIsTransparentBlack) {
    ZCMeshQuad quad;
    EXPECT_EQ(quad.state.word, ZCMeshQuad::kStateSet);
    EXPECT_EQ(quad.transform, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quad.GetVertexColor(i), 0u);
    // One past the last vertex reads as 0.
    EXPECT_EQ(quad.GetVertexColor(4), 0u);
    quad.SetSize(300, 300);
    quad.DrawLocal();
    // The draw call does go out, so the empty picture comes from the zero alpha and not from a
    // skipped draw.
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_TRUE(FindDrawn(Finish()).empty);
}

TEST(Mesh, SetAlphaWritesEveryVertexTheMeshHas) {
    // Six vertices, not the four of a quad, so that a loop fixed to four would leave the last two
    // unchanged.
    ZS_VERTEX vertices[6] = {};
    for (ZS_VERTEX& v : vertices) v.color = 0x11223344u;
    ZOR::ZC_MESH mesh;
    mesh.batch.SetVertices(vertices, 6);
    const struct {
        float alpha;
        uint32_t byte;
    } cases[] = {{0.5f, 128}, {1.0f, 255}, {2.0f, 255}, {0.0f, 0}, {-1.0f, 0}, {0.1f, 26}, {NAN, 0}};
    // Alpha is clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.1 gives
    // 25.5 and so 26. NaN counts as 0. The lower 24 bits must survive each call.
    for (const auto& c : cases) {
        mesh.SetAlpha(c.alpha);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(mesh.GetVertexColor(i), (c.byte << 24) | 0x223344u) << "alpha " << c.alpha << " vertex " << i;
        }
    }
    mesh.SetColor(0xFF00FF00u);
    EXPECT_EQ(mesh.GetVertexColor(5), 0xFF00FF00u);
}

TEST(Mesh, StateBitsAndSize) {
    ZCMeshQuad quad;
    // SetMultiply is the switch for the ADDITIVE bit.
    quad.SetMultiply(true);
    EXPECT_NE(quad.state.word & ZS_RENDER_STATE::ADDITIVE, 0u);
    quad.SetMultiply(false);
    EXPECT_EQ(quad.state.word & ZS_RENDER_STATE::ADDITIVE, 0u);
    quad.SetSize(ZS_VECTOR2(30, 20));
    // The corners start at (0, 0) whatever the hot spot; the pivot lives in the transform and not
    // in the vertices.
    const ZS_VERTEX* v = quad.batch.vertices;
    EXPECT_EQ(v[0].x, 0.0f);
    EXPECT_EQ(v[0].y, 0.0f);
    EXPECT_EQ(v[1].x, 30.0f);
    EXPECT_EQ(v[1].y, 0.0f);
    EXPECT_EQ(v[2].x, 30.0f);
    EXPECT_EQ(v[2].y, 20.0f);
    EXPECT_EQ(v[3].x, 0.0f);
    EXPECT_EQ(v[3].y, 20.0f);
    EXPECT_EQ(quad.batch.indexCount, 6);
    // Two triangles that share the diagonal from vertex 0 to vertex 2.
    const uint16_t expected[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(quad.batch.indices[i], expected[i]);
}

TEST_F(MeshDraw, DrawAtDrawsThereAndPutsTheTransformBack) {
    ZCMeshQuad quad(SolidTexture(40, 20, 0xFFFFFFFF), nullptr);
    quad.SetHotSpot(HS_UL, 0, 0);
    // Odd values in each component show which ones come back. Position z and scale z do not: they
    // end as 0 and 1.
    quad.transform->SetPosition(5, 6, 9);
    quad.transform->SetRotation(0.1f, 0.2f, 0.3f);
    quad.transform->SetScale(3, 4, 5);
    quad.DrawAt(500, 400, 0.0f, 2.0f);  // sy 0: both scales 2
    EXPECT_FLOAT_EQ(quad.transform->position.x, 5.0f);
    EXPECT_FLOAT_EQ(quad.transform->position.y, 6.0f);
    EXPECT_FLOAT_EQ(quad.transform->position.z, 0.0f);
    EXPECT_FLOAT_EQ(quad.transform->rotation.z, 0.3f);
    EXPECT_FLOAT_EQ(quad.transform->scale.x, 3.0f);
    EXPECT_FLOAT_EQ(quad.transform->scale.y, 4.0f);
    EXPECT_FLOAT_EQ(quad.transform->scale.z, 1.0f);
    // 40 by 20 at scale 2 is 80 by 40 from (500, 400). The quad's own rotation of 0.3 plays no
    // part in this draw, or the box would be larger.
    ExpectBox(FindDrawn(Finish()), 500, 400, 580, 440);
}

TEST_F(MeshDraw, DrawLocalIgnoresTheParentAndDrawWorldFollowsIt) {
    ZS_TRANSFORM parent;
    parent.SetPosition(100, 0, 0);
    ZS_TRANSFORM own;
    own.parent = &parent;
    own.SetPosition(0, 100, 0);
    // Both quads borrow the same transform, so only the draw method can make them land apart:
    // locally at (0, 100), in the world at (100, 100).
    ZCMeshQuad local(SolidTexture(10, 10, 0xFFFF0000), &own);
    ZCMeshQuad world(SolidTexture(10, 10, 0xFF00FF00), &own);
    EXPECT_FALSE(local.OwnsTransform());
    local.DrawLocal();
    world.DrawWorld();
    const test::TestImage image = Finish();
    EXPECT_EQ(Rgb(image, 5, 105), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 105, 105), 0x00FF00u);
}

TEST(Mesh, ContainsCursorUsesTheCentredRectangleWithEdges) {
    ZS_POINT pointer;
    // The cursor is read through a global pointer. It has to be put back before the local point
    // goes out of scope, or later tests would follow a dangling pointer.
    ZS_POINT* saved = gMousePosition;
    gMousePosition = &pointer;
    ZS_TRANSFORM parent;
    parent.SetPosition(100, 100, 0);
    ZS_TRANSFORM own;
    own.parent = &parent;
    own.SetPosition(10, 0, 0);
    // If the pivot counted, the centre would move to (70, 60) and the first case would already
    // fail.
    own.pivot = ZS_VECTOR3(40, 40, 0);  // not considered
    ZCMeshQuad quad;
    quad.transform = &own;
    quad.SetSize(40, 20);
    // Centre (110, 100): x 90..130, y 90..110.
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{110, 100, true}, {90, 90, true}, {130, 110, true}, {89, 100, false},
                 {131, 100, false}, {110, 89, false}, {110, 111, false}};
    for (const auto& c : cases) {
        pointer = ZS_POINT(c.x, c.y);
        EXPECT_EQ(quad.ContainsCursor(), c.inside) << c.x << "," << c.y;
    }
    quad.transform = nullptr;
    gMousePosition = saved;
}

}  // namespace
