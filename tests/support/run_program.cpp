/*
 * Starts a program, waits for it and returns its exit status with what it wrote. Output goes to
 * two files in a temporary folder rather than through pipes, so a child that writes a lot cannot
 * block on a full pipe. Both files are read after the child has ended and before the folder is
 * removed.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "support/temp_folder.h"

extern char** environ;

namespace {

// Spawn attributes that send the child's output to two files.
class SpawnActions {
public:
    SpawnActions(const std::string& outPath, const std::string& errPath, const std::string& folder) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions_, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // File actions run in the order they were added, so a relative output path is still opened
        // from the caller's folder.
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str());
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& arguments, const std::string& folder) {
    if (arguments.empty()) throw std::invalid_argument("RunProgram: no program");
    TempFolder capture;
    const std::string outPath = capture.File("out");
    const std::string errPath = capture.File("err");
    std::vector<char*> argv;
    // The spawn call wants char* entries. They point into arguments, which outlives the call, and
    // the list must end in a null pointer.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    SpawnActions actions(outPath, errPath, folder);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is simply repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ProgramResult result;
    // A child killed by a signal has no exit status and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFileString(outPath);
    result.err = ReadFileString(errPath);
    return result;
}
