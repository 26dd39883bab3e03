// A streamed sound whose source runs dry before its data has ended (the
// sound thread fell behind): the next tick queues a buffer and plays again.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>

#include "engine/platform/app/frame_clock.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_system.h"
#include "platform/support/ogg_fixtures.h"
#include "platform/support/sound_fixtures.h"

namespace {

TEST(SoundStream, ADrySourceIsRestartedByTheNextTick) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string ogg = test::MakeToneOgg(2, 5.0);
    ZCSound* sound = system.CreateSound(ogg.data(), static_cast<int>(ogg.size()), 2, false);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->Play() || sound->playing);
    gFrameDelta = 0.01f;
    sound->Update();  // one tick of play time
    ASSERT_TRUE(sound->IsSourcePlaying());

    // What a starved source does: it stops with every buffer played.
    alSourceStop(sound->source);
    ALint state = AL_PLAYING;
    alGetSourcei(sound->source, AL_SOURCE_STATE, &state);
    ASSERT_EQ(state, AL_STOPPED);
    ASSERT_FALSE(sound->IsSourcePlaying());
    sound->Update();
    EXPECT_TRUE(sound->playing);
    EXPECT_FALSE(sound->draining);
    EXPECT_TRUE(sound->IsSourcePlaying());
    ALint queued = 0;
    alGetSourcei(sound->source, AL_BUFFERS_QUEUED, &queued);
    EXPECT_GE(queued, 1);
    gFrameDelta = 0.0f;
    sound->Stop();
    EXPECT_EQ(system.RemoveSound(sound), 1);
}

}  // namespace
