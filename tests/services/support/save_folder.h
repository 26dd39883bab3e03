#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace test {

// A save folder of the test's own, with the names of what it holds.
class SaveFolder {
public:
    std::string Path() const { return temp_.Path().string() + "/"; }
    std::string File() const { return Path() + "players.save"; }
    // Every entry's name, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp_.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The names beginning with the prefix.
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& name : Names())
            if (name.compare(0, prefix.size(), prefix) == 0) found.push_back(name);
        return found;
    }

private:
    TempFolder temp_;
};

}  // namespace test
