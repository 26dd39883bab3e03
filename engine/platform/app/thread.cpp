#include "engine/platform/app/thread.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

// The list is deliberately never destroyed: a thread that still runs when the
// process ends (a loader whose window was closed) keeps a valid record, and
// no joinable thread object is ever destructed.
struct ThreadList {
    std::mutex mutex;
    std::vector<ZCThread*> records;
};

ThreadList& Threads() {
    static ThreadList* list = new ThreadList;
    return *list;
}

thread_local ZCThread* tCurrentThread = nullptr;

void ThreadEntry(ZCThread* record) {
    // StartThread holds the list's lock until it has stored the record's id;
    // taking the lock once here makes that id visible to the body.
    { std::lock_guard<std::mutex> guard(Threads().mutex); }
    tCurrentThread = record;
    record->exitCode.store(record->function(record->argument));
}

bool IsCallerThread(const ZCThread& record) {
    return record.id == std::this_thread::get_id();
}

}  // namespace

ZCThread* StartThread(ZCThread::Function function, void* argument) {
    auto* record = new ZCThread;
    record->function = function;
    record->argument = argument;
    ThreadList& list = Threads();
    std::lock_guard<std::mutex> guard(list.mutex);
    list.records.push_back(record);
    try {
        record->handle = std::thread(ThreadEntry, record);
        record->id = record->handle.get_id();
    } catch (const std::system_error&) {
        // No thread: the record stays, and its exit code answers -1.
    }
    return record;
}

int32_t ZCThread::GetExitCode() const {
    if (id == std::thread::id()) return -1;
    return exitCode.load();
}

void ZCThread::Wait() {
    if (!handle.joinable() || IsCallerThread(*this)) return;
    handle.join();
}

bool ZCThread::Terminate() {
    if (id == std::thread::id() || IsCallerThread(*this)) return false;
    stopRequested.store(true);
    if (handle.joinable()) handle.join();
    ThreadList& list = Threads();
    {
        std::lock_guard<std::mutex> guard(list.mutex);
        // Found by address, not by id: the system gives a new thread the id
        // of one that has ended, and ended records stay in the list.
        auto it = std::find(list.records.begin(), list.records.end(), this);
        if (it != list.records.end()) list.records.erase(it);
    }
    delete this;
    return true;
}

bool ThreadStopRequested() {
    return tCurrentThread != nullptr && tCurrentThread->stopRequested.load();
}
