/*
 * Checks the life of a thread record from StartThread to Terminate. Each test starts a small body,
 * follows it through its exit code or a shared counter, and finishes with Terminate, which removes
 * the record, so no test touches the pointer afterwards. Two atomics shared with the bodies let a
 * test hold one back or see that it is running, and each is reset before the thread starts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/app/thread.h"

namespace {

std::atomic<bool> gRelease{false};
std::atomic<int> gLoops{0};

int32_t WaitForRelease(void* argument) {
    while (!gRelease.load()) std::this_thread::yield();
    return *static_cast<int32_t*>(argument);
}

int32_t LoopUntilStopped(void*) {
    while (!ThreadStopRequested()) {
        ++gLoops;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 7;
}

// The body can run before StartThread's result reaches the test's variable, so it first waits for
// a non-null pointer. An exit code of 0 means Terminate refused.
int32_t TerminateSelf(void* argument) {
    auto* self = static_cast<std::atomic<ZCThread*>*>(argument);
    while (self->load() == nullptr) std::this_thread::yield();
    return self->load()->Terminate() ? 1 : 0;
}

TEST(Thread, ExitCodeIsStillActiveUntilTheFunctionReturns) {
    gRelease = false;
    int32_t result = -113;
    ZCThread* thread = StartThread(WaitForRelease, &result);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->GetExitCode(), ZCThread::kStillActive);
    EXPECT_EQ(thread->GetExitCode(), 259);
    gRelease = true;
    thread->Wait();
    EXPECT_EQ(thread->GetExitCode(), -113);
    EXPECT_TRUE(thread->Terminate());
}

// The number travels in the pointer itself, so no storage has to outlive the call; null comes back
// as 0.
int32_t ReturnArgument(void* argument) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(argument));
}

// Ended records stay in the list, and the system hands their thread ids to
// new threads; ending one record must take out that record and no other.
TEST(Thread, TerminateRemovesOnlyItsOwnRecordWhenThreadIdsRepeat) {
    ZCThread* first = StartThread(ReturnArgument, reinterpret_cast<void*>(intptr_t{1}));
    first->Wait();
    ZCThread* second = StartThread(ReturnArgument, reinterpret_cast<void*>(intptr_t{2}));
    second->Wait();
    EXPECT_EQ(first->GetExitCode(), 1);
    EXPECT_EQ(second->GetExitCode(), 2);
    EXPECT_TRUE(second->Terminate());
    EXPECT_EQ(first->GetExitCode(), 1);  // still a live record
    EXPECT_TRUE(first->Terminate());
    ZCThread* third = StartThread(ReturnArgument, nullptr);
    EXPECT_TRUE(third->Terminate());
}

TEST(Thread, TerminateStopsALoopingBodyAndRemovesItsRecord) {
    gLoops = 0;
    ZCThread* thread = StartThread(LoopUntilStopped, nullptr);
    while (gLoops.load() < 3) std::this_thread::yield();
    EXPECT_FALSE(ThreadStopRequested());  // only the stopped thread sees its flag
    EXPECT_TRUE(thread->Terminate());
    // Terminate returns only after the body has ended, so its 1 ms loop must add nothing during
    // the next 5 ms.
    const int loopsAtStop = gLoops.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(gLoops.load(), loopsAtStop);
}

TEST(Thread, ThreadCannotTerminateItself) {
    std::atomic<ZCThread*> self{nullptr};
    ZCThread* thread = StartThread(TerminateSelf, &self);
    self = thread;
    thread->Wait();
    EXPECT_EQ(thread->GetExitCode(), 0);
    EXPECT_TRUE(thread->Terminate());  // finished: joins at once
}

}  // namespace
