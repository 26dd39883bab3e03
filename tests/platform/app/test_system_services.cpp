#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/app/system_services.h"
#include "platform/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A PATH that finds a stand-in opener first; the opener writes each argument
// it got on a line of its own into a file beside it.
class FakeOpener : public testing::Test {
protected:
    void SetUp() override {
        folder = temp.Path();
        output = folder / "arguments";
        const fs::path opener = folder / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \""
                              << output.string() << ".tmp\"\nmv \"" << output.string()
                              << ".tmp\" \"" << output.string() << "\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
        setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
    }
    // The opener's arguments once it has run. Starting a shell can take
    // seconds on a loaded machine: the bound is far above that.
    std::string WaitForArguments() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fs::exists(output) && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test::TempFolder temp;
    fs::path folder;
    fs::path output;
    std::string savedPath;
};

TEST_F(FakeOpener, PathReachesTheOpenerAsOneArgumentUntouched) {
    const std::string path = folder.string() + "/read me; touch pwned $(touch pwned2) `x`.txt";
    EXPECT_TRUE(OpenWithShell(path));
    EXPECT_EQ(WaitForArguments(), path + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(FakeOpener, MissingOpenerIsAFailure) {
    fs::remove(folder / "xdg-open");
    setenv("PATH", folder.c_str(), 1);  // nor any other opener
    EXPECT_FALSE(OpenWithShell("/tmp/anything.html"));
}

}  // namespace
