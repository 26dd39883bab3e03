/*
 * Saves and loads the whole profile list as one binary file: a flag byte, the current profile's
 * name if the flag is set, the profile count, the records and a closing newline. Save writes it
 * through ZCFileReplacer. Load checks the path and the stamp, parses into temporary profiles, then
 * either hands them to Add or sets the file aside. A file that could not be moved is remembered in
 * keptPath_, which makes Save refuse that path.
 */
#include <atomic>
#include <cstdio>
#include <exception>

#include "engine/core/binary_file.h"
#include "engine/core/file_replacer.h"
#include "engine/core/file_system.h"
#include "engine/core/plist_error.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/app/system_services.h"
#include "game/services/players/file_set_aside.h"
#include "game/services/players/player_list.h"

namespace {

// The string table is not loaded when these are shown: fixed English texts.
constexpr const char* kCaption = "Saved players";

// The first report of a kind in a run goes to the message box (which also
// writes to stderr); later ones only to stderr, so that a failing disk does
// not stop the game with a box at every save.
void Report(std::atomic<bool>& told, const std::string& text) {
    // The exchange sets the flag and answers its old value in one atomic step, so even with
    // simultaneous calls only one sees false and shows the box.
    if (!told.exchange(true))
        ShowMessageBox(kCaption, text.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", kCaption, text.c_str());
}

// Two flags, so that the notice about a missing folder does not use up the box for a later write
// failure.
std::atomic<bool> toldSaveFailed{false};
std::atomic<bool> toldNoFolder{false};

std::string WithSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// Smallest profile record: empty name, two volumes, two flags, item count,
// counters length, difficulty, two pack counts.
constexpr uint64_t kMinProfileRecord = 4 + 4 + 4 + 1 + 1 + 4 + 4 + 4 + 4 + 4;

// The output parameters are assigned only after the last record has been read. When a record
// fails, by false or by an exception, they are untouched and the local vector deletes the profiles
// made so far.
bool ParseOpenFile(ZCBinaryFile& file, std::vector<std::unique_ptr<gPlayer_Solitaire>>& players,
                   std::wstring& currentName, std::string& error) {
    uint8_t hasCurrent = 0;
    file.ReadByte(hasCurrent);
    std::string name;
    if (hasCurrent != 0) file.ReadString(name);
    int32_t count = 0;
    file.ReadInt(count);
    if (file.ReadFailed()) {
        error = "the file ends before its profile count";
        return false;
    }
    // A record takes at least 34 bytes, so with 100 bytes left a count of 3 (102 bytes) is refused
    // before any profile is made.
    if (count < 0 || static_cast<uint64_t>(count) * kMinProfileRecord > file.BytesLeft()) {
        error = "the profile count " + std::to_string(count) + " does not fit in the file";
        return false;
    }
    std::vector<std::unique_ptr<gPlayer_Solitaire>> read;
    for (int32_t i = 0; i < count; ++i) {
        auto player = std::make_unique<gPlayer_Solitaire>();
        if (!player->ReadBinary(file)) {
            error = "profile " + std::to_string(i + 1) + " of " + std::to_string(count) + " is cut short or damaged";
            return false;
        }
        read.push_back(std::move(player));
    }
    players = std::move(read);
    currentName = pugi::as_wide(name);
    return true;
}

}  // namespace

bool ZCPlayerList::ParseFile(const std::string& path, std::vector<std::unique_ptr<gPlayer_Solitaire>>& players,
                             std::wstring& currentName, std::string& error) {
    ZCBinaryFile file;
    if (!file.OpenForReading(path)) {
        error = "the file cannot be opened";
        return false;
    }
    // Damaged counters arrive as an exception, not as a false result. Turning exceptions into an
    // error text here lets Load treat them like any other unreadable file and set it aside.
    try {
        return ParseOpenFile(file, players, currentName, error);
    } catch (const PlistError& e) {
        error = std::string("the counters are damaged: ") + e.what();
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

bool ZCPlayerList::Load(const std::string& folderText, const std::string& expectedStamp) {
    // Must come before WithSlash, which leaves an empty folder empty: the path would then be a
    // bare "players.save" in the working directory.
    if (folderText.empty()) return false;
    const std::string path = WithSlash(folderText) + kFileName;
    if (ZCFileSystem::GetPathKind(path) == PATH_MISSING) return false;

    std::vector<std::unique_ptr<gPlayer_Solitaire>> read;
    std::wstring currentName;
    std::string error;
    bool ok = false;
    // An empty expected stamp skips the comparison, and the file is judged by its content alone.
    if (!expectedStamp.empty() && expectedStamp != GetFileStamp(path)) {
        error = "it was not written by this installation (the stamp differs)";
    } else if (ZCFileSystem::GetPathKind(path) != PATH_FILE) {
        error = "it is not a file";
    } else {
        ok = ParseFile(path, read, currentName, error);
    }
    if (!ok) {
        // Kept byte for byte under a new name, so that the next save does
        // not overwrite what may still be recovered.
        std::string moveError;
        const std::string aside = SetFileAside(path, moveError);
        std::string text = "The saved players in \"" + path + "\" could not be read: " + error + ".\n";
        if (!aside.empty())
            text += "The file was kept as \"" + aside + "\". The game starts without those players.";
        else
            text += "The file could not be moved aside (" + moveError +
                    "); it is left as it is, and the players will not be saved this time.";
        // Save compares this as text with its own path, so both methods must build the path in the
        // same way, from WithSlash and kFileName.
        if (aside.empty()) keptPath_ = path;
        ShowMessageBox(kCaption, text.c_str());
        return false;
    }
    for (auto& player : read) {
        // The list takes ownership only when Add answers true, so release has to follow the call;
        // releasing first would leak a refused profile.
        if (Add(player.get())) player.release();  // refused duplicates are deleted here
    }
    // Runs after the adds, since only a listed profile can be selected. With no recorded name, or
    // none that matches, the current profile stays as the adds left it: the first one added if the
    // list was empty.
    if (!currentName.empty()) SelectByName(currentName);
    return true;
}

std::string ZCPlayerList::Save(const std::string& folderText) {
    // Cleared first so that each early return below counts as a failed save; only a successful
    // Commit sets it.
    lastSaveOk_ = false;
    if (folderText.empty()) {
        Report(toldNoFolder,
               "There is no folder for saved games (neither XDG_DATA_HOME nor HOME is set): "
               "the players are not saved.");
        return std::string();
    }
    const std::string folder = WithSlash(folderText);
    const std::string path = folder + kFileName;
    if (!ZCFileSystem::CreateFolderPath(folder)) {
        Report(toldSaveFailed, "The players could not be saved: cannot create the folder \"" + folder + "\".");
        return GetFileStamp(path);
    }
    if (path == keptPath_) {
        Report(toldSaveFailed, "The players are not saved: the damaged file \"" + path +
                                   "\" could not be moved aside and is kept as it is.");
        return GetFileStamp(path);
    }
    ZCFileReplacer replacer(path);
    ZCBinaryFile file;
    if (replacer.Begin(file)) {
        file.WriteByte(current_ != nullptr ? 1 : 0);
        if (current_ != nullptr) file.WriteString(current_->GetNameUtf8());
        file.WriteInt(GetCount());
        for (const gPlayer_Solitaire* player : players_) {
            player->WriteBinary(file);
            ZCFileReplacer::Step("profile record written");
        }
        file.WriteNewLine();
        lastSaveOk_ = replacer.Commit(file);
    }
    // Covers a failed Begin as well as a failed Commit, since the flag is still false in both
    // cases.
    if (!lastSaveOk_)
        Report(toldSaveFailed,
               "The players could not be saved: " + replacer.GetError() + ". The previous save is kept.");
    return GetFileStamp(path);
}
