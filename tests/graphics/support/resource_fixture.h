#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resource_manager.h"
#include "graphics/support/draw_fixture.h"

namespace test {

// A renderer and a resource manager of the test's own (the global one while
// the test runs). Files are written into a repository folder named after
// the test, under the resource folder of a temporary program folder, where
// "data" leads to the staged data set of the build.
class ResourceFixture : public DrawFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the test's repository; Mount makes them known.
    void Write(const std::string& file, const std::string& bytes);
    // An image file of ARGB words, top row first.
    void WritePng(const std::string& file, int width, int height, const std::vector<uint32_t>& argb);
    void Mount();
    // The resource name of a file of the test's repository.
    std::string Name(const std::string& file) const { return repository + " " + file; }
    // The use count of a resource; -1 when there is no such entry.
    int Uses(const std::string& name);
    // Whether the resource holds its converted data.
    bool Loaded(const std::string& name);

    std::string repository;
    std::string folder;
    std::unique_ptr<ZCResourceManager> manager;
};

}  // namespace test
