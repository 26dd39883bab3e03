/*
 * Checks the particle system by stepping it with fixed frame times and comparing its particles
 * with numbers worked out by hand. A test sets up the emitter, then either calls Start and lets
 * Update emit, or calls EmitParticle directly and uses Update only to age and move what is there.
 * The global gFrameDelta serves as the clock and the seed fixes the random draws, so both are set
 * before the first step. Particles are read back by slot, and a slot can change hands when a
 * particle dies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/particle_impact.h"
#include "engine/graphics/particle_random.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/app/frame_clock.h"

namespace {

using ZOR::ZC_APARTICLE_SYSTEM;

constexpr float kSixtieth = 1.0f / 60.0f;
constexpr float kDegrees = 180.0f / 3.14159265358979323846f;

// A system with a fixed seed and frame time: every particle flies at 100
// pixels per second and lives 10 seconds unless a test says otherwise.
class ParticleSystem : public testing::Test {
protected:
    void SetUp() override {
        SetParticleRandomSeed(12345);
        gFrameDelta = kSixtieth;
        system.SetCountMax(100);
        // A particle is due every millisecond, far less than a frame, so the rate does not hold
        // emission back: a running system with room emits once in each Update.
        system.emitter.perSecond = 1000.0f;
        system.emitter.life = {10.0f, 10.0f};
        system.emitter.speed = {100.0f, 100.0f};
        system.loop = true;
    }
    // gFrameDelta is global and outlives the fixture, so a test's frame time is cleared here
    // instead of leaking into the next one.
    void TearDown() override { gFrameDelta = 0.0f; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) system.Update();
    }
    // Emits one particle from (x, 0), standing still, living `life` seconds.
    void EmitStillAt(float x, float life) {
        system.SetPosition(x, 0.0f);
        system.emitter.speed = {0.0f, 0.0f};
        system.emitter.life = {life, life};
        system.EmitParticle();
    }
    const ZS_PARTICLE& Particle(int i) const { return system.GetParticle(i); }

    ZC_APARTICLE_SYSTEM system;
};

// One row of the emission table: the settings, a step length and a number of updates, then the
// state expected after the last one. With a rate of 2 and quarter steps a particle is due every
// 0.5 s, so 8 updates give 4. With a delay of 0.5 s the second of 4 updates is the first to emit,
// which gives 3.
struct EmissionCase {
    const char* name;
    bool loop;
    float emissionTime;
    float delay;
    float perSecond;
    int countMax;
    float frameTime;
    int frames;
    int expectedLive;
    bool expectedRunning;
};

// Frame times of a quarter second keep the timer arithmetic exact.
const EmissionCase kEmissionCases[] = {
    {"OneParticleAFrameHoweverHighTheRate", true, 0.0f, 0.0f, 1000.0f, 100, kSixtieth, 30, 30, true},
    {"EmissionTimeZeroTurnsOffAtOnce", false, 0.0f, 0.0f, 1000.0f, 100, kSixtieth, 5, 0, false},
    {"RateZeroEmitsOneParticle", true, 0.0f, 0.0f, 0.0f, 100, kSixtieth, 60, 1, true},
    {"TwoASecondEveryOtherQuarter", true, 0.0f, 0.0f, 2.0f, 100, 0.25f, 8, 4, true},
    {"TheDelayHoldsTheFirstParticle", true, 0.0f, 0.5f, 1000.0f, 100, 0.25f, 4, 3, true},
    {"AnEmissionTimeOfOneSecondLastsFourQuarters", false, 1.0f, 0.0f, 1000.0f, 100, 0.25f, 8, 4, false},
    {"ALoopStopsAtAFullPool", true, 0.0f, 0.0f, 1000.0f, 5, kSixtieth, 20, 5, true},
};

class ParticleEmission : public ParticleSystem, public testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, EmitsPerFrame) {
    const EmissionCase& c = GetParam();
    system.loop = c.loop;
    system.emissionTime = c.emissionTime;
    system.emissionDelay = c.delay;
    system.emitter.perSecond = c.perSecond;
    system.SetCountMax(c.countMax);
    gFrameDelta = c.frameTime;
    ASSERT_EQ(system.Start(), 1);
    Frames(c.frames);
    EXPECT_EQ(system.GetLiveCount(), c.expectedLive);
    EXPECT_EQ(system.IsRunning(), c.expectedRunning);
}

// GoogleTest builds each test's name from this string, so the names in the table must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleEmission, testing::ValuesIn(kEmissionCases),
                         [](const testing::TestParamInfo<EmissionCase>& info) { return info.param.name; });

TEST_F(ParticleSystem, AFullPoolWaitsForADeathAndItsTimerStandsStill) {
    system.SetCountMax(1);
    system.emitter.perSecond = 2.0f;  // every half second
    system.emitter.life = {0.5f, 0.5f};
    gFrameDelta = 0.25f;
    system.Start();
    Frames(1);
    ASSERT_EQ(system.GetLiveCount(), 1);
    // Full: the emission timer is not counted down while the pool has no room.
    Frames(2);
    EXPECT_EQ(system.GetLiveCount(), 1);
    EXPECT_FLOAT_EQ(Particle(0).age, 0.5f);
    // The particle dies (age 0.75 > 0.5); the timer now counts its half second
    // from where it stood.
    Frames(1);
    EXPECT_EQ(system.GetLiveCount(), 0);
    // The update before removed the dead particle first and then counted the timer, so it took
    // 0.25 s off the wait and this one takes the rest. The new particle has age 0 because an
    // update does not age what it has just emitted.
    Frames(1);
    ASSERT_EQ(system.GetLiveCount(), 1);
    EXPECT_FLOAT_EQ(Particle(0).age, 0.0f);
}

TEST_F(ParticleSystem, ADeadParticleGivesItsSlotToTheLastWhichMovesInTheSamePass) {
    EmitStillAt(0.0f, 0.0f);   // lives 0.001 s
    EmitStillAt(1.0f, 10.0f);
    EmitStillAt(2.0f, 10.0f);
    ASSERT_EQ(system.GetLiveCount(), 3);
    EXPECT_FLOAT_EQ(Particle(0).life, 0.001f);

    gFrameDelta = 0.25f;
    // Slot 0 dies at age 0.25 and takes over the particle from slot 2. That particle has to be
    // aged exactly once in this pass: skipping the refilled slot would leave its age at 0, and
    // passing it twice would give 0.5.
    system.Update();
    ASSERT_EQ(system.GetLiveCount(), 2);
    EXPECT_FLOAT_EQ(Particle(0).position.x, 2.0f);
    EXPECT_FLOAT_EQ(Particle(0).age, 0.25f);
    EXPECT_FLOAT_EQ(Particle(1).position.x, 1.0f);
    EXPECT_FLOAT_EQ(Particle(1).age, 0.25f);
}

TEST_F(ParticleSystem, AZeroLifeLastsAMillisecondAndEndsOnTheNextUpdate) {
    system.emitter.life = {0.0f, 0.0f};
    system.EmitParticle();
    EXPECT_FLOAT_EQ(Particle(0).life, 0.001f);
    system.Update();
    EXPECT_EQ(system.GetLiveCount(), 0);
}

TEST_F(ParticleSystem, LivesAreDrawnFromTheirRange) {
    system.emitter.life = {1.0f, 2.0f};
    float shortest = 3.0f;
    float longest = 0.0f;
    for (int i = 0; i < 100; ++i) system.EmitParticle();
    for (int i = 0; i < system.GetLiveCount(); ++i) {
        shortest = std::min(shortest, Particle(i).life);
        longest = std::max(longest, Particle(i).life);
    }
    EXPECT_GE(shortest, 1.0f);
    EXPECT_LE(longest, 2.0f);
    // The outer bounds alone would also pass if each life were 1.5; these two ask for draws from
    // the lowest and the highest tenth of the range.
    EXPECT_LT(shortest, 1.1f);
    EXPECT_GT(longest, 1.9f);
}

struct DirectionCase {
    float direction;
    float vx;
    float vy;
};

TEST_F(ParticleSystem, WithoutSpreadEveryParticleLeavesAlongTheDirection) {
    // 90 degrees is up the screen: negative y.
    const DirectionCase cases[] = {{90.0f, 0.0f, -100.0f}, {0.0f, 100.0f, 0.0f}, {180.0f, -100.0f, 0.0f},
                                   {-90.0f, 0.0f, 100.0f}};
    for (const DirectionCase& c : cases) {
        ZC_APARTICLE_SYSTEM fresh;
        fresh.SetCountMax(5);
        fresh.emitter = system.emitter;
        fresh.emitter.direction = c.direction;
        fresh.emitter.spread = 0.0f;
        for (int i = 0; i < 5; ++i) fresh.EmitParticle();
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(fresh.GetParticle(i).velocity.x, c.vx, 1e-3f) << c.direction;
            EXPECT_NEAR(fresh.GetParticle(i).velocity.y, c.vy, 1e-3f) << c.direction;
        }
    }
}

TEST_F(ParticleSystem, TheSpreadOpensTheDirectionEitherSide) {
    system.emitter.direction = 90.0f;
    system.emitter.spread = 30.0f;
    float least = 360.0f;
    float most = -360.0f;
    for (int i = 0; i < 100; ++i) system.EmitParticle();
    for (int i = 0; i < system.GetLiveCount(); ++i) {
        const ZS_VECTOR2& v = Particle(i).velocity;
        // Screen y grows downwards, so it is negated to measure the heading in the emitter's
        // sense, where 90 is up. The spread of 30 is a half angle: headings run from 60 to 120.
        const float heading = std::atan2(-v.y, v.x) * kDegrees;
        least = std::min(least, heading);
        most = std::max(most, heading);
    }
    EXPECT_GE(least, 60.0f - 1e-3f);
    EXPECT_LE(most, 120.0f + 1e-3f);
    EXPECT_LT(least, 70.0f);
    EXPECT_GT(most, 110.0f);
}

TEST_F(ParticleSystem, GravityAndTheAccelerationsChangeTheVelocityAfterTheMove) {
    gFrameDelta = 0.25f;
    system.emitter.speed = {0.0f, 0.0f};
    system.emitter.gravity = {100.0f, 100.0f};
    system.EmitParticle();
    // The first update moves by 0 and then raises the velocity to 25; the second moves by 25 *
    // 0.25 = 6.25 and raises it to 50. Applying gravity before the move would give 18.75.
    system.Update();
    system.Update();
    EXPECT_FLOAT_EQ(Particle(0).velocity.y, 50.0f);
    // The first move used the velocity from before gravity acted.
    EXPECT_FLOAT_EQ(Particle(0).position.y, 6.25f);

    ZC_APARTICLE_SYSTEM turning;
    turning.SetCountMax(1);
    turning.emitter = system.emitter;
    turning.emitter.gravity = {0.0f, 0.0f};
    turning.emitter.speed = {100.0f, 100.0f};       // along +x
    turning.emitter.radialAcceleration = {-40.0f, -40.0f};
    turning.emitter.tangentialAcceleration = {8.0f, 8.0f};  // towards +y, across +x
    turning.EmitParticle();
    // In 0.25 s the radial part takes 40 * 0.25 = 10 off the 100, and the tangential part adds 8 *
    // 0.25 = 2 across it. The move still uses the old velocity: 100 * 0.25 = 25.
    turning.Update();
    EXPECT_NEAR(turning.GetParticle(0).velocity.x, 90.0f, 1e-4f);
    EXPECT_NEAR(turning.GetParticle(0).velocity.y, 2.0f, 1e-4f);
    EXPECT_NEAR(turning.GetParticle(0).position.x, 25.0f, 1e-4f);
}

TEST_F(ParticleSystem, SizeAndColourFollowTheLifeOnlyWhenStartAndEndDiffer) {
    gFrameDelta = 0.25f;
    system.emitter.life = {1.0f, 1.0f};
    system.emitter.startSize = {10.0f, 40.0f};
    system.emitter.endSize = {30.0f, 40.0f};
    system.emitter.startColor = ZOR::ZS_COLORf(0xFFFF0000u);
    system.emitter.endColor = ZOR::ZS_COLORf(0x000000FFu);
    system.EmitParticle();
    // A particle takes its end values when it is emitted, so this change reaches the second
    // particle and not the first.
    system.emitter.endSize = system.emitter.startSize;
    system.emitter.endColor = system.emitter.startColor;
    system.EmitParticle();
    Frames(2);

    const ZS_PARTICLE& changing = Particle(0);
    EXPECT_FLOAT_EQ(changing.size.x, 20.0f);
    EXPECT_FLOAT_EQ(changing.size.y, 40.0f);
    EXPECT_FLOAT_EQ(changing.color.a, 0.5f);
    EXPECT_FLOAT_EQ(changing.color.r, 0.5f);
    EXPECT_FLOAT_EQ(changing.color.b, 0.5f);
    const ZS_PARTICLE& steady = Particle(1);
    EXPECT_FLOAT_EQ(steady.size.x, 10.0f);
    EXPECT_EQ(steady.color.GetARGB(), 0xFFFF0000u);
}

TEST_F(ParticleSystem, FullRandomnessStartsEachParticleAnywhereBetweenStartAndEnd) {
    system.emitter.startSize = {10.0f, 10.0f};
    system.emitter.endSize = {30.0f, 30.0f};
    system.emitter.sizeRandom = 1.0f;
    system.emitter.startColor = ZOR::ZS_COLORf(0xFF000000u);
    system.emitter.endColor = ZOR::ZS_COLORf(0xFFFFFFFFu);
    system.emitter.colorRandom = 1.0f;
    for (int i = 0; i < 50; ++i) system.EmitParticle();
    float reddest = 0.0f;
    for (int i = 0; i < system.GetLiveCount(); ++i) {
        const ZS_PARTICLE& p = Particle(i);
        // Until its first update a particle shows the emitter's start values.
        EXPECT_FLOAT_EQ(p.size.x, 10.0f);
        EXPECT_FLOAT_EQ(p.color.r, 0.0f);
        EXPECT_GE(p.startSize.x, 10.0f);
        EXPECT_LE(p.startSize.x, 30.0f);
        EXPECT_GE(p.startColor.r, 0.0f);
        EXPECT_LE(p.startColor.r, 1.0f);
        EXPECT_FLOAT_EQ(p.startColor.a, 1.0f);
        reddest = std::max(reddest, p.startColor.r);
    }
    // Catches a randomness without effect, which would leave each start red at 0 and still pass
    // the range checks above.
    EXPECT_GT(reddest, 0.5f);
}

TEST_F(ParticleSystem, AMagnetPullsOnlyWithAnAttraction) {
    ZOR::ZC_APARTICLE_IMPACT_MAGNET magnet;
    magnet.position = {100.0f, 0.0f};
    // The system keeps this pointer, so the attraction set below acts on the next update without
    // another SetImpact, and the magnet has to stay alive while updates run.
    system.SetImpact(&magnet);
    gFrameDelta = 0.25f;
    EmitStillAt(0.0f, 10.0f);
    system.Update();
    EXPECT_FLOAT_EQ(Particle(0).velocity.x, 0.0f);

    magnet.attraction = 100.0f;
    system.Update();
    EXPECT_FLOAT_EQ(Particle(0).velocity.x, 25.0f);
    EXPECT_FLOAT_EQ(Particle(0).velocity.y, 0.0f);
    // A particle on the magnet itself is not pushed anywhere.
    ZS_PARTICLE onTop = Particle(0);
    // With no distance to the magnet there is no direction to pull in, and dividing by that
    // distance would give NaN.
    onTop.position = magnet.position;
    magnet.Apply(onTop);
    EXPECT_FLOAT_EQ(onTop.velocity.x, 25.0f);
    EXPECT_FLOAT_EQ(onTop.velocity.y, 0.0f);
}

TEST_F(ParticleSystem, StartWhileRunningChangesNothingAndStopLetsParticlesLiveOn) {
    system.emitter.life = {0.5f, 0.5f};
    gFrameDelta = 0.25f;
    ASSERT_EQ(system.Start(), 1);
    Frames(1);
    const float elapsed = system.elapsed;
    EXPECT_EQ(system.Start(), 0);
    EXPECT_FLOAT_EQ(system.elapsed, elapsed);

    system.Stop();
    EXPECT_FALSE(system.IsRunning());
    Frames(1);
    EXPECT_EQ(system.GetLiveCount(), 1);
    EXPECT_FLOAT_EQ(Particle(0).age, 0.25f);
    // The age goes from 0.25 to 0.5, which still lives because only an age above the life ends it,
    // and then to 0.75, which dies.
    Frames(2);
    EXPECT_EQ(system.GetLiveCount(), 0);
}

TEST_F(ParticleSystem, AnimationFramesAdvanceAtTheirRate) {
    system.frameCount = 3;
    system.framesPerSecond = 3;  // a frame lasts a third of a second
    gFrameDelta = 0.25f;
    system.EmitParticle();
    // A frame changes on the first update that passes 1/3 s, and the time left over is dropped, so
    // changes come every second update. Carrying the rest over would show frame 2 at the third
    // update, as 0.75 * 3 = 2.25. After frame 2 the animation wraps to 0.
    const int expected[] = {0, 1, 1, 2, 2, 0};
    for (int frame : expected) {
        system.Update();
        EXPECT_EQ(Particle(0).frame, frame);
    }
    // Without frames per second a frame never ends.
    ZC_APARTICLE_SYSTEM still;
    still.SetCountMax(1);
    still.frameCount = 3;
    still.emitter = system.emitter;
    still.EmitParticle();
    for (int i = 0; i < 8; ++i) still.Update();
    EXPECT_EQ(still.GetParticle(0).frame, 0);
}

TEST_F(ParticleSystem, ANewPoolKeepsTheParticlesThatFitAndHasALimit) {
    for (int i = 0; i < 4; ++i) EmitStillAt(static_cast<float>(i), 10.0f);
    system.SetCountMax(2);
    EXPECT_EQ(system.GetCountMax(), 2);
    ASSERT_EQ(system.GetLiveCount(), 2);
    EXPECT_FLOAT_EQ(Particle(1).position.x, 1.0f);
    system.EmitParticle();
    EXPECT_EQ(system.GetLiveCount(), 2);

    system.SetCountMax(2000000000);
    EXPECT_EQ(system.GetCountMax(), ZC_APARTICLE_SYSTEM::kCountLimit);
    EXPECT_EQ(system.GetLiveCount(), 2);
    system.SetCountMax(-5);
    EXPECT_EQ(system.GetCountMax(), 0);
    EXPECT_EQ(system.GetLiveCount(), 0);
}

TEST(ParticleRandom, DrawsFromTheTopSixteenBitsOfTheEngineGenerator) {
    SetParticleRandomSeed(0);
    uint32_t x = 0;
    for (int i = 0; i < 5; ++i) {
        // The product wraps modulo 2^32, as unsigned arithmetic does. From seed 0 the first state
        // is 1013904223, whose top sixteen bits are 15470, so the first draw is about 0.236.
        // Dividing by 65535 and not 65536 lets a draw reach exactly 1.
        x = x * 1664525u + 1013904223u;
        EXPECT_FLOAT_EQ(ParticleRandomUnit(), static_cast<float>(x >> 16) / 65535.0f);
    }
    EXPECT_FLOAT_EQ(ParticleRandomRange(2.0f, 2.0f), 2.0f);
}

TEST(ParticleRandom, ASeedReplaysAnEffectExactly) {
    auto run = [] {
        // The seed is set inside the run because the generator is global: a second run would
        // otherwise carry on where the first left off.
        SetParticleRandomSeed(777);
        ZC_APARTICLE_SYSTEM system;
        system.SetCountMax(20);
        system.emitter.spread = 180.0f;
        system.emitter.life = {0.2f, 2.0f};
        system.emitter.speed = {10.0f, 300.0f};
        system.emitter.sizeRandom = 0.5f;
        system.emitter.endSize = {1.0f, 1.0f};
        std::vector<float> trace;
        for (int i = 0; i < 20; ++i) system.EmitParticle();
        for (int i = 0; i < 20; ++i) {
            trace.push_back(system.GetParticle(i).velocity.x);
            trace.push_back(system.GetParticle(i).life);
            trace.push_back(system.GetParticle(i).startSize.x);
        }
        return trace;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
