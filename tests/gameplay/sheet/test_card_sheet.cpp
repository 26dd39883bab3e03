// The card sheet's cells and the layers it cuts.
#include <gtest/gtest.h>

#include "engine/graphics/mesh_quad.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/cards/deck.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/deck_fixture.h"
#include "graphics/support/draw_fixture.h"

namespace {

// Checks how a card sheet cuts its 13 by 6 grid of cells out of a texture and points the quads of
// card layers at them. The first tests drive a sheet directly with a loose quad and transform,
// while the last one goes through a deck, where events sent over a hub make the layers of an
// existing card pick up the sheet's new state. Both ways end in the same check, which turns a cell
// number back into texture coordinates and compares two corners of the quad.
class CardSheet : public test::DrawFixture {};

// Cells count row by row, so the remainder by 13 is the column and the quotient is the row. Cell
// 70 is column 5 of row 5, which gives u0 = 5/13 and v0 = 5/6. Vertices 0 and 2 are opposite
// corners, so the two together fix the whole rectangle.
void ExpectCell(const ZCMeshQuad& quad, int cell) {
    const float u0 = static_cast<float>(cell % 13) / 13.0f, v0 = static_cast<float>(cell / 13) / 6.0f;
    EXPECT_NEAR(quad.batch.vertices[0].u, u0, 1e-6) << "cell " << cell;
    EXPECT_NEAR(quad.batch.vertices[0].v, v0, 1e-6) << "cell " << cell;
    EXPECT_NEAR(quad.batch.vertices[2].u, u0 + 1.0f / 13.0f, 1e-6) << "cell " << cell;
    EXPECT_NEAR(quad.batch.vertices[2].v, v0 + 1.0f / 6.0f, 1e-6) << "cell " << cell;
}

TEST_F(CardSheet, CellSizeIsThePixelSizeDividedWhole) {
    gcCardSheet sheet;
    EXPECT_EQ(sheet.GetColumns(), 13);
    EXPECT_FLOAT_EQ(sheet.GetCellSize().x, 0.0f);
    ZCTexture* big = SolidTexture(1300, 768, 0xFFFFFFFF);
    sheet.SetTexture(big);
    EXPECT_FLOAT_EQ(sheet.GetCellSize().x, 100.0f);
    EXPECT_FLOAT_EQ(sheet.GetCellSize().y, 128.0f);
    ZCTexture* odd = SolidTexture(1051, 677, 0xFFFFFFFF);
    sheet.SetTexture(odd);
    EXPECT_FLOAT_EQ(sheet.GetCellSize().x, 80.0f);  // 1051 / 13 = 80.8
    // 677 / 6 = 112.8, and the fraction is dropped here as well.
    EXPECT_FLOAT_EQ(sheet.GetCellSize().y, 112.0f);
    sheet.SetTexture(odd);  // the same texture: nothing to do
    EXPECT_EQ(sheet.GetTexture(), odd);
    EXPECT_FLOAT_EQ(sheet.GetCellSize().x, 80.0f);
    sheet.SetTexture(nullptr);  // no texture leaves the cells as they were
    EXPECT_EQ(sheet.GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(sheet.GetCellSize().x, 80.0f);
    // A new sheet is needed here, because the first one keeps 80 by 112 and could not show that a
    // null texture leaves the size at zero.
    gcCardSheet fresh;
    fresh.SetTexture(nullptr);
    EXPECT_FLOAT_EQ(fresh.GetCellSize().y, 0.0f);
}

TEST_F(CardSheet, LayersShowTheirCellsCentredOnTheSharedTransform) {
    gcCardSheet sheet;
    sheet.SetTexture(SolidTexture(1040, 672, 0xFFFFFFFF));
    ZS_TRANSFORM transform;
    ZCMeshQuad quad;
    sheet.SetValue(quad, 0, &transform);
    ExpectCell(quad, 0);
    EXPECT_EQ(quad.transform, &transform);
    EXPECT_FALSE(quad.OwnsTransform());
    EXPECT_FLOAT_EQ(quad.GetSize().x, 80.0f);
    EXPECT_FLOAT_EQ(quad.GetSize().y, 112.0f);
    // The pivot is half the cell, 80 / 2 and 112 / 2, which is what centres the layer on its
    // position.
    EXPECT_FLOAT_EQ(transform.pivot.x, 40.0f);
    EXPECT_FLOAT_EQ(transform.pivot.y, 56.0f);
    // The same quad is used again from here on, so each setter has to replace the cell that the
    // one before it left.
    sheet.SetValue(quad, 51, &transform);
    ExpectCell(quad, 51);
    sheet.SetJoker(quad, &transform);
    ExpectCell(quad, 70);
    const struct {
        void (gcCardSheet::*set)(ZCMeshQuad&, ZS_TRANSFORM*) const;
        int cell;
    } setters[] = {{&gcCardSheet::SetFaceBackground, 65}, {&gcCardSheet::SetSpecialFace, 66},
                   {&gcCardSheet::SetSpecialBackMark, 67}, {&gcCardSheet::SetHighlight, 68},
                   {&gcCardSheet::SetBonusMark, 71},      {&gcCardSheet::SetBack, 52}};
    for (const auto& s : setters) {
        (sheet.*s.set)(quad, &transform);
        ExpectCell(quad, s.cell);
    }
}

TEST_F(CardSheet, BackIndicesPickTheBackCells) {
    gcCardSheet sheet;
    sheet.SetTexture(SolidTexture(1040, 672, 0xFFFFFFFF));
    ZS_TRANSFORM transform;
    ZCMeshQuad quad;
    // Indices 0 to 12 map to cell 52 + index. 13 and -1 lie just past either end and fall back to
    // cell 52. 13 comes right after 5, so a setter that merely kept the old index would show cell
    // 57 and fail.
    const struct {
        int index;
        int cell;
    } cases[] = {{0, 52}, {12, 64}, {5, 57}, {13, 52}, {-1, 52}};
    for (const auto& c : cases) {
        sheet.SetBackIndex(c.index);
        EXPECT_EQ(sheet.GetBackCell(), c.cell) << c.index;
        sheet.SetBack(quad, &transform);
        ExpectCell(quad, c.cell);
    }
}

}  // namespace

namespace {

TEST_F(CardSheet, OptionEventsRefreshTheDecksCards) {
    // Declared first and so destroyed last: the hub outlives both the sheet and the deck.
    test::HubScope scope;
    gcCardSheet sheet;
    gcDeck deck(&sheet, gcDeck::MODE_PAIRS);
    gcCard* card = deck.CreateCard();
    // Before the sheet has a texture, the layers already sit on the card.
    EXPECT_EQ(card->GetLayer(gcCard::LAYER_FACE).transform, &card->GetTransform());
    EXPECT_EQ(card->GetLayer(gcCard::LAYER_VALUE).texture, nullptr);
    ZCTexture* texture = SolidTexture(1040, 672, 0xFFFFFFFF);
    sheet.SetTexture(texture);
    // The card was made before the sheet had a texture, and the test calls nothing on the card
    // itself, so the event has to bring the texture to every layer.
    scope.hub.Send(GAME_EVENT_CARD_FACES_CHANGED, false);
    for (int layer = 0; layer < gcCard::LAYER_COUNT; ++layer) {
        EXPECT_EQ(card->GetLayer(layer).texture, texture) << layer;
        EXPECT_EQ(card->GetLayer(layer).transform, &card->GetTransform()) << layer;
        EXPECT_FLOAT_EQ(card->GetLayer(layer).GetSize().x, 80.0f) << layer;
    }
    ExpectCell(card->GetLayer(gcCard::LAYER_VALUE), card->GetValue());
    ExpectCell(card->GetLayer(gcCard::LAYER_HIGHLIGHT), 68);
    // Back 7 is cell 52 + 7 = 59.
    sheet.SetBackIndex(7);
    scope.hub.Send(GAME_EVENT_CARD_BACK_CHANGED, false);
    ExpectCell(card->GetLayer(gcCard::LAYER_BACK), 59);
    // No event is sent from here on: making and clearing a joker must change the value layer at
    // once.
    card->MakeJoker();
    ExpectCell(card->GetLayer(gcCard::LAYER_VALUE), 70);
    card->MarkRemoved();  // a removed joker still shows the joker cell
    ExpectCell(card->GetLayer(gcCard::LAYER_VALUE), 70);
    card->ClearJoker();
    ExpectCell(card->GetLayer(gcCard::LAYER_VALUE), card->GetValue());
}

}  // namespace
