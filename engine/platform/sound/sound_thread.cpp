/*
 * Repeats a tick and a sleep; the stop request is looked at only between rounds, so ending waits
 * for the tick and sleep under way.
 */
#include "engine/platform/sound/sound_thread.h"

#include <chrono>
#include <thread>

#include "engine/core/result_codes.h"
#include "engine/platform/sound/sound_system.h"
#include "engine/platform/app/thread.h"

int32_t SoundThreadBody(void* soundSystem) {
    auto* system = static_cast<ZCSoundSystem*>(soundSystem);
    while (!ThreadStopRequested()) {
        if (system != nullptr) system->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return RESULT_FINISHED;
}
