// The players.save reader on arbitrary bytes: it must refuse the file or
// read it whole, never crash, read outside the file or allocate from a
// damaged count. Profiles it reads must save and read back to the same file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/app/message_box.h"
#include "game/services/players/player_list.h"
#include "input_file.h"

namespace {

void Quiet(const char*, const char*) {}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

// A save folder for the round trip, removed at exit.
struct SaveFolder {
    SaveFolder() {
        std::string pattern = "/dev/shm/zor-fuzz-save-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            pattern = "/tmp/zor-fuzz-save-XXXXXX";
            if (mkdtemp(pattern.data()) == nullptr) std::abort();
        }
        path = pattern + "/";
    }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

std::string SaveAll(std::vector<std::unique_ptr<gPlayer_Solitaire>>& read, const std::wstring& current,
                    const std::string& folder) {
    ZCPlayerList list;
    for (auto& player : read)
        if (list.Add(player.get())) player.release();
    if (!current.empty()) list.SelectByName(current);
    list.Save(folder);
    if (!list.LastSaveSucceeded()) std::abort();
    return ReadAll(folder + ZCPlayerList::kFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input;
    static SaveFolder folder;
    static const bool quiet = (SetMessageBoxFunction(Quiet), true);
    (void)quiet;
    std::vector<std::unique_ptr<gPlayer_Solitaire>> players;
    std::wstring current;
    std::string error;
    if (!ZCPlayerList::ParseFile(input.Write(data, size), players, current, error)) {
        if (error.empty() || !players.empty()) __builtin_trap();
        return 0;
    }
    const std::string first = SaveAll(players, current, folder.path);
    std::vector<std::unique_ptr<gPlayer_Solitaire>> again;
    std::wstring againCurrent;
    if (!ZCPlayerList::ParseFile(folder.path + ZCPlayerList::kFileName, again, againCurrent, error)) __builtin_trap();
    if (SaveAll(again, againCurrent, folder.path) != first) __builtin_trap();
    return 0;
}
