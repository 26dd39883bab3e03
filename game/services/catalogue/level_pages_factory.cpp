#include "game/services/catalogue/level_pages_factory.h"

#include <atomic>

namespace {
// Installed by the screens at start-up on the main thread and read by the
// loading thread while the packs load.
std::atomic<gLevelPagesFactory> factory{nullptr};
}  // namespace

gLevelPagesFactory SetLevelPagesFactory(gLevelPagesFactory value) { return factory.exchange(value); }

gLevelPagesFactory GetLevelPagesFactory() { return factory.load(); }
