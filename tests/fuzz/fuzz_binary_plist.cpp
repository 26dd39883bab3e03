// The binary property-list reader on arbitrary bytes: it must raise its error
// or produce a value, never crash or read outside the input. A value it
// produces must write and read back to the same document.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/binary_plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so that any read past its end is
    // caught by the sanitizer.
    const std::vector<uint8_t> input(data, data + size);
    ZOR::gAny value;
    try {
        value = ParseBinaryPlist(input.data(), input.size());
    } catch (const PlistError&) {
        return 0;
    }
    const std::vector<uint8_t> written = WriteBinaryPlist(value);
    const std::vector<uint8_t> again = WriteBinaryPlist(ParseBinaryPlist(written.data(), written.size()));
    if (again != written) __builtin_trap();
    return 0;
}
