// The game's entry point. Until the application layer exists this only
// reports that the engine libraries link and exits.
#include <cstdio>

#include "engine/core/delegate.h"

int main() {
    std::printf("solitaire: engine foundation built; the game window is not built yet\n");
    return ZCDelegate::Invoke(nullptr, 0) == -108 ? 0 : 1;
}
