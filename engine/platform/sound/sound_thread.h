#pragma once

#include <cstdint>

// The sound thread's body, for StartThread: ZCSoundSystem::Update of the
// sound system passed as the argument every 10 ms, until
// ZCThread::Terminate asks the thread to stop. Answers RESULT_FINISHED.
int32_t SoundThreadBody(void* soundSystem);
