// Sounds on a device that plays in real time and discards its output (the
// null backend), on no device at all, and on bytes that are not a sound.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_system.h"
#include "platform/support/ogg_fixtures.h"
#include "platform/support/sound_fixtures.h"
#include "support/own_process.h"

namespace {

// Setup and CreateSound are given their length as an int. The generated sounds are a few seconds
// at most, so the narrowing loses nothing.
int Size(const std::string& bytes) { return static_cast<int>(bytes.size()); }

// Ticks the sound system every 10 ms, as the sound thread does, until the
// condition holds or a bound far above the sounds' length has passed;
// answers whether it held.
template <typename Condition>
bool TickUntil(ZCSoundSystem& system, Condition condition) {
    // The tick comes before the check, so a condition is judged on the state Update has just left,
    // and at least one tick runs even if it already held. Ticks run on the test's own thread, so
    // no sound thread is involved here.
    return test::WaitFor([&] {
        system.Update();
        if (condition()) return true;
        test::SleepSeconds(0.01);
        return false;
    });
}

// The pool holds 16 sources, counted in the static sourcesInUse that all sounds share. Each test
// therefore has to bring the count back to 0, or the next one in the same process starts with
// fewer free.
TEST(SoundSources, TheSeventeenthPlayIsDroppedAndSucceedsOnceASourceIsFree) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string ogg = test::MakeToneOgg(1, 0.2);
    std::vector<ZCSound*> sounds;
    // All 17 are set up before the first Play, so that decoding does not eat into the 0.2 s during
    // which the sources must be seen playing together. Even indices are whole and odd ones
    // streamed, so sounds[16], the one dropped, is whole.
    for (int i = 0; i < 17; ++i) {
        sounds.push_back(system.CreateSound(ogg.data(), Size(ogg), 1, i % 2 == 0));
        ASSERT_NE(sounds.back(), nullptr);
    }
    for (int i = 0; i < 16; ++i) {
        // Play answers whether the sound was already playing, not whether it started, so a fresh
        // start answers false.
        EXPECT_FALSE(sounds[i]->Play());
        EXPECT_TRUE(sounds[i]->IsSourcePlaying());
    }
    EXPECT_EQ(ZCSound::sourcesInUse, 16);
    EXPECT_TRUE(sounds[0]->Play()) << "a playing sound answers true";
    EXPECT_EQ(ZCSound::sourcesInUse, 16);

    ZCSound& last = *sounds[16];
    // A dropped play answers false just as a fresh start does. Only the playing flag, the source
    // and the unchanged count tell the two apart.
    EXPECT_FALSE(last.Play());
    EXPECT_FALSE(last.playing);
    EXPECT_EQ(last.source, 0u);
    EXPECT_EQ(ZCSound::sourcesInUse, 16);

    // Every sound ends by itself and gives its source back.
    EXPECT_TRUE(TickUntil(system, [] { return ZCSound::sourcesInUse == 0; }));
    for (ZCSound* sound : sounds) EXPECT_FALSE(sound->playing);
    last.Play();
    EXPECT_TRUE(last.IsSourcePlaying());
    EXPECT_EQ(ZCSound::sourcesInUse, 1);
    // The last sound is still playing here, so its removal also has to give its source back for
    // the count to reach 0.
    for (ZCSound* sound : sounds) EXPECT_EQ(system.RemoveSound(sound), 1);
    EXPECT_EQ(ZCSound::sourcesInUse, 0);
}

TEST(SoundSources, AWholeSoundReleasesItsSourceWithinATickOfItsEnd) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string ogg = test::MakeToneOgg(2, 0.2);
    ZCSound* sound = system.CreateSound(ogg.data(), Size(ogg), 1, true);
    ASSERT_NE(sound, nullptr);
    sound->Play();
    while (sound->IsSourcePlaying()) test::SleepSeconds(0.002);
    EXPECT_NE(sound->source, 0u) << "nothing releases it before the tick";
    // A single tick must notice that the source has stopped, release it and clear the playing
    // flag.
    system.Update();
    EXPECT_EQ(sound->source, 0u);
    EXPECT_FALSE(sound->playing);
    EXPECT_EQ(ZCSound::sourcesInUse, 0);
    EXPECT_EQ(system.RemoveSound(sound), 1);
}

TEST(SoundSources, ShutdownLetsGoOfSourcesSoThatSoundsOutliveTheDevice) {
    test::UseNullSoundDevice();
    // At 2 s both sounds are still playing when Shutdown is called, so the sources are freed by
    // the shutdown and not by the sounds ending.
    const std::string ogg = test::MakeToneOgg(2, 2.0);
    auto system = std::make_unique<ZCSoundSystem>();
    ASSERT_EQ(system->Init(), 1);
    ZCSound* whole = system->CreateSound(ogg.data(), Size(ogg), 1, true);
    ZCSound* streamed = system->CreateSound(ogg.data(), Size(ogg), 1, false);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(streamed, nullptr);
    whole->Play();
    streamed->Play();
    system->Shutdown();
    EXPECT_EQ(ZCSound::sourcesInUse, 0);
    EXPECT_TRUE(system->sounds.empty());
    // Shutdown has emptied the list, so the system no longer destroys these sounds. The -1 means
    // that ownership stays with the test, which deletes them itself.
    EXPECT_EQ(system->RemoveSound(whole), -1);
    system.reset();
    // Their owner destroys them later, with no device left.
    EXPECT_FALSE(whole->Play());
    delete whole;
    delete streamed;
}

TEST(SoundSources, RemovingASoundNotInTheListDestroysNothing) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string ogg = test::MakeToneOgg(1, 0.2);
    // This sound lives on the stack and was never listed by the system. Were RemoveSound to delete
    // it, the Play below would act on a destroyed object.
    ZCSound outsider;
    ASSERT_EQ(outsider.Setup(ogg.data(), Size(ogg), 1, true), 1);
    EXPECT_EQ(system.RemoveSound(&outsider), -1);
    EXPECT_EQ(system.RemoveSound(nullptr), -1);
    outsider.Play();
    EXPECT_TRUE(outsider.IsSourcePlaying());
    outsider.Stop();
}

TEST(SoundWithoutDevice, EveryOperationSucceedsQuietly) {
    if (test::RanInOwnProcess()) return;  // OpenAL reads its backend once
    test::UseNoSoundDevice();
    ZCSoundSystem system;
    EXPECT_EQ(system.Init(), -1);
    EXPECT_EQ(system.device, nullptr);
    // Two channels of 16-bit samples take 4 bytes a frame, so 0.2 s at 44100 Hz must decode to at
    // least 0.2 * 44100 * 4 = 35280 bytes, the bound checked on pcm below.
    const std::string ogg = test::MakeToneOgg(2, 0.2);
    ZCSound* whole = system.CreateSound(ogg.data(), Size(ogg), 1, true);
    ZCSound* streamed = system.CreateSound(ogg.data(), Size(ogg), 1, false);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(streamed, nullptr);
    EXPECT_EQ(whole->context, nullptr);
    // A whole sound is still decoded at set-up.
    EXPECT_GE(whole->pcm.size(), static_cast<size_t>(0.2 * 44100 * 4));
    // With no device no source is ever taken, so Update and Stop must cope with a sound that has
    // none, in both modes.
    for (ZCSound* sound : {whole, streamed}) {
        EXPECT_FALSE(sound->Play());
        EXPECT_FALSE(sound->Restart());
        EXPECT_FALSE(sound->IsSourcePlaying());
        sound->Update();
        sound->Stop();
        EXPECT_FALSE(sound->playing);
    }
    system.Update();
    EXPECT_EQ(ZCSound::sourcesInUse, 0);
    // The sounds are listed even though Init failed, so removing them still answers 1.
    EXPECT_EQ(system.RemoveSound(whole), 1);
    EXPECT_EQ(system.RemoveSound(streamed), 1);
    system.Shutdown();
}

// What Setup answers for bytes that are not a playable sound; every such
// sound is refused by the system and never listed.
TEST(SoundDecoding, BytesThatAreNotAPlayableSoundFailSetup) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string mono = test::MakeToneOgg(1, 0.5);
    std::string noise(4096, '\0');
    // A fixed formula gives the same bytes on every run, so a failure can be repeated. Each byte
    // is bits 13 to 20 of the product: index 0 gives 0x00 and index 1 gives 0xBB.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 2654435761u >> 13);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"text", "this is not an Ogg Vorbis file"},
        {"noise", noise},
        {"cut inside the headers", mono.substr(0, 200)},
        {"three channels", test::MakeToneOgg(3, 0.2)},
        {"four channels", test::MakeToneOgg(4, 0.2)},
    };
    for (const Case& c : cases) {
        for (bool whole : {true, false}) {
            ZCSound sound;
            EXPECT_EQ(sound.Setup(c.bytes.data(), Size(c.bytes), 1, whole), RESULT_FAILED)
                << c.what;
            EXPECT_EQ(system.CreateSound(c.bytes.data(), Size(c.bytes), 1, whole), nullptr)
                << c.what;
        }
    }
    ZCSound none;
    // The length is not zero here, so the null pointer itself has to be refused, unlike the
    // "empty" case, which has a valid pointer and length 0.
    EXPECT_EQ(none.Setup(nullptr, 100, 1, true), RESULT_FAILED);
    EXPECT_TRUE(system.sounds.empty());
}

// Damage after the headers is the decoder's to skip: the sound still plays to
// an end and gives its source back.
TEST(SoundDecoding, DamagedOrCutSoundsStillEndAndReleaseTheirSource) {
    test::UseNullSoundDevice();
    ZCSoundSystem system;
    ASSERT_EQ(system.Init(), 1);
    const std::string ogg = test::MakeToneOgg(2, 2.0);
    // Past the headers, which take the first few kilobytes.
    std::string damaged = ogg;
    // Every seventh byte between 60% and 70% of the file is changed; XOR with a nonzero value
    // never leaves a byte as it was. In a file of 10000 bytes that is 143 bytes, from 6000 up to
    // 6994.
    for (size_t i = damaged.size() * 6 / 10; i < damaged.size() * 7 / 10; i += 7) damaged[i] ^= 0x5A;
    const std::string cut = ogg.substr(0, ogg.size() / 2);
    for (const std::string* bytes : std::vector<const std::string*>{&damaged, &cut}) {
        for (bool whole : {true, false}) {
            ZCSound* sound = system.CreateSound(bytes->data(), Size(*bytes), 1, whole);
            ASSERT_NE(sound, nullptr);
            sound->Play();
            // The answer is not needed: if the bound passes first, the check of the playing flag
            // below fails and names the mode.
            TickUntil(system, [&] { return !sound->playing; });
            EXPECT_FALSE(sound->playing) << (whole ? "whole" : "streamed");
            EXPECT_EQ(ZCSound::sourcesInUse, 0);
            EXPECT_EQ(system.RemoveSound(sound), 1);
        }
    }
}

// The decoder's reads never leave the data, whatever it asks for.
TEST(SoundMemorySource, SeeksAreClampedToTheData) {
    const char data[10] = {};
    struct Case {
        int64_t start;
        int64_t offset;
        int whence;
        int answer;
        int64_t position;
    };
    // Positions stay within 0 to 10. An offset from SEEK_END is taken away from the length: 4
    // gives 10 - 4 = 6, while -4 gives 14, clamped to 10. The INT64 extremes need clamping without
    // first forming the sum, since 5 + INT64_MAX does not fit. An unknown whence, 7, answers -1
    // and leaves the position at 5.
    const Case cases[] = {
        {4, 3, SEEK_SET, 0, 3},          {4, -5, SEEK_SET, 0, 0},
        {4, 20, SEEK_SET, 0, 10},        {8, 3, SEEK_CUR, 0, 10},
        {8, -3, SEEK_CUR, 0, 5},         {2, -9, SEEK_CUR, 0, 0},
        {0, 0, SEEK_END, 0, 10},         {0, 4, SEEK_END, 0, 6},
        {0, -4, SEEK_END, 0, 10},        {0, INT64_MIN, SEEK_CUR, 0, 0},
        {5, INT64_MAX, SEEK_CUR, 0, 10}, {0, INT64_MIN, SEEK_END, 0, 10},
        {5, 1, 7, -1, 5},
    };
    for (const Case& c : cases) {
        ZCSound::MemorySource memory{data, 10, c.start};
        EXPECT_EQ(ZCSound::SeekCallback(&memory, c.offset, c.whence), c.answer);
        EXPECT_EQ(memory.position, c.position) << c.start << " " << c.offset << " " << c.whence;
        EXPECT_EQ(ZCSound::TellCallback(&memory), c.position);
    }
}

TEST(SoundMemorySource, ReadsStopAtTheEndOfTheData) {
    const char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    char out[16] = {};
    ZCSound::MemorySource memory{data, 10, 6};
    // Starting at 6 of 10 bytes, a request for 16 gets the last 4 and moves the position to the
    // end.
    EXPECT_EQ(ZCSound::ReadCallback(out, 1, 16, &memory), 4u);
    EXPECT_EQ(out[0], 6);
    EXPECT_EQ(out[3], 9);
    EXPECT_EQ(memory.position, 10);
    // At the end a read answers 0, which tells the decoder that the data is over.
    EXPECT_EQ(ZCSound::ReadCallback(out, 1, 16, &memory), 0u);
    memory.position = 2;
    // A request whose byte count overflows reads what remains.
    EXPECT_EQ(ZCSound::ReadCallback(out, SIZE_MAX / 2, 4, &memory), 8u);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(ZCSound::ReadCallback(out, 4, 0, &memory), 0u);
}

}  // namespace
