#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/file_system.h"
#include "support/temp_folder.h"

// The file system's one instance, set up once per process in a temporary
// program folder that lives until the process ends. Each test works in a
// folder of its own under the resource folder, named by TestFolderName.
inline ZCFileSystem* FileSystemInTempRoot() {
    static TempFolder root;
    static ZCFileSystem* instance = [] {
        std::filesystem::current_path(root.Path().string());
        return ZCFileSystem::Instance();
    }();
    return instance;
}

// "Suite.Test" of the running test.
inline std::string TestFolderName() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}
