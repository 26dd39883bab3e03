/*
 * Builds a temporary folder that looks like the staged program with chosen data files left out or
 * changed, then runs the program there and collects how it ended. Remove, Replace and Edit only
 * record changes under slash-separated paths; the first Run calls Build, which turns them into
 * files and links. Changes recorded after that no longer reach the disk. Run gives the child its
 * environment, sends its output to files and bounds the wait; SaveFolder then looks at what the
 * child left in the application-data folder.
 */
#include "app/support/game_copy.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Turns each space into a slash, so both spellings of a path share one key: "data/share a.xml" and
// "data/share/a.xml" become the same. A name that itself holds a space can't be addressed.
std::string Normal(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == ' ') c = '/';
    }
    return out;
}

// A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Mirrors `from` into `to`: every entry a link, except the folders on the
// way to a changed file, which are made for real.
void Mirror(const fs::path& from, const fs::path& to, const std::string& prefix,
            const std::set<std::string>& removed, const std::map<std::string, std::string>& replaced) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        const std::string rel = prefix.empty() ? name : prefix + "/" + name;
        // A path both removed and replaced is skipped here, yet the last loop still writes its new
        // bytes.
        if (removed.count(rel) != 0) continue;
        auto change = replaced.find(rel);
        if (change != replaced.end()) {
            std::ofstream(to / name, std::ios::binary) << change->second;
            continue;
        }
        bool inside = false;
        // The added slash compares whole names: a change at "data/shared/x" doesn't count as
        // inside "data/share".
        for (const auto& r : removed) inside = inside || r.rfind(rel + "/", 0) == 0;
        for (const auto& r : replaced) inside = inside || r.first.rfind(rel + "/", 0) == 0;
        if (inside && fs::is_directory(entry.path())) {
            Mirror(fs::canonical(entry.path()), to / name, rel, removed, replaced);
        } else {
            // The canonical target is absolute, so the link works from the temporary folder.
            fs::create_symlink(fs::canonical(entry.path()), to / name);
        }
    }
    // New files in this folder.
    for (const auto& r : replaced) {
        const std::string& rel = r.first;
        if (rel.rfind(prefix.empty() ? "" : prefix + "/", 0) != 0) continue;
        const std::string rest = prefix.empty() ? rel : rel.substr(prefix.size() + 1);
        // Names with a further slash belong to a deeper call, and a file that exists was already
        // written above.
        if (rest.find('/') == std::string::npos && !fs::exists(to / rest)) {
            std::ofstream(to / rest, std::ios::binary) << r.second;
        }
    }
}

}  // namespace

std::string StagedBin() { return std::string(ZOR_BINARY_DIR) + "/bin/"; }

GameCopy::GameCopy(const std::string& program) : program_(program) {}

GameCopy& GameCopy::Remove(const std::string& path) {
    removed_.insert(Normal(path));
    return *this;
}

GameCopy& GameCopy::Replace(const std::string& path, const std::string& bytes) {
    replaced_[Normal(path)] = bytes;
    return *this;
}

std::string GameCopy::StagedText(const std::string& path) {
    return ReadAll(StagedBin() + "Resources/" + Normal(path));
}

// Starts from an earlier replacement if there is one, so several edits of a file add up. Only the
// first match changes, and a missing piece throws before anything is recorded.
GameCopy& GameCopy::Edit(const std::string& path, const std::string& from, const std::string& to) {
    const std::string key = Normal(path);
    std::string text = replaced_.count(key) != 0 ? replaced_[key] : StagedText(path);
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("no \"" + from + "\" in " + path);
    text.replace(at, from.size(), to);
    return Replace(path, text);
}

void GameCopy::Build() {
    if (built_) return;
    built_ = true;
    const fs::path bin = StagedBin();
    const fs::path root = folder_.Path();
    // A hard link keeps the program's own path in the copy's folder, which
    // is where it looks for its data.
    std::error_code linkError;
    fs::create_hard_link(bin / program_, root / program_, linkError);
    // Hard links can't cross file systems; a plain copy serves there.
    if (linkError) fs::copy_file(bin / program_, root / program_);
    fs::copy_file(bin / "archive_password", root / "archive_password");
    fs::permissions(root / "archive_password", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(root / "Resources");
    for (const auto& entry : fs::directory_iterator(bin / "Resources")) {
        const std::string name = entry.path().filename().string();
        // Mirrored below instead, from the data folder beside the program.
        if (name == "data") continue;
        bool inside = false;
        for (const auto& r : removed_) inside = inside || r.rfind(name + "/", 0) == 0;
        for (const auto& r : replaced_) inside = inside || r.first.rfind(name + "/", 0) == 0;
        if (inside) {
            Mirror(fs::canonical(entry.path()), root / "Resources" / name, name, removed_, replaced_);
        } else {
            fs::create_symlink(fs::canonical(entry.path()), root / "Resources" / name);
        }
    }
    if (removed_.count("data") == 0) {
        Mirror(fs::canonical(bin / "data"), root / "Resources" / "data", "data", removed_, replaced_);
    }
}

// Gives the first product folder found, with a trailing slash, or an empty string when nothing was
// saved.
std::string GameCopy::SaveFolder() const {
    // The shipped editions save under "zorvane/<product>".
    for (const auto& company : fs::directory_iterator(appData_.Path())) {
        for (const auto& product : fs::directory_iterator(company.path())) return product.path().string() + "/";
    }
    return std::string();
}

GameCopy::Result GameCopy::Run(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment, int seconds) {
    Build();
    std::vector<std::string> env = environment;
    // The caller's variables win over these defaults, and both win over the inherited ones.
    for (const std::string& fallback : {std::string("SDL_VIDEODRIVER=offscreen"), std::string("ALSOFT_DRIVERS=null"),
                                       "XDG_DATA_HOME=" + appData_.Path().string()}) {
        // The name keeps its "=", so "XDG_DATA_HOME=" can't match a longer variable name.
        const std::string name = fallback.substr(0, fallback.find('=') + 1);
        bool given = false;
        for (const std::string& s : environment) given = given || s.rfind(name, 0) == 0;
        if (!given) env.push_back(fallback);
    }
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string item = *e;
        const std::string name = item.substr(0, item.find('='));
        bool overridden = false;
        for (const std::string& s : env) overridden = overridden || s.rfind(name + "=", 0) == 0;
        if (!overridden) env.push_back(item);
    }
    // These pointers reach into the strings of env, which must not grow or change before the
    // spawn.
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{folder_.File(program_)};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);

    const std::string outPath = folder_.File("run.out");
    const std::string errPath = folder_.File("run.err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reading standard input gives end of file at once. Output goes to files rather than pipes, so
    // a talkative child can't block on a full pipe, and truncation drops the text of an earlier
    // run.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Result result;
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.err = "could not start " + args[0];
        return result;
    }
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (true) {
        // With WNOHANG the call returns 0 while the child runs, so this polls about every 20 ms.
        // It comes before the time check, so even a bound of 0 looks once.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > end) {
            result.hung = true;
            kill(pid, SIGKILL);
            // The blocking wait collects the killed child, so no zombie stays, and fills in the
            // status read below.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!result.hung && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    return result;
}
