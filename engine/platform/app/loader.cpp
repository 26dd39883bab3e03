#include "engine/platform/app/loader.h"

#include "engine/platform/app/thread.h"

namespace ZOR {

ZC_LOADER::ZC_LOADER(LoadFunction function) : function(function) {}

ZC_LOADER::~ZC_LOADER() { Wait(); }

void ZC_LOADER::Wait() {
    // Null on the loading thread before the main thread has stored the
    // record: the loading thread never waits for itself anyway.
    ZCThread* record = thread.load();
    if (record != nullptr) record->Wait();
}

int32_t ZC_LOADER::ThreadBody(void* argument) {
    auto* loader = static_cast<ZC_LOADER*>(argument);
    return loader->function(loader);
}

void ZC_LOADER::Start() {
    if (thread.load() != nullptr) return;
    thread.store(StartThread(ThreadBody, this));
}

bool ZC_LOADER::IsDone() { return progress.load() >= 100; }

void ZC_LOADER::SetProgress(int32_t value) { progress.store(value); }

int32_t ZC_LOADER::GetProgress() const { return progress.load(); }

int32_t ZC_LOADER::GetThreadExitCode() const {
    const ZCThread* record = thread.load();
    return record != nullptr ? record->GetExitCode() : 0;
}

}  // namespace ZOR
