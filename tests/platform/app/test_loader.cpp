#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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

}  // namespace
