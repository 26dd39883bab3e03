// Whole zip archives through the engine's reading path: listing, then reading
// every entry with the data set's kind of password and with none. Damage and
// wrong passwords must end in a result code, never in a crash, an out-of-bounds
// access or an allocation that the archive's sizes alone ask for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

#include "engine/core/file_bytes.h"
#include "engine/core/zip_archive.h"
#include "tests/fuzz/input_file.h"

namespace {

constexpr size_t kMaxEntriesRead = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input;
    ZCZipArchive archive;
    if (!archive.Open(input.Write(data, size))) return 0;
    std::deque<std::string> names;
    archive.ListEntries(names);
    if (names.size() > kMaxEntriesRead) names.resize(kMaxEntriesRead);
    for (const std::string& name : names) {
        for (const char* password : {"secret", ""}) {
            ZSFileBytes bytes;
            const int result = archive.ReadEntry(name, password, bytes);
            if (result == 1 && bytes.data[bytes.size] != 0) std::abort();
            if (result != 1 && bytes.data) std::abort();  // failures hold nothing
        }
    }
    return 0;
}
