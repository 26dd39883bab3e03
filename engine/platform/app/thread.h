#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

// A function running on a thread of its own, with the record the engine keeps
// of it. Every record lives in one process-wide list. Ending a thread is
// cooperative: `Terminate` raises the record's stop flag and waits for the body
// to return, so a body that loops must poll `ThreadStopRequested`.
struct ZCThread {
    using Function = int32_t (*)(void* argument);

    // The exit code a thread reports while it still runs.
    static constexpr int32_t kStillActive = 259;

    // The function's result once it has returned, kStillActive before, -1 when
    // the thread could not be created.
    int32_t GetExitCode() const;

    // Asks the thread to stop and waits for it (at once when it has ended);
    // the record is then taken out of the list and deleted. False (nothing
    // changed) when there is no thread or when called from the thread itself.
    bool Terminate();

    // Waits until the function has returned (nothing when there is no thread
    // or when called from the thread itself). The record stays in the list.
    void Wait();

    std::thread::id id;
    std::thread handle;
    Function function = nullptr;
    void* argument = nullptr;
    std::atomic<int32_t> exitCode{kStillActive};
    std::atomic<bool> stopRequested{false};
};

// Runs function (argument) on a new thread and appends its record to the list.
// A thread that cannot be created leaves a record without a thread.
ZCThread* StartThread(ZCThread::Function function, void* argument);

// True inside a thread body once `ZCThread::Terminate` has asked it to end.
bool ThreadStopRequested();
