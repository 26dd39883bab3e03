// Flight descriptions and card flights, on a set frame time.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/app/frame_clock.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/flight/fly_property.h"

namespace {

// Tests how a flight description is read and turned into a target, and how a card runs the flights
// queued on it. Most tests build a gFlyProperty from a line of XML, hand it to FlyTo with optional
// start and landing callbacks, and call Update by hand. Time advances only through the global
// frame delta, which the fixture fixes, so the number of updates decides exactly when a flight
// starts or lands. The last test covers the corner function alone and needs no clock.
constexpr float kPi = 3.14159265358979f;

class CardFlights : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary floating point, so sums such as 4 x 0.125 = 0.5 hit
    // delays and end times without rounding.
    void SetUp() override { gFrameDelta = 0.125f; }
    // The frame delta is global, so it is put back for tests outside this fixture.
    void TearDown() override { gFrameDelta = 0.0f; }

    // Gives a forward flight along x, with y and z at 0. The document dies on return, so the
    // flight may keep only values read from it.
    static gFlyProperty Flight(const char* xml, float fromX, float toX) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml));
        gFlyProperty flight;
        flight.Read(document.document_element());
        ZS_TRANSFORM from, to;
        from.SetPosition(fromX, 0, 0);
        to.SetPosition(toX, 0, 0);
        flight.SetForward(from, to);
        return flight;
    }

    // Callbacks that write "start N" / "land N" into the log.
    struct Log {
        std::vector<std::string> entries;
    };
    // A callback receives just the log pointer and the card, so the flight's number is baked in as
    // a template argument.
    template <int N>
    static void OnStart(void* log, gcCard*) {
        static_cast<Log*>(log)->entries.push_back("start " + std::to_string(N));
    }
    template <int N>
    static void OnLand(void* log, gcCard*) {
        static_cast<Log*>(log)->entries.push_back("land " + std::to_string(N));
    }
};

TEST_F(CardFlights, ReadsTheDescriptionAndKeepsValuesOfShortTexts) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<f time='0.75' turnover='1 2 3' delayminmax='0.1 0.4'/>"));
    gFlyProperty flight;
    flight.Read(document.document_element());
    EXPECT_FLOAT_EQ(flight.GetTime(), 0.75f);
    EXPECT_FLOAT_EQ(flight.GetTurnover().z, 3.0f);
    EXPECT_FLOAT_EQ(flight.GetDelayRange().x, 0.1f);
    EXPECT_FLOAT_EQ(flight.GetDelayRange().y, 0.4f);
    // Both lists are one number short. The turnover keeps its old x of 1 instead of taking 5, and
    // the delay keeps its upper end of 0.4, while the complete time value does change to 2.
    ASSERT_TRUE(document.load_string("<f time='2' turnover='5 5' delayminmax='9'/>"));
    flight.Read(document.document_element());
    EXPECT_FLOAT_EQ(flight.GetTime(), 2.0f);
    EXPECT_FLOAT_EQ(flight.GetTurnover().x, 1.0f);
    EXPECT_FLOAT_EQ(flight.GetDelayRange().y, 0.4f);
    flight.SetDelayRange(1, 3);
    // Repeated because each delay is drawn at random. Both ends of the range are allowed.
    for (int i = 0; i < 50; ++i) {
        const float delay = flight.RandomDelay();
        EXPECT_GE(delay, 1.0f);
        EXPECT_LE(delay, 3.0f);
    }
}

// One unit of turnover is half a turn, or pi. Forward, 2 around y adds 2 pi to an end angle of 0.
// Backward, the same amount comes off the end angle, 0.5 - 2 pi.
TEST_F(CardFlights, TurnoverAddsHalfTurnsForwardAndTakesThemOffBackward) {
    gFlyProperty flight = Flight("<f time='1' turnover='0 2 0'/>", 0, 100);
    EXPECT_NEAR(flight.GetTarget().rotation.y, 2.0f * kPi, 1e-5);
    EXPECT_FLOAT_EQ(flight.GetTarget().position.x, 100.0f);
    ZS_TRANSFORM a, b;
    b.rotation.y = 0.5f;
    flight.SetBackward(a, b);
    EXPECT_NEAR(flight.GetTarget().rotation.y, 0.5f - 2.0f * kPi, 1e-5);
    // The turnover passed in replaces the flight's own: x gets pi and z half of that, while y
    // stays at the 0.5 of b, without the 2 pi from the description.
    flight.SetForwardBy(a, b, ZS_VECTOR3(1, 0, 0.5f));
    EXPECT_NEAR(flight.GetTarget().rotation.x, kPi, 1e-5);
    EXPECT_NEAR(flight.GetTarget().rotation.z, kPi / 2.0f, 1e-5);
    EXPECT_NEAR(flight.GetTarget().rotation.y, 0.5f, 1e-6);

    gcCard card(nullptr, nullptr);
    card.SetFree(true);
    card.FlyTo(Flight("<f time='0.5' turnover='0 2 0'/>", 0, 100), {}, {});
    // The limit of 20 updates, 2.5 s, only keeps a flight that never lands from hanging the test.
    for (int i = 0; i < 20 && card.GetFlightCount() > 0; ++i) card.Update();
    EXPECT_NEAR(card.GetTransform().rotation.y, 2.0f * kPi, 1e-5);
    EXPECT_TRUE(card.IsFaceShown());  // a full turn ends as it started
}

TEST_F(CardFlights, DelaysWaitExactlyAndNoDelayStartsAtOnce) {
    gcCard now(nullptr, nullptr);
    // With a delay of exactly 0 the flight starts inside FlyTo, before any Update.
    now.FlyTo(Flight("<f time='1' delayminmax='0 0'/>", 0, 100), {}, {});
    EXPECT_TRUE(now.IsFlying());

    gcCard later(nullptr, nullptr);
    // Equal ends of the range make the random delay exactly 0.5 s, which is four updates. After
    // three the card still waits.
    later.FlyTo(Flight("<f time='1' delayminmax='0.5 0.5'/>", 40, 100), {}, {});
    EXPECT_FALSE(later.IsFlying());
    EXPECT_FLOAT_EQ(later.GetTransform().position.x, 40.0f);  // waits at the start
    later.Update();
    later.Update();
    later.Update();
    EXPECT_FALSE(later.IsFlying());  // 0.375 s
    later.Update();
    EXPECT_TRUE(later.IsFlying());  // 0.5 s
}

TEST_F(CardFlights, FlyingLastsExactlyAsLongAsTheTween) {
    gcCard card(nullptr, nullptr);
    card.FlyTo(Flight("<f time='1'/>", 0, 80), {}, {});
    int ticks = 0;
    float last = 0.0f;
    // The cap of 100 turns a flight that never ends into a failed tick count instead of an endless
    // loop.
    while (card.IsFlying() && ticks < 100) {
        card.Update();
        ++ticks;
        if (card.IsFlying()) {
            // Strictly greater: a card that stands still for one frame in mid-flight fails too.
            EXPECT_GT(card.GetTransform().position.x, last);
            last = card.GetTransform().position.x;
        }
    }
    // Eight steps of 0.125 s reach 1 s; the ninth passes the end and lands.
    EXPECT_EQ(ticks, 9);
    EXPECT_FLOAT_EQ(card.GetTransform().position.x, 80.0f);
    EXPECT_EQ(card.GetFlightCount(), 0u);
}

TEST_F(CardFlights, TwoFlightsRunInTurnAndReportOnceInOrder) {
    gcCard card(nullptr, nullptr);
    Log log;
    card.FlyTo(Flight("<f time='0.25'/>", 0, 50), {&log, &OnStart<1>}, {&log, &OnLand<1>});
    card.FlyTo(Flight("<f time='0.25'/>", 60, 90), {&log, &OnStart<2>}, {&log, &OnLand<2>});
    // The first flight starts at once, while the second is queued and has not reported anything
    // yet.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"start 1"}));
    // 20 updates make 2.5 s, far more than the two flights of 0.25 s need, so a callback that
    // fires twice would show up in the log.
    for (int i = 0; i < 20; ++i) {
        card.Update();
        // While the first flies the second waits; it starts from its own start.
        if (log.entries.size() == 1) {
            EXPECT_LE(card.GetTransform().position.x, 50.0f);
        }
        // Three entries are "start 1", "land 1" and "start 2", so the second flight is in the air.
        // It begins at its own 60 and not at the 50 where the first one ended.
        if (log.entries.size() == 3) {
            EXPECT_GE(card.GetTransform().position.x, 60.0f);
        }
    }
    EXPECT_EQ(log.entries, (std::vector<std::string>{"start 1", "land 1", "start 2", "land 2"}));
    EXPECT_FLOAT_EQ(card.GetTransform().position.x, 90.0f);
    EXPECT_FALSE(card.IsFlying());
}

TEST_F(CardFlights, StopFlightEndsEverythingEvenFromALandingCallback) {
    gcCard card(nullptr, nullptr);
    Log log;
    card.FlyTo(Flight("<f time='1'/>", 0, 50), {&log, &OnStart<1>}, {&log, &OnLand<1>});
    card.Update();
    ASSERT_TRUE(card.IsFlying());
    card.StopFlight();
    EXPECT_FALSE(card.IsFlying());
    EXPECT_EQ(card.GetFlightCount(), 0u);
    // 1.5 s of updates go past the 1 s the stopped flight would have taken, so a late "land 1"
    // would be caught here.
    for (int i = 0; i < 12; ++i) card.Update();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"start 1"}));

    // A landing callback that stops the card's flights: the queued flight
    // after it never starts, and nothing is deleted while it runs.
    struct Stopper {
        // Stops the card from inside its own landing call, while the card is still working through
        // its flight queue.
        static void Land(void* log, gcCard* c) {
            static_cast<Log*>(log)->entries.push_back("land and stop");
            c->StopFlight();
        }
    };
    log.entries.clear();
    card.FlyTo(Flight("<f time='0.25'/>", 0, 50), {}, {&log, &Stopper::Land});
    card.FlyTo(Flight("<f time='0.25'/>", 0, 90), {&log, &OnStart<2>}, {&log, &OnLand<2>});
    for (int i = 0; i < 12; ++i) card.Update();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"land and stop"}));
    EXPECT_EQ(card.GetFlightCount(), 0u);
    // The card rests where the first flight landed. Had the second one run, x would have ended at
    // 90.
    EXPECT_FLOAT_EQ(card.GetTransform().position.x, 50.0f);
}

TEST_F(CardFlights, AFlightHalfOverTurnsTheShownSideMidway) {
    gcCard card(nullptr, nullptr);
    card.SetFree(true);
    // One half turn around y with equal start and end, so the card turns on the spot and ends with
    // the other side up.
    card.FlyTo(Flight("<f time='1' turnover='0 1 0'/>", 0, 0), {}, {});
    std::vector<bool> sides;
    while (card.GetFlightCount() > 0) {
        card.Update();
        // The side is noted after each update: the face must still show after the first and be
        // hidden after the last.
        sides.push_back(card.IsFaceShown());
    }
    EXPECT_TRUE(sides.front());
    EXPECT_FALSE(sides.back());
}

TEST(FlyStartCorner, TheFourCornersAndARandomOneForOtherNumbers) {
    const std::pair<float, float> corners[] = {{-400, -400}, {1424, -400}, {-400, 1168}, {1424, 1168}};
    for (int n = 0; n < 4; ++n) {
        const ZS_VECTOR2 p = FlyStartCorner(n);
        EXPECT_FLOAT_EQ(p.x, corners[n].first) << n;
        EXPECT_FLOAT_EQ(p.y, corners[n].second) << n;
    }
    // The set merges equal points, so its size is the number of different corners seen.
    std::set<std::pair<float, float>> seen;
    // Alternates -1 and 7, one below and one above the valid 0 to 3. If the corners are drawn
    // evenly, the chance that 200 draws miss one of the four is about 4 x 0.75^200, which is
    // practically nil.
    for (int i = 0; i < 200; ++i) {
        const ZS_VECTOR2 p = FlyStartCorner(i % 2 ? 7 : -1);
        seen.insert({p.x, p.y});
    }
    EXPECT_EQ(seen.size(), 4u);
    for (const auto& corner : corners) EXPECT_EQ(seen.count(corner), 1u);
}

}  // namespace
