// Which side of a card is shown, and the shake hint.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/point.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "game/gameplay/cards/card.h"

namespace {

// Checks which side of a card is up, what that does to touching and clicking, and how the shake
// hint moves a card and brings it back. The side follows from two things together: whether the
// card is free, and whether its x or y rotation has turned it over. Freeing a card therefore also
// clears those two angles, or it would show its back. The shake tests advance by calling Update
// with a fixed frame step.
constexpr float kPi = 3.14159265358979f;

TEST(CardSides, FreeAndCoveredCardsUnderTurns) {
    // A free card shows its face until it is turned over, and a covered card the reverse. Turns
    // about x and y do not cancel out: the covered card at pi on both axes counts as turned and
    // shows its face. A full turn counts as none, and 0.4 pi is still short of edge-on.
    const struct {
        bool free;
        float rx;
        float ry;
        bool face;
    } cases[] = {
        {true, 0, 0, true},       {false, 0, 0, false},       {true, 0, kPi, false},
        {false, 0, kPi, true},    {true, 0, 2 * kPi, true},   {false, 0, 2 * kPi, false},
        {true, kPi, 0, false},    {false, kPi, 0, true},      {true, 0, 3 * kPi, false},
        {false, kPi, kPi, true},  {true, 0, -kPi, false},     {true, 0, 0.4f * kPi, true},
    };
    for (const auto& c : cases) {
        gcCard card(nullptr, nullptr);
        card.SetFree(c.free);
        card.GetTransform().rotation.x = c.rx;
        card.GetTransform().rotation.y = c.ry;
        EXPECT_EQ(card.IsFaceShown(), c.face) << "free " << c.free << " x " << c.rx << " y " << c.ry;
        // Drawing does not change the side: a face seen from behind is drawn
        // turned further round without storing the turn.
        card.Draw();
        EXPECT_EQ(card.IsFaceShown(), c.face) << "after drawing";
        EXPECT_FLOAT_EQ(card.GetTransform().rotation.y, c.ry);
    }
}

TEST(CardSides, AShownBackClearsTheTouchedFlag) {
    ZS_POINT pointer(0, 0);
    // The global points at a local variable, so it must be set back to null before the test
    // returns.
    gMousePosition = &pointer;
    gcCard card(nullptr, nullptr);
    card.SetFree(true);
    ASSERT_TRUE(card.HitTest());
    EXPECT_TRUE(card.IsTouched());
    // Turned half over while free (no cover change): the back is shown.
    card.GetTransform().rotation.y = kPi;
    // The failed hit test is what drops the touched flag, and without that flag OnClick refuses
    // the click.
    EXPECT_FALSE(card.HitTest());
    EXPECT_FALSE(card.IsTouched());
    EXPECT_FALSE(card.OnClick(nullptr));
    gMousePosition = nullptr;
}

TEST(CardSides, FreeingACardZeroesItsFlipAngles) {
    gcCard card(nullptr, nullptr);
    card.AddCoverId(3);
    card.GetTransform().rotation = ZS_VECTOR3(1, 2, 0.5f);
    card.SetFree(false);
    EXPECT_FLOAT_EQ(card.GetTransform().rotation.y, 2.0f);
    // Removing the last cover frees the card and zeroes x and y. The z angle lies in the plane of
    // the table and is kept.
    card.RemoveCoverId(3);
    EXPECT_TRUE(card.IsFree());
    EXPECT_EQ(card.GetTransform().rotation.x, 0.0f);
    EXPECT_EQ(card.GetTransform().rotation.y, 0.0f);
    EXPECT_FLOAT_EQ(card.GetTransform().rotation.z, 0.5f);
    card.RemoveCoverId(42);  // not there: nothing happens
    card.GetTransform().rotation.x = 1.0f;
    // The card is already free here, so the angles are cleared even when the free state does not
    // change.
    card.RefreshFree();
    EXPECT_EQ(card.GetTransform().rotation.x, 0.0f);
}

// The shake settings and the frame step are shared by all cards, so the fixture saves the settings
// and puts them back. Tests may then change the speed freely.
class CardShake : public ::testing::Test {
protected:
    void SetUp() override {
        saved = gcCard::Shaking();
        gFrameDelta = 0.01f;
    }
    void TearDown() override {
        gcCard::Shaking() = saved;
        gFrameDelta = 0.0f;
    }
    gcCard::ShakeSettings saved;
};

TEST_F(CardShake, SwingsAboutTheRestingPlaceAndASecondShakeRestartsIt) {
    gcCard card(nullptr, nullptr);
    card.SetHomePosition(ZS_VECTOR2(200, 100));
    card.Shake();
    EXPECT_EQ(card.GetBotCount(), 2u);
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        card.Update();
        // The result is gathered over several frames, since a swing may pass through the resting
        // place on any single one.
        moved = moved || card.GetTransform().position.x != 200.0f;
    }
    EXPECT_TRUE(moved);
    // The first shake jumps to its end before the second starts from there.
    card.Shake();
    EXPECT_FLOAT_EQ(card.GetTransform().position.x, 200.0f);
    EXPECT_FLOAT_EQ(card.GetTransform().position.y, 100.0f);
    // The limit of 400 updates makes a shake that never ends fail the next check instead of
    // hanging the test.
    for (int i = 0; i < 400 && card.GetBotCount() > 0; ++i) card.Update();
    EXPECT_EQ(card.GetBotCount(), 0u);
    EXPECT_FLOAT_EQ(card.GetTransform().position.x, 200.0f);
}

TEST_F(CardShake, NoSpeedNoShake) {
    gcCard::Shaking().speed = 0.0f;
    gcCard card(nullptr, nullptr);
    card.Shake();
    EXPECT_EQ(card.GetBotCount(), 0u);
    // A negative speed is treated like zero: no bot is added.
    gcCard::Shaking().speed = -5.0f;
    card.Shake();
    EXPECT_EQ(card.GetBotCount(), 0u);
}

TEST_F(CardShake, ATurnedCardShakesAlongItsOwnAxis) {
    gcCard card(nullptr, nullptr);
    // A quarter turn maps the card's own x axis onto the screen's y axis, so the swing shows up in
    // y.
    card.SetAngle(kPi / 2.0f);
    card.Shake();  // mostly along y now; bots deleted with the card
    bool movedY = false;
    for (int i = 0; i < 5; ++i) {
        card.Update();
        movedY = movedY || std::fabs(card.GetTransform().position.y) > 0.01f;
    }
    EXPECT_TRUE(movedY);
}

}  // namespace
