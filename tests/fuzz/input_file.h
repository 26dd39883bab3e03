#pragma once

// For fuzz targets whose reader takes a path: every input of the process is
// written to one temporary file, removed when the process ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

class FuzzInputFile {
public:
    // In memory when the system offers a memory file system (the readers
    // seek and read a lot), else in /tmp.
    FuzzInputFile() {
        for (const char* folder : {"/dev/shm", "/tmp"}) {
            std::string name = std::string(folder) + "/zor-fuzz-XXXXXX";
            const int descriptor = mkstemp(&name[0]);
            if (descriptor < 0) continue;
            close(descriptor);
            path_ = name;
            return;
        }
        std::abort();
    }
    ~FuzzInputFile() { std::remove(path_.c_str()); }
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;

    // Replaces the file's bytes and answers its path.
    const std::string& Write(const uint8_t* data, size_t size) {
        FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr) std::abort();
        const bool written = std::fwrite(data, 1, size, file) == size;
        if (std::fclose(file) != 0 || !written) std::abort();
        return path_;
    }

private:
    std::string path_;
};
