#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"

// A copy of the game program (or the start-up probe) beside a copy of the
// staged data set, in a temporary folder, where single files can be left out
// or replaced. Unchanged parts are symbolic links into the staged data, so
// a copy costs little. The application-data folder of every start made
// through it is a fresh folder of its own (XDG_DATA_HOME).
class GameCopy {
public:
    // "solitaire" or "startup_probe".
    explicit GameCopy(const std::string& program = "startup_probe");

    // Paths below the resource folder: "data/share/main/other gCursor.xml"
    // is "data/share/main/other/gCursor.xml".
    GameCopy& Remove(const std::string& path);
    GameCopy& Replace(const std::string& path, const std::string& bytes);
    // The staged file's text with one piece replaced (the piece must be there).
    GameCopy& Edit(const std::string& path, const std::string& from, const std::string& to);
    static std::string StagedText(const std::string& path);

    struct Result {
        int status = -1;     // exit status, -1 when ended by a signal or killed
        int signal = 0;      // the signal that ended it
        bool hung = false;   // still running after the time bound (then killed)
        std::string out;
        std::string err;
    };
    // Builds the copy (once) and starts it headless with the arguments and
    // extra environment, waiting at most the time bound.
    Result Run(const std::vector<std::string>& arguments = {},
               const std::vector<std::string>& environment = {}, int seconds = 120);

    std::string SaveFolder() const;  // where the last start saved
    std::string ProgramFolder() const { return folder_.Path().string() + "/"; }
    const TempFolder& Folder() const { return folder_; }

private:
    void Build();

    std::string program_;
    TempFolder folder_;
    TempFolder appData_;
    std::set<std::string> removed_;
    std::map<std::string, std::string> replaced_;
    bool built_ = false;
};

// The staged build's folder of the programs ("<build>/bin/").
std::string StagedBin();
