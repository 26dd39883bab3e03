#include "engine/platform/app/loader.h"

#include "engine/platform/app/thread.h"

namespace ZOR {

ZC_LOADER::ZC_LOADER(LoadFunction function) : function(function) {}

ZC_LOADER::~ZC_LOADER() {
    if (thread != nullptr) thread->Wait();
}

int32_t ZC_LOADER::ThreadBody(void* argument) {
    auto* loader = static_cast<ZC_LOADER*>(argument);
    return loader->function(loader);
}

void ZC_LOADER::Start() {
    if (thread != nullptr) return;
    thread = StartThread(ThreadBody, this);
}

bool ZC_LOADER::IsDone() { return progress.load() >= 100; }

void ZC_LOADER::SetProgress(int32_t value) { progress.store(value); }

int32_t ZC_LOADER::GetProgress() const { return progress.load(); }

int32_t ZC_LOADER::GetThreadExitCode() const {
    return thread != nullptr ? thread->GetExitCode() : 0;
}

}  // namespace ZOR
