#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resource_manager.h"
#include "support/file_system_root.h"
#include "support/temp_folder.h"

namespace test {

// A resource manager of the test's own as the global one, in the process's
// temporary program folder; the folders it writes under the resource
// folder are removed again when it ends.
class ResourceScope {
public:
    ResourceScope() : root_(FileSystemInTempRoot()->GetResourceFolder()) {
        manager_ = std::make_unique<ZCResourceManager>();
        gResourceManager = manager_.get();
    }
    ~ResourceScope() {
        gResourceManager = nullptr;
        manager_.reset();
        std::error_code ignored;
        for (const std::string& folder : folders_) std::filesystem::remove_all(root_ + folder, ignored);
    }
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

    ZCResourceManager& Manager() { return *manager_; }
    const std::string& Root() const { return root_; }

    // Writes folder/file under the resource folder (the folder is removed at
    // the end).
    void Write(const std::string& folder, const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories(root_ + folder);
        WriteFileString(root_ + folder + "/" + file, bytes);
        Track(folder);
    }
    void Track(const std::string& folder) {
        for (const std::string& known : folders_)
            if (known == folder) return;
        folders_.push_back(folder);
    }
    int Mount(const std::string& folder) { return manager_->Load(folder.c_str()); }

private:
    std::string root_;
    std::unique_ptr<ZCResourceManager> manager_;
    std::vector<std::string> folders_;
};

}  // namespace test
