// Sounds played through OpenAL's wave backend: the mixed output is captured
// to a WAV file and measured. Each case runs in a process of its own
// (test::RanInOwnProcess), since OpenAL reads its settings once per process.
#include <gtest/gtest.h>

#include <mutex>
#include <ostream>
#include <string>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_lock.h"
#include "engine/platform/sound/sound_system.h"
#include "platform/support/ogg_fixtures.h"
#include "platform/support/sound_fixtures.h"
#include "platform/support/wave_capture.h"
#include "support/own_process.h"

namespace {

// Mixing runs in blocks of a few milliseconds and the level is measured in
// windows of 10 ms: lengths agree to within this.
constexpr double kLengthTolerance = 0.05;
// Wall-clock seconds past a sound's length that a test waits for it to stop,
// however loaded the machine.
constexpr double kStopWaitLimit = 20.0;

struct CaptureCase {
    const char* name;
    int channels;
    bool whole;
    double seconds;
};

void PrintTo(const CaptureCase& c, std::ostream* out) { *out << c.name; }

class SoundCapture : public ::testing::TestWithParam<CaptureCase> {};

// Plays the sound to its end with the sound thread running, then captures a
// little more so that the silence after it is on record too. How long it
// played is measured on the device's clock, which a loaded machine does not
// skew the way it skews the wall clock.
TEST_P(SoundCapture, IsHeardForItsWholeLengthAndThenFallsSilent) {
    if (test::RanInOwnProcess()) return;
    const CaptureCase& c = GetParam();
    test::WaveCapture capture;
    const std::string ogg = test::MakeToneOgg(c.channels, c.seconds);
    {
        ZCSoundSystem system;
        ASSERT_EQ(system.Init(), 1);
        ZCSound* sound = system.CreateSound(ogg.data(), static_cast<int>(ogg.size()), 1, c.whole);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->format, c.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
        {
            test::SoundThread thread(system);
            const test::MixedSpan started = test::MixedAround(system.device, [&] { sound->Play(); });
            test::WaitUntilStopped(*sound, c.seconds + kStopWaitLimit);
            const double stopped = test::MixedSeconds(system.device);
            // It counts as playing until its end has been heard, and its
            // source goes back to the pool soon after.
            EXPECT_GT(stopped - started.before, c.seconds - kLengthTolerance);
            EXPECT_LT(stopped - started.after, c.seconds + 0.3);
            EXPECT_EQ(sound->source, 0u);
            EXPECT_EQ(ZCSound::sourcesInUse, 0);
            test::WaitUntilMixed(system.device, stopped + 0.3);
        }
        EXPECT_EQ(system.RemoveSound(sound), 1);
        system.Shutdown();
    }
    ASSERT_TRUE(capture.Read());
    const double first = capture.FirstSound();
    const double last = capture.LastSound();
    ASSERT_GE(first, 0.0) << "nothing was heard";
    EXPECT_NEAR(last - first, c.seconds, kLengthTolerance);
    EXPECT_TRUE(capture.SoundsThroughout(first + 0.01, last - 0.01));
    EXPECT_TRUE(capture.QuietThroughout(last, capture.Length()));
    EXPECT_GT(capture.Length() - last, 0.2);
}

// A streamed sound shorter than one buffer, one of a few buffers, and both
// modes in mono and stereo.
INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundCapture,
    ::testing::Values(CaptureCase{"MonoWholeShort", 1, true, 0.2},
                      CaptureCase{"MonoWholeLong", 1, true, 2.0},
                      CaptureCase{"StereoWholeShort", 2, true, 0.2},
                      CaptureCase{"StereoWholeLong", 2, true, 2.0},
                      CaptureCase{"MonoStreamedShort", 1, false, 0.2},
                      CaptureCase{"MonoStreamedLong", 1, false, 2.0},
                      CaptureCase{"StereoStreamedShort", 2, false, 0.2},
                      CaptureCase{"StereoStreamedLong", 2, false, 2.0}),
    [](const ::testing::TestParamInfo<CaptureCase>& info) { return std::string(info.param.name); });

// What was heard of a sound that was acted on while it played, and where
// on the device's clock the action fell, counted from the start of play:
// the action took effect somewhere between `actedFrom` and `actedTo`.
struct Heard {
    double heard = -1.0;
    double actedFrom = 0.0;
    double actedTo = 0.0;
};

// Plays a 2 s sound, acts on it once the device has mixed 0.5 s of it, and
// answers the length heard.
template <typename Action>
Heard HeardAfter(bool whole, Action action) {
    test::WaveCapture capture;
    const std::string ogg = test::MakeToneOgg(2, 2.0);
    Heard result;
    {
        ZCSoundSystem system;
        EXPECT_EQ(system.Init(), 1);
        ZCSound* sound = system.CreateSound(ogg.data(), static_cast<int>(ogg.size()), 1, whole);
        EXPECT_NE(sound, nullptr);
        if (sound == nullptr) return result;
        {
            test::SoundThread thread(system);
            const test::MixedSpan started = test::MixedAround(system.device, [&] { sound->Play(); });
            test::WaitUntilMixed(system.device, started.after + 0.5);
            const test::MixedSpan acted = test::MixedAround(system.device, [&] { action(*sound); });
            result.actedFrom = acted.before - started.after;
            result.actedTo = acted.after - started.before;
            test::WaitUntilStopped(*sound, 2.0 + kStopWaitLimit);
            test::WaitUntilMixed(system.device, test::MixedSeconds(system.device) + 0.3);
        }
        system.RemoveSound(sound);
    }
    if (!capture.Read()) return result;
    const double last = capture.LastSound();
    EXPECT_TRUE(capture.QuietThroughout(last, capture.Length()));
    result.heard = last - capture.FirstSound();
    return result;
}

// The length heard is `extra` seconds more than the sound had played when
// it was acted on.
void ExpectHeardFor(const Heard& heard, double extra) {
    EXPECT_GE(heard.actedFrom, 0.5);
    EXPECT_GT(heard.heard, heard.actedFrom + extra - kLengthTolerance);
    EXPECT_LT(heard.heard, heard.actedTo + extra + kLengthTolerance);
}

TEST(SoundCaptureControl, StopSilencesAWholeSoundAtOnce) {
    if (test::RanInOwnProcess()) return;
    const Heard heard = HeardAfter(true, [](ZCSound& sound) {
        sound.Stop();
        EXPECT_FALSE(sound.playing);
        EXPECT_EQ(sound.source, 0u);
        EXPECT_EQ(ZCSound::sourcesInUse, 0);
    });
    ExpectHeardFor(heard, 0.0);
}

TEST(SoundCaptureControl, StopSilencesAStreamedSoundAtOnce) {
    if (test::RanInOwnProcess()) return;
    const Heard heard = HeardAfter(false, [](ZCSound& sound) { sound.Stop(); });
    ExpectHeardFor(heard, 0.0);
}

TEST(SoundCaptureControl, RestartPlaysAgainFromTheBeginning) {
    if (test::RanInOwnProcess()) return;
    const Heard heard = HeardAfter(false, [](ZCSound& sound) {
        EXPECT_TRUE(sound.Play()) << "a playing sound answers true and changes nothing";
        sound.Restart();
    });
    ExpectHeardFor(heard, 2.0);
}

// A stream whose source runs dry, because no tick came while it played both
// of its buffers, goes on where it left off once ticks come again: what was
// already heard is not heard a second time, and nothing is skipped. The
// ticks are held up by holding the sound lock, before the stream's first
// tick or after it has been ticked for a while.
struct DryCase {
    const char* name;
    double mixedBeforeStall;  // seconds of the stream ticked before the stall
};

void PrintTo(const DryCase& c, std::ostream* out) { *out << c.name; }

class StreamRunningDry : public ::testing::TestWithParam<DryCase> {};

TEST_P(StreamRunningDry, GoesOnWithoutRepeatingWhatWasHeard) {
    if (test::RanInOwnProcess()) return;
    const DryCase& c = GetParam();
    constexpr double kSeconds = 2.0;
    // The frame time of a running game: the play time a stream counts.
    gFrameDelta = 1.0f / 60.0f;
    test::WaveCapture capture;
    const std::string ogg = test::MakeToneOgg(2, kSeconds);
    {
        ZCSoundSystem system;
        ASSERT_EQ(system.Init(), 1);
        ZCSound* sound = system.CreateSound(ogg.data(), static_cast<int>(ogg.size()), 1, false);
        ASSERT_NE(sound, nullptr);
        {
            test::SoundThread thread(system);
            std::unique_lock<std::recursive_mutex> stall(SoundLock(), std::defer_lock);
            if (c.mixedBeforeStall == 0.0) stall.lock();
            const test::MixedSpan started = test::MixedAround(system.device, [&] { sound->Play(); });
            if (c.mixedBeforeStall > 0.0) {
                test::WaitUntilMixed(system.device, started.after + c.mixedBeforeStall);
                stall.lock();
            }
            // Two buffers of 48000 bytes hold about 0.54 s: with no tick for
            // 0.9 s the source plays them out and stops.
            test::WaitUntilMixed(system.device, test::MixedSeconds(system.device) + 0.9);
            ALint state = AL_PLAYING;
            alGetSourcei(sound->source, AL_SOURCE_STATE, &state);
            EXPECT_EQ(state, AL_STOPPED) << "the source should have run dry";
            stall.unlock();
            test::WaitUntilStopped(*sound, kSeconds + kStopWaitLimit);
            test::WaitUntilMixed(system.device, test::MixedSeconds(system.device) + 0.3);
        }
        EXPECT_FALSE(test::IsPlaying(*sound));
        EXPECT_EQ(system.RemoveSound(sound), 1);
        system.Shutdown();
    }
    gFrameDelta = 0.0f;
    ASSERT_TRUE(capture.Read());
    // Heard in two pieces with a pause between them, once in all.
    const double first = capture.FirstSound();
    ASSERT_GE(first, 0.0) << "nothing was heard";
    EXPECT_FALSE(capture.SoundsThroughout(first, capture.LastSound()));
    EXPECT_NEAR(capture.LoudSeconds(), kSeconds, kLengthTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StreamRunningDry,
    ::testing::Values(DryCase{"BeforeItsFirstTick", 0.0}, DryCase{"AfterPlayingAWhile", 0.3}),
    [](const ::testing::TestParamInfo<DryCase>& info) { return std::string(info.param.name); });

}  // namespace
