// The game program as a whole: started headless, it opens its window, runs
// until asked to close, and reports how it ended through its exit status.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "platform/support/temp_folder.h"

extern char** environ;

namespace {

const std::string kProgram = std::string(ZOR_BINARY_DIR) + "/bin/solitaire";

pid_t Start(const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> settings{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    settings.insert(settings.end(), extraEnvironment.begin(), extraEnvironment.end());
    for (char** e = environ; *e != nullptr; ++e) settings.push_back(*e);
    std::vector<char*> envp;
    for (std::string& s : settings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string program = kProgram;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    return pid;
}

// True once the process catches SIGTERM, that is once SDL has taken over the
// signal and turns it into a quit request; false when it ended before.
bool WaitUntilCatchingTerm(pid_t pid) {
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    for (int i = 0; i < 3000; ++i) {
        std::ifstream in(status);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("SigCgt:", 0) == 0) {
                const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
                if (caught & (1ull << (SIGTERM - 1))) return true;
            }
            if (line.rfind("State:", 0) == 0 && line.find('Z') != std::string::npos) return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, RunsUntilAskedToCloseAndExitsWithZero) {
    const pid_t pid = Start({});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUntilCatchingTerm(pid));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a few frames
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitForExit(pid), 0);
}

TEST(Program, FailedStartExitsWithOne) {
    const pid_t pid = Start({"MESA_GL_VERSION_OVERRIDE=2.1"});  // no usable GL
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForExit(pid), 1);
}

// The engine demo that stands in for the game, headless: its window slides
// in, the scripted click lands on its button (sound and sparks), and after
// the frames asked for it ends by itself.
TEST(Program, DemoClicksItsButtonAndExitsWithZero) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const ProgramResult result = RunProgram({kProgram, "-demo_frames", "120"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("demo: button 4 clicked"), std::string::npos) << result.out << result.err;
}

// A copy of the program beside a data set that lacks the demo's folder tells
// which folder is missing and ends with status 1.
TEST(Program, DemoWithoutItsDataTellsAndExitsWithOne) {
    namespace fs = std::filesystem;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    test::TempFolder folder;
    const fs::path staged = fs::path(ZOR_BINARY_DIR) / "bin" / "data";
    const fs::path data = fs::path(folder.Path()) / "Resources" / "data";
    fs::create_directories(data / "share");
    for (const char* part : {"en", "ru"}) fs::create_directory_symlink(staged / part, data / part);
    for (const auto& entry : fs::directory_iterator(staged / "share")) {
        const fs::path name = entry.path().filename();
        if (name != "demo") fs::create_directory_symlink(entry.path(), data / "share" / name);
    }
    const std::string copy = (fs::path(folder.Path()) / "solitaire").string();
    fs::copy_file(kProgram, copy);
    const ProgramResult result = RunProgram({copy});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("data/share/demo"), std::string::npos) << result.err;
}

}  // namespace
