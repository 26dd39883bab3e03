// Cards drawn from the generated sheets through the real renderer, read
// back and saved as "test-images/CardDrawing.*.png".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_sheet.h"
#include "gameplay/support/sheet_images.h"
#include "graphics/support/draw_fixture.h"

namespace {

constexpr uint32_t kFelt = 0xFF1E5A34u;
constexpr float kScale = 1.5f;

class CardDrawing : public test::DrawFixture {
protected:
    void SetUp() override {
        test::DrawFixture::SetUp();
        render().SetClearColor(kFelt);
        render().Clear();
        const std::vector<test::FaceEntry> sets = test::ListedFaceSets();
        ASSERT_GE(sets.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            ZCTexture* texture = render().LoadTextureFromFile(test::StagedResourcePath(sets[i].file).c_str());
            ASSERT_NE(texture, render().GetDefaultTexture()) << sets[i].file;
            sheets[i].SetTexture(texture);
        }
    }

    // A card of the sheet at (x, y), 1.5 times its cell size.
    gcCard* Card(int sheet, int value, float x, float y, bool free = true) {
        cards.push_back(std::make_unique<gcCard>(&sheets[sheet], nullptr));
        gcCard* card = cards.back().get();
        gCardInfo info;
        info.Clear();
        info.id = static_cast<int>(cards.size());
        info.position.Set(x, y);
        info.free = free;
        card->SetInfo(info);
        card->SetValue(value);
        card->GetTransform().SetScale(kScale, kScale, 1.0f);
        return card;
    }

    void DrawAll() {
        std::vector<gcCard*> order;
        for (auto& card : cards) order.push_back(card.get());
        gcCard::SortForDrawing(order);
        for (gcCard* card : order) card->Draw();
    }

    static bool IsFelt(uint32_t argb) { return (argb & 0xFFFFFFu) == (kFelt & 0xFFFFFFu); }
    static bool IsWhite(uint32_t argb) {
        return ((argb >> 16) & 0xFF) > 235 && ((argb >> 8) & 0xFF) > 235 && (argb & 0xFF) > 225;
    }
    // Width of the drawn run through (x, y) on that row.
    static int RunWidth(const test::TestImage& image, int x, int y) {
        int left = x, right = x;
        while (left > 0 && !IsFelt(image.At(left - 1, y))) --left;
        while (right < image.width - 1 && !IsFelt(image.At(right + 1, y))) ++right;
        return right - left + 1;
    }

    gcCardSheet sheets[2];
    std::vector<std::unique_ptr<gcCard>> cards;
};

TEST_F(CardDrawing, FacesBacksMarksAndTurnsReadFromTheGeneratedSheets) {
    // Row 1: classic faces, spades to diamonds, ace to two.
    const int classic[] = {12, 11 + 26, 10 + 13, 8 + 39, 5, 0 + 26, 9 + 13};
    for (int i = 0; i < 7; ++i) Card(0, classic[i], 80.0f + i * 135.0f, 100.0f);
    // Row 2: a back, a special face and back, a selected card, a joker, a bonus card.
    gcCard* back = Card(0, 3, 80, 290, false);
    gcCard* special = Card(0, 12 + 26, 215, 290);
    gcCard* specialBack = Card(0, 4, 350, 290, false);
    gcCard* selected = Card(0, 7 + 39, 485, 290);
    gcCard* joker = Card(0, 0, 620, 290);
    gcCard* bonus = Card(0, 1 + 13, 755, 290);
    sheets[0].SetBackIndex(3);
    back->RefreshBack();
    specialBack->RefreshBack();
    gCardInfo info = special->GetInfo();
    info.isSpecial = true;
    special->SetInfo(info);
    info = specialBack->GetInfo();
    info.isSpecial = true;
    specialBack->SetInfo(info);
    selected->SetSelected(true);
    joker->MakeJoker();
    bonus->MarkBonus();
    // Row 3: the large-index set, a card mid-flip, a covered card turned over
    // (its face shows), and a back from the other end of the backs.
    for (int i = 0; i < 4; ++i) Card(1, 12 + 13 * i - i, 80.0f + i * 135.0f, 480.0f);
    gcCard* flipping = Card(0, 11 + 39, 620, 480);
    flipping->GetTransform().rotation.y = 1.1f;
    gcCard* turned = Card(0, 9, 755, 480, false);
    turned->GetTransform().rotation.y = 3.14159265f;
    gcCard* lastBack = Card(1, 0, 890, 480, false);
    sheets[1].SetBackIndex(12);
    lastBack->RefreshBack();
    // A flying card is drawn over the cards at rest.
    gcCard* flying = Card(0, 12 + 13, 890, 330);
    flying->GetTransform().rotation.z = 0.3f;
    DrawAll();
    const test::TestImage image = Finish();

    // Faces are white in the middle of a pip-free spot; the back is not.
    EXPECT_TRUE(IsWhite(image.At(80 - 50, 100)));
    EXPECT_FALSE(IsWhite(image.At(80 + 20, 290 + 30)));
    EXPECT_FALSE(IsFelt(image.At(80 + 20, 290 + 30)));
    // The special face is tinted, not white.
    EXPECT_FALSE(IsWhite(image.At(215 - 45, 290)));
    EXPECT_FALSE(IsFelt(image.At(215 - 45, 290)));
    // The highlight glows just outside the selected card only.
    // (cards are 90 pixels wide here, the glow lies in the 4.5-pixel margin).
    EXPECT_FALSE(IsFelt(image.At(485 + 56, 290)));
    EXPECT_TRUE(IsFelt(image.At(755 + 56, 290)));
    // A card mid-flip is narrower than one at rest; the turned covered card
    // shows its white face at full width.
    EXPECT_LT(RunWidth(image, 620, 480), RunWidth(image, 485, 480) * 2 / 3);
    EXPECT_TRUE(IsWhite(image.At(755 - 50, 480 + 40)));
    EXPECT_GT(RunWidth(image, 755, 480 + 40), 100);
    // Red hearts in the classic set.
    int red = 0;
    for (int y = 20; y < 180; ++y) {
        for (int x = 215 - 60; x < 215 + 60; ++x) {
            const uint32_t p = image.At(x, y);
            red += ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
        }
    }
    EXPECT_GT(red, 200);
}

}  // namespace
