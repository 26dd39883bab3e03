#pragma once

#include <string>

namespace test {

// A folder of its own under the system's temporary folder, removed with the
// object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace test
