#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

struct ZCThread;

namespace ZOR {

// Base of a screen that runs a loading function on a thread of its own while
// the main thread keeps drawing. The loading thread reports its progress
// (0 to 100); the main thread polls it and acts only once it has reached 100.
class ZC_LOADER {
public:
    // The loading function runs on the loading thread with the loader; its
    // result becomes the thread's exit code.
    using LoadFunction = int32_t (*)(ZC_LOADER* loader);

    explicit ZC_LOADER(LoadFunction function);
    // Waits for the loading thread to end, so the function never runs on a
    // freed loader. That comes too late for a derived screen, whose members
    // are gone by then while its loading function may still use them: its
    // destructor calls `Wait` first (or its owner does, before deleting it).
    virtual ~ZC_LOADER();

    ZC_LOADER(const ZC_LOADER&) = delete;
    ZC_LOADER& operator=(const ZC_LOADER&) = delete;

    // Starts the loading thread (once).
    virtual void Start();
    // Progress has reached 100.
    virtual bool IsDone();
    // Blocks until the loading function has returned; at once when it was
    // never started, has ended, or when called from the loading thread.
    void Wait();
    virtual void Render() = 0;
    virtual void Update() = 0;

    // Called from the loading thread.
    void SetProgress(int32_t value);
    int32_t GetProgress() const;

    // The loading thread's exit code: ZCThread::kStillActive while the
    // function runs, its result afterwards, 0 when not started.
    int32_t GetThreadExitCode() const;

protected:
    // For derived screens; the base never takes it.
    std::mutex lock;
    // Written by the loading thread and read by the main thread.
    std::atomic<int32_t> progress{0};
    LoadFunction function = nullptr;
    // Stored by the main thread once the loading thread already runs, and
    // read by that thread too (`Wait`, `GetThreadExitCode`), hence atomic.
    std::atomic<ZCThread*> thread{nullptr};

private:
    // The thread's entry: runs the loading function on the loader.
    static int32_t ThreadBody(void* loader);
};

}  // namespace ZOR
