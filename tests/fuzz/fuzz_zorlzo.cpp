// Data files through the engine's reader: any bytes, taken as a plain or a
// "zorlzo" file. The reader must refuse damage without reading or writing out
// of bounds and without allocating what a lying header claims.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/file_bytes.h"
#include "engine/core/file_system.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input;
    ZSFileBytes bytes;
    if (ZCFileSystem::ReadDataFile(input.Write(data, size), bytes) == 1 && bytes.data[bytes.size] != 0)
        std::abort();  // the content is always followed by a 0
    return 0;
}
