/*
 * Reads the user's settings over the shipped ones and writes the whole list back. LoadUserSettings
 * parses into a separate list and copies from it only after the file is accepted, so a bad file
 * changes no setting. A bad file is moved aside; if that fails, keptSettingsPath_ remembers it and
 * SaveSettings refuses to write there. SaveSettings builds the complete text in memory before it
 * touches the old file.
 */
#include <pugixml.hpp>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/file_replacer.h"
#include "engine/core/file_system.h"
#include "engine/core/xml_plist.h"
#include "engine/platform/app/message_box.h"
#include "game/services/app/game_app.h"
#include "game/services/players/file_set_aside.h"

namespace {

constexpr const char* kSettingsCaption = "Settings";
// Saving uses this name, while loading uses the name it is given, so a start-up finds the saved
// values only when the two agree.
constexpr const char* kUserFileName = "game.plist";
// Used both for writing and for the check on reading: after a change here, files already saved
// would count as damaged.
constexpr const char* kRootName = "root";

// Reads the user's file into `read`; false with the reason for anything
// that cannot be used: unreadable, not XML, another root, or a property
// list the reader refuses.
bool ParseUserFile(const std::string& path, ZOR::gPlist& read, std::string& error) {
    if (ZCFileSystem::GetPathKind(path) != PATH_FILE) {
        error = "it is not a file";
        return false;
    }
    // Far more than any settings file: a larger one is not ours.
    constexpr uintmax_t kMaxBytes = 1u << 20;
    std::error_code sizeError;
    // When the size cannot be read, file_size returns the largest possible value, so the
    // comparison is true then as well. The message therefore looks at sizeError first to give the
    // right reason.
    if (std::filesystem::file_size(path, sizeError) > kMaxBytes || sizeError) {
        error = sizeError ? "its size cannot be read" : "it is larger than any settings file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return false;
    }
    // The extra parentheses keep the compiler from reading this as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "it cannot be read";
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), kXmlPlistParseOptions);
    if (!parsed) {
        error = std::string("it is not well-formed XML (") + parsed.description() + ")";
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (!root || std::string(root.name()) != kRootName) {
        error = std::string("its root element is \"") + root.name() + "\", not \"" + kRootName + "\"";
        return false;
    }
    try {
        // May throw with the list partly filled; the caller drops the list whenever the answer is
        // false.
        read.LoadXml(root);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

// Collects the output of pugixml in memory. The text can arrive in several pieces, so each one is
// appended.
struct StringWriter : pugi::xml_writer {
    std::string bytes;
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
};

}  // namespace

bool gcApp::LoadUserSettings(const char* fileName) {
    const std::string folder = GetSaveFolder();
    if (folder.empty() || fileName == nullptr || fileName[0] == '\0') return false;
    const std::string path = folder + fileName;
    // No file: a first run, nothing to tell.
    if (ZCFileSystem::GetPathKind(path) == PATH_MISSING) return false;

    ZOR::gPlist read;
    std::string error;
    if (!ParseUserFile(path, read, error)) {
        // Kept byte for byte under a new name; the game starts as on a
        // first run and writes a fresh file.
        std::string moveError;
        // An empty name means that the move failed, with the reason in moveError.
        const std::string aside = SetFileAside(path, moveError);
        std::string text = "The settings in \"" + path + "\" could not be read: " + error + ".\n";
        if (!aside.empty()) {
            text += "The file was kept as \"" + aside + "\". The game starts with its default settings.";
        } else {
            text += "The file could not be moved aside (" + moveError +
                    "); it is left as it is, and the settings will not be saved this time.";
            // SaveSettings compares this with its own path, so saving is blocked only when the
            // damaged file is the one it would replace.
            keptSettingsPath_ = path;
        }
        ShowMessageBox(kSettingsCaption, text.c_str());
        return false;
    }
    // Only these two keys are the user's; every other key comes from the
    // shipped settings.
    settings_.SetBool("fullscreen", read.GetBool("fullscreen"));
    settings_.SetString("player_hash", read.GetString("player_hash").c_str());
    return true;
}

bool gcApp::SaveSettings() {
    const std::string folder = GetSaveFolder();
    if (folder.empty()) {
        // A missing folder has a flag of its own, so telling it does not silence the message about
        // a failed write, or the other way round.
        ReportOnce(toldNoFolder_,
                   "There is no folder for saved games (neither XDG_DATA_HOME nor HOME is set): "
                   "the settings are not saved.");
        return false;
    }
    const std::string path = folder + kUserFileName;
    // Without this check the replacement below would destroy the file the user was told is left as
    // it is. An empty keptSettingsPath_ cannot match, since the path ends in a file name.
    if (path == keptSettingsPath_) {
        ReportOnce(toldSaveFailed_, "The settings are not saved: the damaged file \"" + path +
                                        "\" could not be moved aside and is kept as it is.");
        return false;
    }
    ZCFileSystem::CreateFolderPath(folder);

    pugi::xml_document document;
    // Added by hand because the declaration pugixml writes by default names no encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    StringWriter writer;
    try {
        // If this throws, only the local document is lost; nothing has been written, so the old
        // file stays.
        settings_.SaveXml(document.append_child(kRootName));
    } catch (const std::exception& e) {
        ReportOnce(toldSaveFailed_, std::string("The settings could not be saved: ") + e.what() + ".");
        return false;
    }
    document.save(writer, "\t", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);

    std::string error;
    if (!ZCFileReplacer::ReplaceWith(path, writer.bytes.data(), writer.bytes.size(), error)) {
        ReportOnce(toldSaveFailed_, "The settings could not be saved to \"" + path + "\": " + error +
                                        ". The previous settings are kept.");
        return false;
    }
    return true;
}
