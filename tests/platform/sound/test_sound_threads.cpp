// What the main, loading and sound threads share around sounds. These cases
// are in the ThreadSanitizer set too (scripts/tsan-tests.txt), where an
// unsynchronised access between the threads fails them.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_lock.h"
#include "engine/platform/sound/sound_system.h"
#include "platform/support/ogg_fixtures.h"
#include "platform/support/sound_fixtures.h"

namespace {

int Size(const std::string& bytes) { return static_cast<int>(bytes.size()); }

std::atomic<bool> gWholeDecodeEnded{false};

void NoteWholeDecodeEnded(ZCSound&) { gWholeDecodeEnded = true; }

// The hook is process-wide: set for one case only.
class WholeDecodeHook {
public:
    WholeDecodeHook() {
        gWholeDecodeEnded = false;
        ZCSound::wholeDecodeEnded = NoteWholeDecodeEnded;
    }
    ~WholeDecodeHook() { ZCSound::wholeDecodeEnded = nullptr; }
};

// A long sound decoded whole on a loading thread while another thread holds
// the sound lock (as the sound thread does on every tick, and the main
// thread on every play): the decoding runs all the same, and only putting
// the finished sound in place waits for the lock.
TEST(SoundThreads, AWholeSoundIsDecodedWithoutTheSoundLock) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string ogg = test::MakeToneOgg(2, 3.0);
    WholeDecodeHook hook;
    ZCSound* sound = nullptr;
    std::atomic<bool> created{false};
    std::unique_lock<std::recursive_mutex> held(SoundLock());
    std::thread loader([&] {
        sound = system.CreateSound(ogg.data(), Size(ogg), 1, true);
        created = true;
    });
    const bool decoded = test::WaitFor([] { return gWholeDecodeEnded.load(); });
    EXPECT_TRUE(decoded) << "decoding waited for the sound lock";
    EXPECT_FALSE(created.load()) << "the sound was put in place without the lock";
    held.unlock();
    loader.join();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->pcmSize, 3 * 44100 * 4);
    // The whole sound plays from its buffer.
    sound->Play();
    EXPECT_TRUE(sound->IsSourcePlaying());
    EXPECT_EQ(system.RemoveSound(sound), 1);
}

// The sound thread adds the frame delta to a stream's play time while the
// main thread writes a new delta every frame, without the sound lock.
TEST(SoundThreads, TheSoundThreadReadsTheFrameDeltaTheMainThreadWrites) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string ogg = test::MakeToneOgg(2, 2.0);
    ZCSound* sound = system.CreateSound(ogg.data(), Size(ogg), 1, false);
    ASSERT_NE(sound, nullptr);
    sound->Play();
    float playTime = 0.0f;
    {
        test::SoundThread thread(system);
        // Frames of a game loop: a new delta, then a frame's work that does
        // not touch the sound lock.
        const bool counted = test::WaitFor([&] {
            for (int frame = 0; frame < 20; ++frame) {
                gFrameDelta = 0.016f + 0.001f * static_cast<float>(frame % 3);
                test::SleepSeconds(0.002);
            }
            std::lock_guard<std::recursive_mutex> guard(SoundLock());
            playTime = sound->playTime;
            return playTime >= 0.05f;
        });
        EXPECT_TRUE(counted) << "the stream's play time stayed at " << playTime;
    }
    gFrameDelta = 0.0f;
    EXPECT_EQ(system.RemoveSound(sound), 1);
}

}  // namespace
