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

#include "app/support/game_copy.h"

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

// A copy of the program beside no data at all tells that its settings are
// missing and ends with status 1.
TEST(Program, WithoutItsDataTellsAndExitsWithOne) {
    GameCopy copy("solitaire");
    copy.Remove("data");
    const GameCopy::Result result = copy.Run({}, {}, 60);
    EXPECT_FALSE(result.hung);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_NE(result.err.find("game.plist"), std::string::npos) << result.err;
}

}  // namespace
