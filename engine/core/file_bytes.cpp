/*
 * Allocates a file's buffer with its closing 0 and hands it over.
 */
#include "engine/core/file_bytes.h"

#include <new>

bool ZSFileBytes::Allocate(size_t contentSize) {
    data.reset();
    size = 0;
    // Tested before the + 1 below, which would wrap to 0 for SIZE_MAX.
    if (contentSize > kMaxSize) return false;
    data.reset(new (std::nothrow) char[contentSize + 1]);
    if (!data) return false;
    data[contentSize] = 0;
    size = contentSize;
    return true;
}

char* ZSFileBytes::Release() {
    size = 0;
    return data.release();
}
