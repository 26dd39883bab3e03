#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/platform/app/loader.h"
#include "engine/platform/app/thread.h"

namespace {

class TestLoader : public ZOR::ZC_LOADER {
public:
    using ZC_LOADER::ZC_LOADER;
    void Render() override {}
    void Update() override {}

    std::atomic<bool> release{false};
    std::thread::id ranOn;
};

int32_t LoadInSteps(ZOR::ZC_LOADER* base) {
    auto* loader = static_cast<TestLoader*>(base);
    loader->ranOn = std::this_thread::get_id();
    loader->SetProgress(10);
    while (!loader->release.load()) std::this_thread::yield();
    loader->SetProgress(100);
    return RESULT_FAILED;
}

std::atomic<bool> gSlowLoadReturned{false};

// Touches only the base, as a loading function does; by the time the base
// waits, a derived part is already gone.
int32_t LoadSlowly(ZOR::ZC_LOADER* loader) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    loader->SetProgress(100);  // freed memory if the loader were already gone
    gSlowLoadReturned = true;
    return 1;
}

TEST(Loader, IsDoneFromProgressOneHundred) {
    const struct {
        int32_t progress;
        bool done;
    } cases[] = {{0, false}, {99, false}, {100, true}, {150, true}, {-1, false}};
    for (const auto& c : cases) {
        TestLoader loader(LoadInSteps);
        loader.SetProgress(c.progress);
        EXPECT_EQ(loader.IsDone(), c.done) << c.progress;
    }
}

TEST(Loader, RunsItsFunctionOnAThreadAndReportsItsResult) {
    TestLoader loader(LoadInSteps);
    EXPECT_EQ(loader.GetThreadExitCode(), 0);  // not started
    loader.Start();
    while (loader.GetProgress() < 10) std::this_thread::yield();
    EXPECT_FALSE(loader.IsDone());
    EXPECT_EQ(loader.GetThreadExitCode(), ZCThread::kStillActive);
    EXPECT_NE(loader.ranOn, std::this_thread::get_id());

    loader.release = true;
    while (!loader.IsDone()) std::this_thread::yield();
    while (loader.GetThreadExitCode() == ZCThread::kStillActive) std::this_thread::yield();
    EXPECT_EQ(loader.GetThreadExitCode(), RESULT_FAILED);
}

TEST(Loader, DeletingWaitsForTheLoadingFunction) {
    gSlowLoadReturned = false;
    auto* loader = new TestLoader(LoadSlowly);
    loader->Start();
    delete loader;
    EXPECT_TRUE(gSlowLoadReturned.load());
}

// A screen whose loading function fills one of the screen's own members, as
// the game's loading screen does. Deleting it while the function still runs
// must wait for the function before any member goes.
std::atomic<bool> gScreenMembersGone{false};

// Tells the loading function that the screen's members are being destroyed.
struct MembersGoneSignal {
    ~MembersGoneSignal() { gScreenMembersGone = true; }
};

enum class Joiner { DerivedDestructor, Owner };

class ScreenLoader : public ZOR::ZC_LOADER {
public:
    ScreenLoader(LoadFunction function, Joiner joiner) : ZC_LOADER(function), joiner(joiner) {
        names.reserve(8);
        names.push_back("loading");
    }
    ~ScreenLoader() override {
        if (joiner == Joiner::DerivedDestructor) Wait();
    }
    void Render() override {}
    void Update() override {}

    const Joiner joiner;
    // Declared before `names`, so destroyed after them.
    MembersGoneSignal signal;
    std::vector<std::string> names;
};

// Goes on until the screen's members are gone, or for half a second when the
// screen's deletion waits for it first; then fills its member.
int32_t LoadNames(ZOR::ZC_LOADER* base) {
    auto* screen = static_cast<ScreenLoader*>(base);
    screen->SetProgress(10);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!gScreenMembersGone.load() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    screen->names.push_back("title");  // freed memory if the members were gone
    screen->SetProgress(100);
    return screen->names.size() == 2 ? 1 : -1;
}

TEST(Loader, DeletingAScreenWaitsForItsFunctionBeforeItsMembersGo) {
    for (const Joiner joiner : {Joiner::DerivedDestructor, Joiner::Owner}) {
        SCOPED_TRACE(joiner == Joiner::Owner ? "owner waits" : "derived destructor waits");
        gScreenMembersGone = false;
        auto* screen = new ScreenLoader(LoadNames, joiner);
        screen->Start();
        while (screen->GetProgress() < 10) std::this_thread::yield();
        EXPECT_FALSE(screen->IsDone());
        if (joiner == Joiner::Owner) {
            screen->Wait();
            EXPECT_TRUE(screen->IsDone());
            EXPECT_EQ(screen->GetThreadExitCode(), 1);
        }
        delete screen;
        EXPECT_TRUE(gScreenMembersGone.load());
    }
}

TEST(Loader, WaitAnswersAtOnceWhenNotStartedOrFromTheLoadingThread) {
    TestLoader idle(LoadInSteps);
    idle.Wait();
    EXPECT_EQ(idle.GetThreadExitCode(), 0);

    TestLoader self([](ZOR::ZC_LOADER* loader) -> int32_t {
        loader->Wait();  // its own thread: must not block
        loader->SetProgress(100);
        return 7;
    });
    self.Start();
    self.Wait();
    EXPECT_TRUE(self.IsDone());
    EXPECT_EQ(self.GetThreadExitCode(), 7);
}

}  // namespace
