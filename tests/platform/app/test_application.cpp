/*
 * Takes the application object through whole runs: the program entry and its command line, init
 * and shutdown, the display mode, and the main loop until it ends. Tests put free functions into
 * the engine's callback slots with ScopedSlot, and these functions share results with the test
 * body through globals such as gLoop, gBoxes and gUpdatesLeft, which must be reset before a run. A
 * loop test ends only when a callback clears gApplication->running, so that callback has to be in
 * its slot before Run is called.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/property_map.h"
#include "engine/core/resource_converters.h"
#include "engine/core/resource_manager.h"
#include "engine/core/result_codes.h"
#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/input.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/render/render.h"
#include "engine/platform/sound/sound_system.h"
#include "engine/platform/app/system_services.h"
#include "engine/platform/app/thread.h"
#include "platform/support/app_fixture.h"
#include "platform/support/sdl_events.h"
#include "platform/support/sound_fixtures.h"
#include "support/own_process.h"

namespace {

using test::FakeClock;
using test::RecordedCallbacks;
using test::ScopedSlot;

// --- the program entry -----------------------------------------------------

int EntryAnswer(intptr_t) { return 4242; }

// A dash opens a name, and a plain argument becomes the value of the name before it, the latest
// one winning: "-level A B" stores B. A further dash argument gives the earlier name the value
// "1", even over a value already read, so "-level A -z" stores level as 1. A name that ends the
// line is not stored, and neither is the program path or a plain argument with no name before it.
TEST(ApplicationMain, CommandLineBecomesNamesAndValues) {
    const struct {
        std::vector<const char*> arguments;
        std::vector<std::pair<std::string, std::string>> stored;
        std::vector<std::string> absent;
    } cases[] = {
        {{"/usr/games/solitaire", "-x"}, {}, {"x", "/usr/games/solitaire"}},
        {{"solitaire", "-a", "-b"}, {{"a", "1"}}, {"b"}},
        {{"solitaire", "value"}, {}, {"value", "solitaire"}},
        {{"solitaire", "-level", "Pack01/Level03"}, {{"level", "Pack01/Level03"}}, {}},
        {{"solitaire", "-level", "A", "B"}, {{"level", "B"}}, {}},
        {{"solitaire", "-level", "A", "-z"}, {{"level", "1"}}, {"z"}},
        {{"solitaire", "-a", "-b", "x"}, {{"a", "1"}, {"b", "x"}}, {}},
        {{"solitaire", "-level", "x", "-f"}, {{"level", "1"}}, {"f"}},
    };
    ScopedSlot entry(OnEntry, EntryAnswer);
    for (const auto& c : cases) {
        std::vector<char*> argv;
        // The casts only satisfy the char** parameter. The arguments are string literals, so
        // parsing must not write into them.
        for (const char* a : c.arguments) argv.push_back(const_cast<char*>(a));
        // The entry callback's own answer has to come back unchanged; 4242 cannot be mistaken for
        // a success or failure code.
        EXPECT_EQ(ApplicationMain(static_cast<int>(argv.size()), argv.data()), 4242);
        ASSERT_NE(gCommandLine, nullptr);
        for (const auto& [key, value] : c.stored) {
            EXPECT_TRUE(gCommandLine->Has(key)) << key;
            EXPECT_EQ(gCommandLine->Get(key).GetString(), value) << key;
        }
        for (const std::string& key : c.absent) EXPECT_FALSE(gCommandLine->Has(key)) << key;
    }
    // The map outlives ApplicationMain, so the test frees it and clears the global; otherwise
    // later tests would find a dangling pointer.
    delete gCommandLine;
    gCommandLine = nullptr;
}

TEST(ApplicationMain, WithoutAnEntryAnswersMissingAndExitStatusIsOne) {
    char program[] = "solitaire";
    char* argv[] = {program};
    // An entry left in the slot by another test would be run here, and the missing case would not
    // be reached.
    ASSERT_EQ(OnEntry, nullptr);
    EXPECT_EQ(ApplicationMain(1, argv), RESULT_MISSING);
    delete gCommandLine;
    gCommandLine = nullptr;

    // The process status has just two outcomes here: 0 for a finished run, and 1 for a failed
    // start as well as for a missing entry.
    EXPECT_EQ(ExitStatusFor(kApplicationFinished), 0);
    EXPECT_EQ(ExitStatusFor(kApplicationFailed), 1);
    EXPECT_EQ(ExitStatusFor(RESULT_MISSING), 1);
}

TEST(ApplicationMainDeathTest, DefaultQuitRequestEndsTheProcessAsAFailedStart) {
    // The threadsafe style starts the test program afresh for the child instead of only forking,
    // so threads left by earlier tests cannot disturb it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child process, so the callbacks that RegisterApplication installs
    // vanish with it and the parent's slots stay as they were.
    EXPECT_EXIT(
        {
            RegisterApplication(EntryAnswer);
            FireCallback(OnQuitRequest);
        },
        testing::ExitedWithCode(1), "");
}

// --- init and shutdown -----------------------------------------------------

class Application : public test::AppFixture {};

TEST_F(Application, InitCreatesThePlatformObjectsAndShutdownClearsThem) {
    ASSERT_EQ(app->Init(""), 1);
    EXPECT_EQ(app->title, "");
    ASSERT_NE(gInput, nullptr);
    ASSERT_NE(gMainWindow, nullptr);
    ASSERT_NE(gRender, nullptr);
    ASSERT_NE(gFrameClock, nullptr);
    // Each tick writes the frame time to this global, which is where CountRender below reads it.
    EXPECT_EQ(gFrameClock->output, &gFrameDelta);
    ASSERT_NE(gResourceManager, nullptr);
    EXPECT_EQ(gResourceManager->GetRepositoryCount(), 0u);
    EXPECT_NE(gResourceConverters.createTexture, nullptr);
    ASSERT_NE(gSoundSystem, nullptr);
    EXPECT_NE(gSoundSystem->device, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(gMainWindow->GetHandle()), "");
    // Init records the desktop size, so an override of the screen size has to be set before Init
    // to be seen.
    EXPECT_EQ(app->desktopWidth, GetScreenSize().x);
    EXPECT_EQ(app->desktopHeight, GetScreenSize().y);

    EXPECT_EQ(app->Shutdown(), 1);
    EXPECT_EQ(gInput, nullptr);
    // This pointer leads into the input object, so it must be cleared together with gInput.
    EXPECT_EQ(gMousePosition, nullptr);
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(gRender, nullptr);
    EXPECT_EQ(gFrameClock, nullptr);
    EXPECT_EQ(gResourceManager, nullptr);
    EXPECT_EQ(gSoundSystem, nullptr);
}

int AnswerFailed(intptr_t) { return RESULT_FAILED; }

TEST_F(Application, InitAnswersWhatTheInitCallbackAnswers) {
    ScopedSlot failing(OnInit, AnswerFailed);
    // The callback's answer becomes the answer of Init. It is negative, which is what
    // StartLikeTheGame below tests for.
    EXPECT_EQ(app->Init(""), RESULT_FAILED);
}

std::vector<std::string> gBoxes;

void RecordBox(const char* caption, const char* text) {
    gBoxes.push_back(std::string(caption) + "|" + text);
}

// Without a GL 3.3 context there is nothing to draw with: init must say so
// and fail instead of running a loop that shows nothing.
TEST_F(Application, InitFailsWithItsMessageWhenTheRendererCannotStart) {
    if (test::RanInOwnProcess()) return;  // Mesa reads the override once
    setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
    gBoxes.clear();
    MessageBoxFunction previous = SetMessageBoxFunction(RecordBox);
    const int result = app->Init("");
    // The earlier box function and the environment are put back before the checks, because a
    // failed ASSERT returns from the test at once and would leave them changed.
    SetMessageBoxFunction(previous);
    unsetenv("MESA_GL_VERSION_OVERRIDE");

    EXPECT_EQ(result, -1);
    ASSERT_EQ(gBoxes.size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests a prefix and leaves
    // the rest of the message free.
    EXPECT_EQ(gBoxes[0].rfind("Error|The renderer could not be started", 0), 0u) << gBoxes[0];
}

// No sound device is no failure: the user is told, and the game goes on
// with a sound system that stays silent.
TEST_F(Application, InitWarnsWithoutASoundDeviceAndGoesOn) {
    if (test::RanInOwnProcess()) return;  // OpenAL reads its backend once
    test::UseNoSoundDevice();
    gBoxes.clear();
    MessageBoxFunction previous = SetMessageBoxFunction(RecordBox);
    const int result = app->Init("");
    SetMessageBoxFunction(previous);

    EXPECT_EQ(result, 1);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0],
              "Warning|No sound device has been detected. The game will continue without audio.");
    ASSERT_NE(gSoundSystem, nullptr);
    // A null device marks the silent sound system; the object itself must still exist.
    EXPECT_EQ(gSoundSystem->device, nullptr);
}

TEST_F(Application, DisplayModeSwitchesWindowAndRendererTogether) {
    SetScreenSizeOverride(ZS_POINT(1920, 1080));
    ASSERT_EQ(app->Init(""), 1);
    app->SetDisplayMode(1024, 768, true, true);
    EXPECT_TRUE(app->fullscreen);
    EXPECT_TRUE(gMainWindow->fullscreen);
    // The smaller ratio decides: 1080 / 768 = 1.40625, while the width alone would allow 1920 /
    // 1024 = 1.875.
    EXPECT_FLOAT_EQ(gMainWindow->letterboxScale, 1.40625f);
    app->SetDisplayMode(1024, 768, false, true);
    EXPECT_FALSE(gMainWindow->fullscreen);
}

// --- the main loop against a fake clock ------------------------------------

struct LoopRecord {
    int updates = 0;
    int renders = 0;
    double gameTime = 0.0;  // the frame time the render callback was given
    // Fake milliseconds that one update takes. The fake clock stands still while code runs, so
    // work has a duration only through such an advance.
    uint32_t updateCost = 0;
    uint32_t renderCost = 0;
    // Clock reading, in milliseconds, from which the next update ends the loop.
    uint32_t stopAt = 0;
};
LoopRecord gLoop;

// Advances the clock before testing for the end, so the update that reaches stopAt is itself
// counted and is the last one.
int CountUpdate(intptr_t) {
    ++gLoop.updates;
    FakeClock::Advance(gLoop.updateCost);
    if (FakeClock::Now() >= gLoop.stopAt) gApplication->running = false;
    return 1;
}

int CountRender(intptr_t) {
    ++gLoop.renders;
    gLoop.gameTime += gFrameDelta;
    FakeClock::Advance(gLoop.renderCost);  // drawing, or waiting for vertical sync
    return 1;
}

// Ten seconds of fake time at both limits and without either, on displays
// that present at once (no vertical sync), at 144 Hz, or slowly: the update
// and render counts follow the limits, and the game time the render callback
// is given follows real time.
TEST_F(Application, LoopKeepsItsRatesAndGameTimeFollowsRealTime) {
    // The counts come from ten seconds of fake time: a limit of 60 gives 600 and one of 30 gives
    // 300. Drawing that takes 30 ms allows only 10000 / 30 = 333 passes, below the limit. Without
    // an update limit the 1 ms update cost sets the pace at 10000. Without a render limit there is
    // one render for each update, hence 600.
    const struct {
        const char* name;
        int updateLimit, renderLimit;
        uint32_t updateCost, renderCost;
        int updates, renders;  // expected, within 3
        bool sleepsEverySlot;  // else hardly ever (an update limit) or never
    } cases[] = {
        {"60/60 no vsync", 60, 60, 0, 0, 600, 600, true},
        {"60/60 at 144 Hz", 60, 60, 0, 7, 600, 600, true},
        {"60/60 slow drawing", 60, 60, 0, 30, 333, 333, false},
        {"60/30", 60, 30, 0, 0, 600, 300, true},
        {"no update limit", 0, 60, 1, 0, 10000, 600, false},
        {"no render limit", 60, 0, 0, 0, 600, 600, true},
    };
    ASSERT_EQ(app->Init(""), 1);
    ScopedSlot update(OnUpdate, CountUpdate);
    ScopedSlot render(OnRender, CountRender);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gLoop = LoopRecord();
        gLoop.updateCost = c.updateCost;
        gLoop.renderCost = c.renderCost;
        app->updateLimit = c.updateLimit;
        app->renderLimit = c.renderLimit;
        // Time and counts carried over from the previous case would bring extra updates or renders
        // at the start of this one.
        app->updateAccumulator = app->renderAccumulator = app->unrenderedTime = 0.0f;
        app->updatesThisSecond = app->framesThisSecond = 0;
        // Both clocks measure from their last tick. Ticking them here drops the time that passed
        // before the case, which would otherwise enter its first frame.
        app->limiterClock.Tick();
        gFrameClock->Tick();
        const int sleepsBefore = FakeClock::SleepCount();
        const uint32_t start = FakeClock::Now();
        gLoop.stopAt = start + 10000;

        app->Run();
        ASSERT_NE(app->soundThread, nullptr);
        // Run leaves its sound thread going when it returns, so the thread must be ended here and
        // the pointer cleared.
        EXPECT_TRUE(app->soundThread->Terminate());  // the next case starts its own
        app->soundThread = nullptr;

        // Measured rather than taken as 10 seconds, since the last pass can run beyond stopAt by
        // the cost of its drawing.
        const double realTime = (FakeClock::Now() - start) / 1000.0;
        const int sleeps = FakeClock::SleepCount() - sleepsBefore;
        EXPECT_NEAR(gLoop.updates, c.updates, 3);
        EXPECT_NEAR(gLoop.renders, c.renders, 3);
        // The update that ends the loop is not followed by a render, so the time of that last
        // frame is missing from the sum. The tolerance of 0.05 s has room for one frame of 30 ms.
        EXPECT_NEAR(gLoop.gameTime, realTime, 0.05);
        if (c.sleepsEverySlot) {
            // With time to spare in each slot, the loop must sleep at least once per update
            // instead of spinning.
            EXPECT_GE(sleeps, gLoop.updates);
        } else {
            // Drawing for 30 ms overruns a slot of about 16.7 ms, so there is nothing left to wait
            // for beyond a stray sleep or two. Without an update limit the loop must not sleep at
            // all.
            EXPECT_LE(sleeps, c.updateLimit == 0 ? 0 : 2);
        }
    }
}

// --- ending the loop ---------------------------------------------------------

class ApplicationLoop : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_EQ(app->Init(""), 1);
        // Without limits a pass is one update and one render with no waiting, which makes the
        // order of calls exact.
        app->updateLimit = 0;
        app->renderLimit = 0;
        // Creating the window can queue events of its own. They are drained before the recorder
        // exists, so that they do not show up among the recorded calls.
        test::PumpMessages();
        callbacks = std::make_unique<RecordedCallbacks>();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the recorder was made after Init and goes before the
        // application does.
        callbacks.reset();
        AppFixture::TearDown();
    }
    std::unique_ptr<RecordedCallbacks> callbacks;
};

// Must be above zero before Run. The callback compares after decrementing, so a start at 0 would
// go to -1 and the loop would not end.
int gUpdatesLeft = 0;

int UpdateThenQuit(intptr_t) {
    // A function in the slot takes the recorder's place there, so it has to add its own entry to
    // the list.
    RecordedCallbacks::Calls().push_back("OnUpdate");
    if (--gUpdatesLeft == 0) gApplication->running = false;
    return 1;
}

// Fits both the key and the quit slot and records the value it was given: 27 for Escape, 0 for a
// quit request.
int Quit(intptr_t value) {
    RecordedCallbacks::Calls().push_back("Quit:" + std::to_string(value));
    gApplication->running = false;
    return 1;
}

// Three updates but two renders: the third update clears running, and the loop tests it again
// before drawing.
TEST_F(ApplicationLoop, QuitFromTheUpdateCallbackSkipsThatRenderAndExitsOnce) {
    gUpdatesLeft = 3;
    ScopedSlot update(OnUpdate, UpdateThenQuit);
    app->Run();
    EXPECT_EQ(RecordedCallbacks::Calls(),
              (std::vector<std::string>{"OnStart", "OnUpdate", "OnRender", "OnUpdate", "OnRender",
                                        "OnUpdate", "OnExit"}));
}

TEST_F(ApplicationLoop, QuitFromAKeyCallbackEndsTheLoopInsideTheUpdateStep) {
    ScopedSlot keyDown(OnKeyDown, Quit);
    // Queued before Run, so the pump of the first update step delivers it, after OnUpdate and
    // before any render.
    test::PushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    app->Run();
    EXPECT_EQ(RecordedCallbacks::Calls(),
              (std::vector<std::string>{"OnStart", "OnUpdate", "Quit:27", "OnExit"}));
    // The loop ended before the key states were aged, so the press still counts as new.
    EXPECT_TRUE(gInput->IsPressedNow(27));
}

TEST_F(ApplicationLoop, FocusAndCloseReachTheGameAndTheWindowStaysOpen) {
    // The recorder would only note the request and Run would go on for ever; this slot is what
    // ends it.
    ScopedSlot quit(OnQuitRequest, Quit);
    const uint32_t id = SDL_GetWindowID(gMainWindow->GetHandle());
    test::PushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST);
    test::PushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED);
    test::PushWindowEvent(id, SDL_WINDOWEVENT_CLOSE);
    app->Run();
    EXPECT_EQ(RecordedCallbacks::Calls(),
              (std::vector<std::string>{"OnStart", "OnUpdate", "OnPause", "OnResume", "Quit:0",
                                        "OnExit"}));
    // SDL still finds the window by its id, so the close event was only passed on and destroyed
    // nothing.
    EXPECT_EQ(SDL_GetWindowFromID(id), gMainWindow->GetHandle());
}

// The game's start-up: init, and only when it succeeds the loop.
int StartLikeTheGame(intptr_t) {
    if (gApplication->Init("") < 0) return kApplicationFailed;
    gApplication->Run();
    return kApplicationFinished;
}

TEST_F(Application, FailedInitEndsStartUpWithoutRunningTheLoop) {
    RecordedCallbacks callbacks;
    // These slots are laid over the recorder's. As later locals they are destroyed first, which
    // gives the slots back in the right order.
    ScopedSlot failing(OnInit, AnswerFailed);
    ScopedSlot entry(OnEntry, StartLikeTheGame);
    char program[] = "solitaire";
    char* argv[] = {program};
    const int result = ApplicationMain(1, argv);
    EXPECT_EQ(result, kApplicationFailed);
    EXPECT_EQ(ExitStatusFor(result), 1);
    // Neither end of the loop may be reported, since Run was not reached.
    EXPECT_TRUE(RecordedCallbacks::Of("OnExit").empty());
    EXPECT_TRUE(RecordedCallbacks::Of("OnStart").empty());
}

}  // namespace
