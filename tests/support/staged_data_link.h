#pragma once

#include <filesystem>
#include <string>

#include "support/file_system_root.h"

// The staged data set (<build>/bin/data) as the resource folder's "data"
// sub-folder, the way the game has it, for as long as the object lives.
class StagedDataLink {
public:
    StagedDataLink() : path_(FileSystemInTempRoot()->GetResourceFolder() + "data") {
        std::filesystem::remove(path_);
        std::filesystem::create_directory_symlink(std::string(ZOR_BINARY_DIR) + "/bin/data", path_);
    }
    ~StagedDataLink() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    StagedDataLink(const StagedDataLink&) = delete;
    StagedDataLink& operator=(const StagedDataLink&) = delete;

private:
    std::string path_;
};
