// The lifecycle callbacks on their own, with a fake game object: the
// loading function's outcomes, pause and resume, and where input goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/plist_error.h"
#include "engine/core/property_map.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/loader.h"
#include "engine/platform/sound/sound_group.h"
#include "engine/platform/sound/sound_library.h"
#include "game/app/loading/load_trace.h"
#include "game/app/startup/startup.h"
#include "game/app/startup/startup_game.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"

namespace {

// Records what the start-up asked of it.
class FakeGame : public gcStartupGame {
public:
    // The trace step is opened before either failure switch takes effect, so a failed or throwing
    // load still leaves step 15 and the cursor file's path behind for the tests to read. When
    // throwInData is set, dataLoads is never looked at.
    bool LoadGameData(gcLoadTrace& trace) override {
        calls.push_back("data");
        trace.Begin(15, "cursor", "data/share/main/other gCursor.xml");
        if (throwInData) throw PlistError("unexpected element <frob>");
        return dataLoads;
    }
    bool LoadTitleWindows(gcLoadTrace&) override {
        calls.push_back("title windows");
        return true;
    }
    void LoadPlayScreens(gcLoadTrace&) override { calls.push_back("play screens"); }
    // The path is recorded before the answer is given, so a level that fails to open still shows
    // up in calls.
    bool StartLevelByPath(const std::string& path) override {
        calls.push_back("level " + path);
        return levelLoads;
    }
    void ShowTitle(bool first) override { calls.push_back(first ? "title first" : "title"); }
    void Update() override { calls.push_back("update"); }
    void Render() override { calls.push_back("render"); }
    void OnPointerDown(int key) override { calls.push_back("down " + std::to_string(key)); }
    void OnPointerUp(int key) override { calls.push_back("up " + std::to_string(key)); }
    void OnPointerMove() override { calls.push_back("move"); }
    // Only whether the pointer is null is kept; the profile itself is not touched.
    void SelectPlayer(gPlayer_Solitaire* player) override { calls.push_back(player ? "select" : "select none"); }
    void EndGameplay() override { calls.push_back("end"); }
    void Exit() override { calls.push_back("exit"); }

    // One entry per call, in call order. Tests that compare the whole vector therefore also prove
    // that nothing else was called in between or afterwards.
    std::vector<std::string> calls;
    bool dataLoads = true;
    bool throwInData = false;
    bool levelLoads = true;
};

// Empty Render and Update make the loader concrete without drawing anything; the tests use it only
// to read back the progress that the loading function reports.
class Loader : public ZOR::ZC_LOADER {
public:
    Loader() : ZOR::ZC_LOADER(nullptr) {}
    void Render() override {}
    void Update() override {}
};

// The start-up takes a plain function for reaching the game, which cannot capture the fixture, so
// the current test's fake is passed through this global.
FakeGame* gFake = nullptr;
gcStartupGame* AccessFake() { return gFake; }

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        gFake = &fake;
        SetStartupGameAccess(AccessFake);
        // The trace is shared by the whole process; without the reset a step or reason from an
        // earlier test could be mistaken for this one's.
        GetLoadTrace().Reset();
        // State 0 stands for loading and 1 for running, so each test begins as if loading were
        // still under way.
        gAppState = 0;
        gCommandLine = &commandLine;
    }
    // The globals set here point into the fixture, or at a test's local player, and would dangle
    // once the test is over; each is put back before the next test starts.
    void TearDown() override {
        SetStartupGameAccess(nullptr);
        gFake = nullptr;
        gAppState = 0;
        gCommandLine = nullptr;
        gcApp::Instance().SetServices(gcAppServices());
        gcApp::Instance().SetPlayer(nullptr);
    }

    // A sound library with the two groups at full volume, installed in the locator.
    void InstallSounds() {
        pugi::xml_document document;
        document.load_string("<sound><group name=\"music\"/><group name=\"sounds\"/></sound>");
        sounds.Load(document.document_element());
        gcAppServices services;
        services.sounds = &sounds;
        gcApp::Instance().SetServices(services);
    }
    // Needs InstallSounds first, because that creates the groups looked up here.
    float Volume(const char* group) { return sounds.FindGroup(group)->volume; }

    FakeGame fake;
    Loader loader;
    ZCPropertyMap commandLine;
    ZCSoundLibrary sounds;
};

TEST_F(Lifecycle, LoadingRunsTheStagesThenShowsTheTitle) {
    EXPECT_EQ(OnLoadingDone(&loader), 1);
    EXPECT_EQ(loader.GetProgress(), 100);
    // No select entry appears: choosing the profile is left to OnLoadingFinished.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"data", "title windows", "play screens", "title first"}));
}

TEST_F(Lifecycle, FailedDataLoadAnswersFailedAndStaysAtTen) {
    fake.dataLoads = false;
    EXPECT_EQ(OnLoadingDone(&loader), -112);
    EXPECT_EQ(loader.GetProgress(), 10);
    // The single entry shows that a failed data stage stops the later stages and the title too.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"data"}));
    EXPECT_EQ(GetLoadTrace().Get().step, 15);
}

// A reader's error on the loading thread ends the loading like a failed
// stage, with the reason kept for the player's message.
TEST_F(Lifecycle, ErrorRaisedWhileLoadingIsAFailedLoad) {
    // dataLoads stays true, so the failure can come only from the exception, which must be turned
    // into an answer inside OnLoadingDone.
    fake.throwInData = true;
    EXPECT_EQ(OnLoadingDone(&loader), -112);
    const gcLoadTrace::Entry entry = GetLoadTrace().Get();
    EXPECT_EQ(entry.step, 15);
    EXPECT_NE(entry.reason.find("unexpected element <frob>"), std::string::npos) << entry.reason;
    const std::string text = gcLoadTrace::Describe(entry);
    EXPECT_NE(text.find("gCursor.xml"), std::string::npos) << text;
}

TEST_F(Lifecycle, CommandLineLevelOpensInsteadOfTheTitle) {
    commandLine.SetString("level", "Pack01/Level03.xml");
    EXPECT_EQ(OnLoadingDone(&loader), 1);
    EXPECT_EQ(fake.calls.back(), "level Pack01/Level03.xml");
}

TEST_F(Lifecycle, CommandLineLevelThatFailsShowsTheTitleAndSaysWhy) {
    commandLine.SetString("level", "Pack01/Nothing.xml");
    fake.levelLoads = false;
    testing::internal::CaptureStderr();
    // A level that cannot be opened is not a failed load: the answer is still 1 and the progress
    // still reaches 100.
    EXPECT_EQ(OnLoadingDone(&loader), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fake.calls.back(), "title first");
    EXPECT_NE(err.find("Pack01/Nothing.xml"), std::string::npos) << err;
    EXPECT_EQ(loader.GetProgress(), 100);
}

// One row gives the starting conditions and what is expected after a pause and then a resume.
// pausedMusic is checked against both groups; the resumed volumes are separate because a profile
// may set them differently. RunningWithProfile, for example, goes from 1.0 to 0.0 in both, then to
// 0.3 for music and 0.6 for sounds.
struct PauseCase {
    const char* name;
    bool game;
    int32_t state;
    bool player;
    int pauseAnswer;
    float pausedMusic;
    int resumeAnswer;
    float resumedMusic;
    float resumedSounds;
};

// Before the game exists and while loading nothing changes; while running a
// pause silences both groups and a resume brings back the profile's
// volumes, or 0.8 without one.
const PauseCase kPauses[] = {
    {"NoGame", false, 1, false, 0, 1.0f, 0, 1.0f, 1.0f},
    {"Loading", true, 0, false, 1, 1.0f, 1, 1.0f, 1.0f},
    {"RunningWithoutProfile", true, 1, false, 0, 0.0f, 0, 0.8f, 0.8f},
    {"RunningWithProfile", true, 1, true, 0, 0.0f, 0, 0.3f, 0.6f},
};

class LifecyclePause : public Lifecycle, public testing::WithParamInterface<PauseCase> {};

TEST_P(LifecyclePause, Table) {
    const PauseCase& c = GetParam();
    InstallSounds();
    // Removes the access function that SetUp installed, which is how the start-up sees that no
    // game exists yet.
    if (!c.game) SetStartupGameAccess(nullptr);
    gAppState = c.state;
    gPlayer_Solitaire player;
    // The two volumes differ so that swapped groups would be noticed. They count only in rows that
    // install the player; otherwise the resume gives 0.8.
    player.SetMusicVolume(0.3f);
    player.SetSoundVolume(0.6f);
    if (c.player) gcApp::Instance().SetPlayer(&player);
    EXPECT_EQ(OnAppPause(0), c.pauseAnswer);
    EXPECT_FLOAT_EQ(Volume("music"), c.pausedMusic);
    EXPECT_FLOAT_EQ(Volume("sounds"), c.pausedMusic);
    EXPECT_EQ(OnAppResume(0), c.resumeAnswer);
    EXPECT_FLOAT_EQ(Volume("music"), c.resumedMusic);
    EXPECT_FLOAT_EQ(Volume("sounds"), c.resumedSounds);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PauseCase; failures then print the row's name instead of its raw bytes.
void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecyclePause, testing::ValuesIn(kPauses),
                         [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

// While loading the game gets no input; once running it gets every key,
// button and move.
TEST_F(Lifecycle, InputReachesTheGameOnlyOnceRunning) {
    EXPECT_EQ(OnAppPointerDown(1), 1);
    EXPECT_EQ(OnAppPointerUp(1), 1);
    EXPECT_EQ(OnAppPointerMove(0), 1);
    EXPECT_TRUE(fake.calls.empty());
    gAppState = 1;
    OnAppPointerDown(2);
    OnAppPointerUp(2);
    OnAppPointerMove(0);
    // The keys sent while loading were 1 and these are 2, so an early press held back and
    // delivered late would show up here.
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"down 2", "up 2", "move"}));
}

// The end of loading selects the profile list's current profile on the main
// thread, with none when there is no list.
TEST_F(Lifecycle, LoadingFinishedSelectsTheCurrentProfile) {
    EXPECT_EQ(OnLoadingFinished(), 1);
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"select none"}));
}

}  // namespace
