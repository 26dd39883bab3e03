// The decoder's reads from the encoded bytes in memory. Positions stay within
// the data whatever the decoder asks for, so a damaged or hostile stream can
// never make a read start before the bytes or run past them.
#include "engine/platform/sound/sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include <ogg/os_types.h>

static_assert(std::is_same<ogg_int64_t, int64_t>::value,
              "the seek callback's offset must be the decoder's 64-bit type");

size_t ZCSound::ReadCallback(void* ptr, size_t size, size_t count, void* source) {
    auto* memory = static_cast<MemorySource*>(source);
    if (size == 0 || count == 0) return 0;
    const auto remaining = static_cast<size_t>(memory->size - memory->position);
    // size * count may not fit: compare by division instead.
    const size_t wanted = count > remaining / size ? remaining : size * count;
    const size_t n = std::min(wanted, remaining);
    if (n > 0) std::memcpy(ptr, memory->data + memory->position, n);
    memory->position += static_cast<int64_t>(n);
    return n;
}

int ZCSound::SeekCallback(void* source, int64_t offset, int whence) {
    auto* memory = static_cast<MemorySource*>(source);
    // Any offset beyond the data's size clamps alike; limiting it first keeps
    // the sums below from overflowing.
    const int64_t step = std::clamp(offset, -memory->size, memory->size);
    int64_t target = 0;
    switch (whence) {
        case SEEK_SET: target = step; break;
        case SEEK_CUR: target = memory->position + step; break;
        // Counted back from the end. The decoder only ever asks for the end
        // itself (offset 0).
        case SEEK_END: target = memory->size - step; break;
        default: return -1;
    }
    memory->position = std::clamp<int64_t>(target, 0, memory->size);
    return 0;
}

long ZCSound::TellCallback(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->position);
}
