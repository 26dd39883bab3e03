// Sounds served by the resource manager on a device that plays in real time
// and discards its output (the null backend).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/resource_manager.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_system.h"
#include "platform/support/ogg_fixtures.h"
#include "platform/support/sound_fixtures.h"
#include "support/file_system_root.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

class ResourceSounds : public testing::Test {
protected:
    // The null device is chosen before Init opens the sound system, and the files are written
    // before their folder is mounted. The lengths matter: the 2.0 second tone must still be
    // playing when a test frees it.
    void SetUp() override {
        test::UseNullSoundDevice();
        ASSERT_EQ(system.Init(), 1);
        RegisterResourceConverters();
        folder = FileSystemInTempRoot()->GetResourceFolder() + TestFolderName();
        fs::create_directories(folder + "/sounds");
        WriteFileString(folder + "/sounds/short.ogg", test::MakeToneOgg(1, 0.2));
        WriteFileString(folder + "/sounds/long.ogg", test::MakeToneOgg(2, 2.0));
        WriteFileString(folder + "/sounds/noise.ogg", "not a sound at all");
        ASSERT_EQ(manager->MountRepository((TestFolderName() + "/sounds").c_str()), 1);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Compares pointer values only and never reads through sound.
    bool Listed(ZCSound* sound) const {
        return std::find(system.sounds.begin(), system.sounds.end(), sound) != system.sounds.end();
    }

    // The manager is declared after the system and so is destroyed first, while the system still
    // exists. It sits in a unique_ptr so that a test can end it earlier, at a moment of its
    // choosing.
    ZCSoundSystem system;
    std::unique_ptr<ZCResourceManager> manager = std::make_unique<ZCResourceManager>();
    std::string folder;
};

TEST_F(ResourceSounds, ASoundLivesOnItsBytesUntilACleanupFreesBoth) {
    ZCSound* sound = manager->GetSound("short.ogg", 3, true);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->whole);
    EXPECT_EQ(sound->cnt_buffers, 3);
    // The second call asks for 1 buffer and a stream but gets the existing object, so the first
    // caller's settings stand and only the use count rises.
    EXPECT_EQ(manager->GetSound("short.ogg", 1, false), sound);  // held: made once
    ZCResourceEntry* entry = manager->Lookup("short.ogg");
    EXPECT_EQ(entry->kind, RESOURCE_SOUND);
    EXPECT_EQ(entry->useCount, 2);
    EXPECT_EQ(sound->memory.data, entry->encodedBytes);  // it decodes from the entry's bytes
    EXPECT_TRUE(Listed(sound));

    // Release returns 0 while uses remain and 1 when the last one goes. With a count of 2, the
    // first Cleanup therefore keeps the sound; the second frees the sound and its bytes together,
    // since the sound reads from them.
    EXPECT_EQ(manager->Release(static_cast<const void*>(sound)), 0);
    manager->Cleanup();
    EXPECT_TRUE(Listed(sound));
    EXPECT_EQ(manager->Release(static_cast<const void*>(sound)), 1);
    manager->Cleanup();
    EXPECT_TRUE(system.sounds.empty());
    EXPECT_FALSE(entry->loaded);
    EXPECT_EQ(entry->encodedBytes, nullptr);
}

TEST_F(ResourceSounds, AStreamPlayingWhileItIsFreedStopsFirst) {
    // Keeps the sound system ticking on another thread, so the Cleanup below runs alongside it.
    test::SoundThread thread(system);
    ZCSound* sound = manager->GetSound("long.ogg", 1, false);
    ASSERT_NE(sound, nullptr);
    sound->Play();
    // The wait is a tenth of the 2.0 second tone, so the sound cannot have ended by itself before
    // the check.
    test::SleepSeconds(0.2);  // the sound thread refills its buffers meanwhile
    EXPECT_TRUE(test::IsPlaying(*sound));
    // Released by name this time. It was the only use, so Cleanup frees the sound although nothing
    // stopped it beforehand.
    manager->Release("long.ogg");
    manager->Cleanup();
    EXPECT_TRUE(system.sounds.empty());
    EXPECT_EQ(ZCSound::sourcesInUse, 0);
    test::SleepSeconds(0.05);  // ticks after the free touch nothing of it
}

TEST_F(ResourceSounds, BytesThatAreNotASoundGiveNone) {
    EXPECT_EQ(manager->GetSound("noise.ogg", 1, true), nullptr);
    // The entry exists even though its conversion failed, but it keeps no bytes and counts no use,
    // so the caller has nothing to release.
    ZCResourceEntry* entry = manager->Lookup("noise.ogg");
    EXPECT_FALSE(entry->loaded);
    EXPECT_EQ(entry->data, nullptr);
    EXPECT_EQ(entry->encodedBytes, nullptr);
    EXPECT_EQ(entry->useCount, 0);
    EXPECT_TRUE(system.sounds.empty());
    EXPECT_EQ(manager->GetSound("absent.ogg", 1, true), nullptr);
}

TEST_F(ResourceSounds, SoundsFromAnEncryptedArchive) {
    const ProgramResult zip = RunProgram(
        {"zip", "-q", "-X", "-P", "sound password", folder + "/pack.zip", "short.ogg"},
        folder + "/sounds");
    ASSERT_EQ(zip.status, 0) << zip.err;
    manager->SetArchivePassword("sound password");
    ASSERT_EQ(manager->MountRepository((TestFolderName() + "/pack.zip").c_str()), 1);
    // The repository prefix picks the archive's copy, because short.ogg exists in both mounted
    // places. The two copies are separate entries, hence two sounds in the system's list.
    ZCSound* sound = manager->GetSound((TestFolderName() + "/pack.zip short.ogg").c_str(), 1, true);
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound, manager->GetSound("short.ogg", 1, true));  // the folder's own file
    EXPECT_EQ(system.sounds.size(), 2u);
}

TEST_F(ResourceSounds, AManagerOutlivingTheSoundSystemStillFreesItsSounds) {
    ZCSound* sound = manager->GetSound("short.ogg", 1, true);
    ASSERT_NE(sound, nullptr);
    sound->Play();
    // The application's order: the sound system goes first, the manager
    // after it, with the sound still counted as used.
    system.Shutdown();
    // Shutdown detaches the sound but does not delete it; the manager still owns it with a use
    // count of 1. Resetting the manager must then free it without a Release, a Cleanup or a
    // running sound system.
    EXPECT_EQ(sound->context, nullptr);
    manager.reset();
}

}  // namespace
