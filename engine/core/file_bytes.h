#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The bytes of one file read whole into memory: `size` bytes of content
// followed by one 0 byte that is not content, so that text parsers may treat
// the bytes as a C string. Binary parsers use `size` and never see the 0.
struct ZSFileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;

    // Largest content the engine reads into memory: a resource entry's size
    // is a signed 32-bit number and must still hold the size plus the 0.
    static constexpr size_t kMaxSize = INT32_MAX - 1;

    // Makes room for `contentSize` bytes and the 0 after them (already set).
    // False, holding nothing, when the size is over kMaxSize or memory runs out.
    bool Allocate(size_t contentSize);

    // Gives up the buffer (allocated with new[] of char) to the caller.
    char* Release();
};
