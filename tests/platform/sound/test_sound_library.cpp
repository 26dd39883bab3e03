// The sound library on sounds served by a resource manager, played on a
// device that mixes in real time and discards its output (the null backend).
// Frame time is set by hand, so the playlist moves exactly when told.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resource_manager.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_library.h"
#include "engine/platform/sound/sound_system.h"
#include "platform/support/ogg_fixtures.h"
#include "platform/support/sound_fixtures.h"
#include "platform/support/wave_capture.h"
#include "support/file_system_root.h"
#include "support/own_process.h"
#include "support/staged_data_link.h"

namespace fs = std::filesystem;

namespace {

float Gain(const ZCSound* sound) {
    float gain = -1.0f;
    if (sound->source != 0) alGetSourcef(sound->source, AL_GAIN, &gain);
    return gain;
}

float SecondsPlayed(const ZCSound* sound) {
    float seconds = -1.0f;
    if (sound->source != 0) alGetSourcef(sound->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// A resource manager of its own, made the application's for the test, over a
// folder of generated sounds mounted as "<test>/sounds".
class SoundLibrary : public testing::Test {
protected:
    void SetUp() override {
        test::UseNullSoundDevice();
        ASSERT_EQ(system.Init(), 1);
        RegisterResourceConverters();
        gResourceManager = &manager;
        gFrameDelta = 0.0f;
        folder = FileSystemInTempRoot()->GetResourceFolder() + TestFolderName();
        fs::create_directories(folder + "/sounds");
        const std::string tone = test::MakeToneOgg(1, 2.0);
        for (const char* name : {"a.ogg", "b.ogg", "c.ogg"}) WriteFileString(folder + "/sounds/" + name, tone);
        WriteFileString(folder + "/sounds/noise.ogg", "not a sound");
        ASSERT_EQ(manager.MountRepository((TestFolderName() + "/sounds").c_str()), 1);
    }
    void TearDown() override {
        gResourceManager = nullptr;
        gFrameDelta = 0.0f;
        fs::remove_all(folder);
    }

    // Loads the description with every "@" in it replaced by the sounds'
    // repository name.
    void Load(std::string xml) {
        const std::string repository = TestFolderName() + "/sounds";
        for (size_t at = xml.find('@'); at != std::string::npos; at = xml.find('@', at + repository.size()))
            xml.replace(at, 1, repository);
        ASSERT_TRUE(document.load_string(xml.c_str()));
        EXPECT_EQ(library.Load(document.child("sound")), 1);
    }
    ZCSoundDef& Def(const std::string& group, const std::string& name) {
        ZCSoundGroup* found = library.FindGroup(group);
        EXPECT_NE(found, nullptr) << group;
        ZCSoundDef* entry = found->FindSound(name);
        EXPECT_NE(entry, nullptr) << name;
        return *entry;
    }
    std::string Current(const std::string& group) { return library.FindGroup(group)->current->first; }
    // One frame of `seconds`.
    void Frame(float seconds) {
        gFrameDelta = seconds;
        library.Update();
    }

    ZCSoundSystem system;
    ZCResourceManager manager;
    std::string folder;
    pugi::xml_document document;
    ZCSoundLibrary library;
};

TEST_F(SoundLibrary, TheDescriptionBecomesGroupsOfEntries) {
    Load(R"(<sound>
      <group name="sounds">
        <s name="plain" path="x.ogg"/>
        <!-- a comment is no entry -->
        <t name="flags" path="y.ogg" streamed="yes" looped="True" cnt_buffers="3"/>
        <u name="off" streamed="0" looped="false" cnt_buffers="x"/>
        <v name="twice" path="first.ogg"/>
        <v name="twice" path="second.ogg"/>
      </group>
      <anything name="music"><e name="old"/></anything>
      <group name="music"><e name="new"/></group>
    </sound>)");
    struct Case {
        std::string name, path;
        bool streamed, looped;
        int cntBuffers;
    };
    const Case cases[] = {
        {"plain", "x.ogg", false, false, 0},
        {"flags", "y.ogg", true, true, 3},
        {"off", "", false, false, 0},
        {"twice", "second.ogg", false, false, 0},  // the later one wins
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ZCSoundDef& entry = Def("sounds", test.name);
        EXPECT_EQ(entry.name, test.name);
        EXPECT_EQ(entry.path, test.path);
        EXPECT_EQ(entry.streamed, test.streamed);
        EXPECT_EQ(entry.looped, test.looped);
        EXPECT_EQ(entry.cnt_buffers, test.cntBuffers);
        EXPECT_EQ(entry.sound, nullptr);
    }
    EXPECT_EQ(library.FindGroup("sounds")->sounds.size(), 4u);
    ZCSoundGroup* music = library.FindGroup("music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->FindSound("old"), nullptr);
    EXPECT_NE(music->FindSound("new"), nullptr);
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_FALSE(music->playing);
    EXPECT_EQ(library.FindGroup("absent"), nullptr);
}

TEST_F(SoundLibrary, GroupsLoadAndUnloadTheirSoundsThroughTheResourceManager) {
    Load(R"(<sound><group name="sounds">
      <e name="whole" path="@ a.ogg" streamed="1"/>
      <e name="stream" path="@ b.ogg"/>
      <e name="missing" path="@ absent.ogg"/>
      <e name="noise" path="@ noise.ogg"/>
    </group></sound>)");
    library.LoadGroup("absent");
    library.LoadGroup("sounds");
    library.LoadGroup("sounds");  // loaded sounds are not fetched again
    ZCSoundDef& whole = Def("sounds", "whole");
    ZCSoundDef& stream = Def("sounds", "stream");
    ASSERT_NE(whole.sound, nullptr);
    ASSERT_NE(stream.sound, nullptr);
    EXPECT_TRUE(whole.sound->whole);  // "streamed" is the whole-decode flag
    EXPECT_FALSE(stream.sound->whole);
    EXPECT_EQ(Def("sounds", "missing").sound, nullptr);
    EXPECT_EQ(Def("sounds", "noise").sound, nullptr);
    EXPECT_EQ(manager.FindByData(whole.sound)->useCount, 1);
    EXPECT_EQ(library.PlaySound("sounds", "missing"), -1);
    EXPECT_EQ(library.PlaySound("sounds", "noise"), -1);
    EXPECT_EQ(system.sounds.size(), 2u);

    // Unloading gives the uses back and forgets the sounds, which a clean-up
    // then frees: nothing of the library points at them any more.
    ASSERT_EQ(library.PlaySound("sounds", "stream"), 1);
    library.UnloadGroup("absent");
    library.UnloadGroup("sounds");
    EXPECT_EQ(whole.sound, nullptr);
    EXPECT_EQ(stream.sound, nullptr);
    manager.Cleanup();
    EXPECT_TRUE(system.sounds.empty());
    EXPECT_EQ(library.PlaySound("sounds", "stream"), -1);
    EXPECT_EQ(library.SetGroupVolume("sounds", 0.5f), 1);

    library.LoadGroup("sounds");
    EXPECT_NE(whole.sound, nullptr);
    EXPECT_EQ(library.PlaySound("sounds", "whole"), 1);
    EXPECT_TRUE(test::IsPlaying(*whole.sound));
    EXPECT_FLOAT_EQ(Gain(whole.sound), 0.5f);
    library.UnloadGroup("sounds");
}

TEST_F(SoundLibrary, PlaysAtTheGroupVolume) {
    Load(R"(<sound><group name="sounds"><e name="tone" path="@ a.ogg" streamed="1"/></group></sound>)");
    library.LoadGroup("sounds");
    ZCSound* sound = Def("sounds", "tone").sound;
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(library.PlaySound("absent", "tone"), -1);
    EXPECT_EQ(library.PlaySound("sounds", "absent"), -1);
    EXPECT_EQ(library.SetGroupVolume("absent", 1.0f), -1);

    // Volume 0: answered, never started.
    EXPECT_EQ(library.SetGroupVolume("sounds", 0.0f), 1);
    EXPECT_EQ(library.PlaySound("sounds", "tone"), 1);
    EXPECT_FALSE(test::IsPlaying(*sound));

    EXPECT_EQ(library.SetGroupVolume("sounds", 0.6f), 1);
    EXPECT_EQ(library.PlaySound("sounds", "tone"), 1);
    EXPECT_TRUE(test::IsPlaying(*sound));
    EXPECT_FLOAT_EQ(Gain(sound), 0.6f);

    // Playing it again while it sounds starts it from the beginning: its
    // position goes back from well into the sound.
    float before = 0.0f;
    ASSERT_TRUE(test::WaitFor([&] { return (before = SecondsPlayed(sound)) >= 0.5f; }));
    EXPECT_EQ(library.PlaySound("sounds", "tone"), 1);
    EXPECT_LT(SecondsPlayed(sound), before);

    // Volume 0 while it sounds silences it without stopping it.
    EXPECT_EQ(library.SetGroupVolume("sounds", 0.0f), 1);
    EXPECT_FLOAT_EQ(Gain(sound), 0.0f);
    EXPECT_TRUE(test::IsPlaying(*sound));
    library.UnloadGroup("sounds");
}

TEST_F(SoundLibrary, APlaylistRunsInNameOrderOnePerInterval) {
    Load(R"(<sound><group name="music">
      <e name="b" path="@ b.ogg" streamed="1"/>
      <e name="a" path="@ a.ogg" streamed="1"/>
      <e name="c" path="@ c.ogg" streamed="1"/>
    </group><group name="empty"/></sound>)");
    library.LoadGroup("music");
    ZCSoundGroup* music = library.FindGroup("music");

    Frame(5.0f);  // no playlist yet: nothing counts
    EXPECT_EQ(library.playlistAccumulator, 0.0f);
    EXPECT_EQ(library.PlayGroup("absent", 1.0f), -1);
    EXPECT_TRUE(library.playlistSwitch);
    EXPECT_EQ(library.PlayGroup("empty", 1.0f), -1);

    // At volume 0 nothing sounds, so every check moves on by one.
    library.SetGroupVolume("music", 0.0f);
    EXPECT_EQ(library.PlayGroup("music", 1.0f), 1);
    EXPECT_TRUE(music->playing);
    const std::vector<std::string> order = {"a", "b", "c", "a", "b"};
    EXPECT_EQ(Current("music"), order[0]);
    for (size_t step = 1; step < order.size(); ++step) {
        Frame(0.4f);
        Frame(0.4f);
        EXPECT_EQ(Current("music"), order[step - 1]) << "0.8 s is less than the interval";
        Frame(0.4f);
        EXPECT_EQ(Current("music"), order[step]);
        EXPECT_EQ(library.playlistAccumulator, 0.0f);
    }
    EXPECT_FALSE(test::IsPlaying(*music->current->second.sound));

    // With the volume back, the next check starts the next entry, and the
    // playlist waits while it sounds.
    library.SetGroupVolume("music", 0.7f);
    Frame(1.0f);
    ASSERT_EQ(Current("music"), "c");
    ZCSound* sound = Def("music", "c").sound;
    EXPECT_TRUE(test::IsPlaying(*sound));
    EXPECT_FLOAT_EQ(Gain(sound), 0.7f);
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(Current("music"), "c");
    // Once it has ended, the check after wraps around to the first entry.
    sound->Stop();
    Frame(1.0f);
    EXPECT_EQ(Current("music"), "a");
    EXPECT_TRUE(test::IsPlaying(*Def("music", "a").sound));
    library.UnloadGroup("music");
}

TEST_F(SoundLibrary, ThePlaylistPassesOverEntriesWithoutASound) {
    Load(R"(<sound><group name="music">
      <e name="1" path="@ absent.ogg"/>
      <e name="2" path="@ a.ogg"/>
    </group></sound>)");
    library.LoadGroup("music");
    EXPECT_EQ(library.PlayGroup("music", 2.5f), 1);
    EXPECT_EQ(Current("music"), "1");
    Frame(2.5f);
    EXPECT_EQ(Current("music"), "2");
    EXPECT_TRUE(test::IsPlaying(*Def("music", "2").sound));
    library.UnloadGroup("music");
}

// The data set's own description: every sound it names is staged, decodes
// and plays through the library.
TEST_F(SoundLibrary, TheShippedDescriptionPlays) {
    // The staged data set as the resource folder's "data", as the game has it.
    StagedDataLink link;
    ASSERT_EQ(manager.MountRepository("data/share/main/other"), 1);
    ASSERT_EQ(manager.MountRepository("data/share/sound"), 1);
    pugi::xml_document* description = manager.GetXml("data/share/main/other sound.xml");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(library.Load(description->child("sound")), 1);
    manager.Release(static_cast<const void*>(description));

    library.LoadGroup("music");
    library.LoadGroup("sounds");
    for (const char* group : {"music", "sounds"}) {
        ZCSoundGroup* found = library.FindGroup(group);
        ASSERT_NE(found, nullptr) << group;
        EXPECT_FALSE(found->sounds.empty());
        for (const auto& item : found->sounds) EXPECT_NE(item.second.sound, nullptr) << item.first;
    }
    EXPECT_FALSE(Def("music", "music_1").sound->whole);
    EXPECT_TRUE(Def("sounds", "btnclick").sound->whole);
    EXPECT_EQ(library.PlaySound("sounds", "btnclick"), 1);
    EXPECT_TRUE(test::IsPlaying(*Def("sounds", "btnclick").sound));
    EXPECT_EQ(library.PlayGroup("music", 2.5f), 1);
    EXPECT_TRUE(test::IsPlaying(*Def("music", "music_1").sound));
    library.UnloadGroup("music");
    library.UnloadGroup("sounds");
    manager.Cleanup();
    EXPECT_TRUE(system.sounds.empty());
}

// What is heard of a sound played through the library, captured from
// OpenAL's mixed output: the group's volume going to 0 silences it while it
// goes on playing, and it is heard again when the volume comes back. Runs in
// a process of its own (test::RanInOwnProcess): OpenAL reads its settings once.
TEST(SoundLibraryCapture, GroupVolumeZeroSilencesWithoutStopping) {
    if (test::RanInOwnProcess()) return;
    test::WaveCapture capture;
    const std::string folder = FileSystemInTempRoot()->GetResourceFolder() + TestFolderName();
    fs::create_directories(folder);
    WriteFileString(folder + "/tone.ogg", test::MakeToneOgg(2, 2.0));
    test::MixedSpan played, muted, unmuted;
    {
        ZCSoundSystem system;
        ASSERT_EQ(system.Init(), 1);
        RegisterResourceConverters();
        ZCResourceManager manager;
        gResourceManager = &manager;
        ASSERT_EQ(manager.MountRepository(TestFolderName().c_str()), 1);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(
            R"(<sound><group name="sounds"><e name="tone" path="tone.ogg"/></group></sound>)"));
        ZCSoundLibrary library;
        library.Load(document.child("sound"));
        library.LoadGroup("sounds");
        ZCSound* sound = library.FindGroup("sounds")->FindSound("tone")->sound;
        ASSERT_NE(sound, nullptr);
        // Each volume change is placed by the device's clock, which a loaded
        // machine does not skew the way it skews the wall clock.
        ALCdevice* device = system.device;
        {
            test::SoundThread thread(system);
            played = test::MixedAround(device, [&] { EXPECT_EQ(library.PlaySound("sounds", "tone"), 1); });
            test::WaitUntilMixed(device, played.after + 0.5);
            muted = test::MixedAround(device, [&] { library.SetGroupVolume("sounds", 0.0f); });
            test::WaitUntilMixed(device, muted.after + 0.5);
            EXPECT_TRUE(test::IsPlaying(*sound));
            unmuted = test::MixedAround(device, [&] { library.SetGroupVolume("sounds", 1.0f); });
            test::WaitUntilStopped(*sound, 20.0);
            test::WaitUntilMixed(device, test::MixedSeconds(device) + 0.2);
        }
        library.UnloadGroup("sounds");
        manager.Cleanup();
        gResourceManager = nullptr;
        system.Shutdown();
    }
    fs::remove_all(folder);
    ASSERT_TRUE(capture.Read());
    const double first = capture.FirstSound();
    ASSERT_GE(first, 0.0) << "nothing was heard";
    // Where a change made between two clock readings falls in the output, at
    // the earliest and at the latest.
    const auto earliest = [&](const test::MixedSpan& span) { return first + span.before - played.after; };
    const auto latest = [&](const test::MixedSpan& span) { return first + span.after - played.before; };
    EXPECT_GE(muted.before - played.after, 0.5);
    EXPECT_GE(unmuted.before - muted.after, 0.5);
    // Mixing works in blocks of a few milliseconds: keep clear of the edges.
    EXPECT_TRUE(capture.SoundsThroughout(first + 0.05, earliest(muted) - 0.05));
    EXPECT_TRUE(capture.QuietThroughout(latest(muted) + 0.1, earliest(unmuted) - 0.1));
    EXPECT_TRUE(capture.SoundsThroughout(latest(unmuted) + 0.1, first + 1.9));
    EXPECT_NEAR(capture.LastSound() - first, 2.0, 0.05);
}

}  // namespace
