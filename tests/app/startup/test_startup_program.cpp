// The game's real start-up, each start a process of its own on a copy of
// the staged data set with a fresh application-data folder: how it ends on
// damaged data, what it shows first, what it saves, what it opens at exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/support/game_copy.h"
#include "platform/support/wave_capture.h"
#include "game/services/players/player_list.h"
#include "game/services/players/player_solitaire.h"

namespace fs = std::filesystem;

namespace {

const char kEditions[] = "data/share/main/other editions.plist";
const char kSettings[] = "data/game.plist";

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The shipped editions with one key of the played edition ("classic")
// changed: the first `from` after the edition's name becomes `to`.
std::string ClassicEdition(const std::string& from, const std::string& to, std::string text = std::string()) {
    if (text.empty()) text = GameCopy::StagedText(kEditions);
    const size_t classic = text.find("<key>classic</key>");
    const size_t at = text.find(from, classic);
    if (classic == std::string::npos || at == std::string::npos) throw std::runtime_error("no " + from);
    return text.replace(at, from.size(), to);
}

std::string DefaultPlayerOn() {
    return ClassicEdition("<key>default_player</key>\n    <false/>", "<key>default_player</key>\n    <true/>");
}

// A save file that is there is whole: it reads as a complete save file.
void ExpectWholeOrAbsent(const std::string& folder) {
    const std::string path = folder + ZCPlayerList::kFileName;
    if (folder.empty() || !fs::exists(path)) return;
    std::vector<std::unique_ptr<gPlayer_Solitaire>> players;
    std::wstring current;
    std::string error;
    EXPECT_TRUE(ZCPlayerList::ParseFile(path, players, current, error)) << error;
    const std::string settings = folder + "game.plist";
    if (fs::exists(settings)) {
        std::ifstream in(settings);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(Has(text, "</root>")) << text;
    }
}

struct FailureCase {
    const char* name;
    void (*alter)(GameCopy& copy);
    int status;
    const char* told;  // a piece of what the player is told
};

const FailureCase kFailures[] = {
    {"NoShippedSettings", [](GameCopy& c) { c.Remove(kSettings); }, 1, "game.plist"},
    {"UnknownEdition",
     [](GameCopy& c) { c.Edit(kSettings, "<string>classic</string>", "<string>nosuch</string>"); }, 1,
     "EDITION with name \"nosuch\" not found"},
    {"NoLanguageFolder", [](GameCopy& c) { c.Edit(kSettings, "<string>en</string>", "<string>xx</string>"); }, 1,
     "data/xx"},
    {"RequiredFileMissing", [](GameCopy& c) { c.Remove("data/share/main/other shop_items.xml"); }, 255,
     "data/share/main/other shop_items.xml"},
    {"NoCursorDescription", [](GameCopy& c) { c.Remove("data/share/main/other gCursor.xml"); }, 1,
     "gCursor.xml"},
    {"TemplateCountersRejected",
     [](GameCopy& c) {
         c.Edit("data/share/main/other player.xml", "<integer>5</integer>", "<integer>5</integer><frob/>");
     },
     1, "profile template"},
    {"NoWindowList", [](GameCopy& c) { c.Remove("data/share/main/other scenes.xml"); }, 255, "scenes.xml"},
    {"NoFontList", [](GameCopy& c) { c.Remove("data/share/font fonts.xml"); }, 255, "data/share/font fonts.xml"},
    {"NoStrings", [](GameCopy& c) { c.Remove("data/en strings.xml"); }, 255, "strings.xml"},
    {"NoSoundList", [](GameCopy& c) { c.Remove("data/share/main/other sound.xml"); }, 255, "sound.xml"},
    {"NoTrophies", [](GameCopy& c) { c.Remove("data/share/main/other trophies.xml"); }, 255, "trophies.xml"},
    {"NoProfileTemplate", [](GameCopy& c) { c.Remove("data/share/main/other player.xml"); }, 255, "player.xml"},
    {"NoTutorial", [](GameCopy& c) { c.Remove("data/share/main/other tutorial.xml"); }, 255, "tutorial.xml"},
    {"NoLetterboxBars", [](GameCopy& c) { c.Remove("data/share/main/other ears.xml"); }, 255, "ears.xml"},
    {"NoLoadingScreen", [](GameCopy& c) { c.Remove("data/share/main/other screen_loading.xml"); }, 255,
     "screen_loading.xml"},
    {"BrokenTutorial", [](GameCopy& c) { c.Replace("data/share/main/other tutorial.xml", "<tutorial><step>"); },
     255, "tutorial.xml"},
    {"DamagedShippedSettings", [](GameCopy& c) { c.Replace(kSettings, "<plist><dict><key>lang</key>"); }, 1,
     "game.plist"},
    {"DamagedEditions",
     [](GameCopy& c) { c.Replace(kEditions, "<plist><dict><key>classic</key><dict><frob/></dict></dict></plist>"); },
     1, "editions.plist"},
    {"NoLeaderboardTable", [](GameCopy& c) { c.Remove("data/share/main/other leaderboards.xml"); }, 255,
     "leaderboards.xml"},
};

// Files the game does without: it starts and runs.
TEST(Startup, OptionalFilesMissingStillStart) {
    for (const char* file : {"data/share/fx fx.xml", "data/share/main/other cards_faces.xml"}) {
        GameCopy copy;
        copy.Remove(file);
        const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip run=3"});
        EXPECT_EQ(result.status, 0) << file << ": " << result.err;
        EXPECT_TRUE(Has(result.out, "probe: running")) << file << ": " << result.out;
    }
}

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class StartupFailure : public testing::TestWithParam<FailureCase> {};

// Every damaged data set ends the real program by itself, with a message
// naming what failed and a non-zero status: never a hang, never a crash.
TEST_P(StartupFailure, EndsWithItsStatusAndSaysWhatFailed) {
    GameCopy copy("solitaire");
    GetParam().alter(copy);
    const GameCopy::Result result = copy.Run({}, {}, 90);
    EXPECT_FALSE(result.hung) << result.err;
    EXPECT_EQ(result.signal, 0) << result.err;
    EXPECT_EQ(result.status, GetParam().status) << result.err;
    EXPECT_TRUE(Has(result.err, GetParam().told)) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Program, StartupFailure, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// An entry of the resource list that cannot be mounted is skipped: the game
// starts and runs.
TEST(Startup, UnmountableResourceListEntryIsSkipped) {
    GameCopy copy;
    copy.Edit("data/share/main/other resource_list.xml", "<resource_list>",
              "<resource_list>\n  <folder value=\"data/share/nosuch\"/>\n  <archive value=\"data/share/nosuch.zip\"/>");
    const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip run=5"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "probe: running")) << result.out << result.err;
}

// Every splash skipped by a press: the title backdrop comes up, the caption
// is the edition's title in the game's language, and a normal close writes
// the profiles and the user settings.
TEST(Startup, NormalRunShowsTheTitleAndWritesBothSaveFiles) {
    GameCopy copy;
    copy.Replace(kEditions, DefaultPlayerOn());
    const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip run=30 shot_running=startup_title_backdrop"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "probe: running")) << result.out;
    EXPECT_TRUE(Has(result.out, "probe: caption Zorvane Solitaire")) << result.out;
    EXPECT_TRUE(Has(result.out, "probe: window window_background shown")) << result.out;
    const std::string folder = copy.SaveFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(folder + "game.plist"));
    ASSERT_TRUE(fs::exists(folder + "players.save"));
    std::vector<std::unique_ptr<gPlayer_Solitaire>> players;
    std::wstring current;
    std::string error;
    ASSERT_TRUE(ZCPlayerList::ParseFile(folder + "players.save", players, current, error)) << error;
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(current, L"player");
}

struct EditionCase {
    const char* edition;
    const char* language;
    const char* caption;
};

// Every shipped edition starts on the shipped data in both languages, with
// the caption its "window_title" names, converted to UTF-8.
const EditionCase kEditionCases[] = {
    {"classic", "en", "Zorvane Solitaire"},
    {"classic", "ru", "Пасьянс Зорвейн"},
    {"chain", "en", "Zorvane Solitaire: Chain"},
    {"bowling", "ru", "Пасьянс Зорвейн: боулинг"},
};

TEST(Startup, EveryEditionStartsWithItsCaption) {
    for (const EditionCase& c : kEditionCases) {
        GameCopy copy;
        std::string settings = GameCopy::StagedText(kSettings);
        settings.replace(settings.find("<string>classic</string>"), 24, std::string("<string>") + c.edition + "</string>");
        settings.replace(settings.find("<string>en</string>"), 19, std::string("<string>") + c.language + "</string>");
        copy.Replace(kSettings, settings);
        const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip run=3"});
        ASSERT_EQ(result.status, 0) << c.edition << " " << c.language << ": " << result.err;
        EXPECT_TRUE(Has(result.out, std::string("probe: caption ") + c.caption + "\n"))
            << c.edition << " " << c.language << ": " << result.out;
        EXPECT_TRUE(Has(result.out, "probe: window window_background shown")) << result.out;
    }
}

// A second start finds the saved profile and selects it.
TEST(Startup, SecondStartSelectsTheSavedProfile) {
    GameCopy copy;
    copy.Replace(kEditions, DefaultPlayerOn());
    ASSERT_EQ(copy.Run({}, {"ZOR_PROBE=skip run=3"}).status, 0);
    const GameCopy::Result second = copy.Run({}, {"ZOR_PROBE=skip run=3"});
    ASSERT_EQ(second.status, 0) << second.err;
    std::vector<std::unique_ptr<gPlayer_Solitaire>> players;
    std::wstring current;
    std::string error;
    ASSERT_TRUE(ZCPlayerList::ParseFile(copy.SaveFolder() + "players.save", players, current, error));
    EXPECT_EQ(players.size(), 1u);
}

// A close while the splashes are up ends with status 0 and leaves each save
// file whole or absent, wherever the loading thread was.
TEST(Startup, CloseDuringTheSplashesEndsWithZeroAndKeepsTheFilesWhole) {
    for (const char* frame : {"1", "2", "4", "8"}) {
        GameCopy copy;
        copy.Replace(kEditions, DefaultPlayerOn());
        const GameCopy::Result result = copy.Run({}, {std::string("ZOR_PROBE=close_loading=") + frame});
        EXPECT_EQ(result.status, 0) << "close at frame " << frame << ": " << result.err;
        EXPECT_FALSE(Has(result.out, "probe: running")) << result.out;
        ExpectWholeOrAbsent(copy.SaveFolder());
    }
}

// Focus lost silences both sound groups, focus gained brings them back at
// 0.8 without a profile.
TEST(Startup, PauseAndResumeWhileRunning) {
    GameCopy copy;
    const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip pause run=6"});
    ASSERT_EQ(result.status, 0) << result.err;
    const size_t paused = result.out.find("probe: volumes 0.00 0.00");
    const size_t resumed = result.out.find("probe: volumes 0.80 0.80");
    EXPECT_NE(paused, std::string::npos) << result.out;
    EXPECT_NE(resumed, std::string::npos) << result.out;
    EXPECT_LT(paused, resumed);
}

// Heard on OpenAL's wave backend: the music plays while running, falls
// silent when the window loses the focus and comes back when it regains it.
TEST(Startup, MusicStopsWhilePausedAndComesBack) {
    test::WaveCapture capture;
    GameCopy copy;
    const GameCopy::Result result =
        copy.Run({}, {"ZOR_PROBE=skip pause_at=150 resume_at=270 run=420", "ALSOFT_DRIVERS=wave",
                      std::string("ALSOFT_CONF=") + getenv("ALSOFT_CONF")});
    ASSERT_EQ(result.status, 0) << result.err;
    double pausedBefore = 0, pausedAfter = 0, resumedBefore = 0, resumedAfter = 0;
    const size_t paused = result.out.find("probe: paused ");
    const size_t resumed = result.out.find("probe: resumed ");
    ASSERT_NE(paused, std::string::npos) << result.out;
    ASSERT_NE(resumed, std::string::npos) << result.out;
    ASSERT_EQ(std::sscanf(result.out.c_str() + paused, "probe: paused %lf %lf", &pausedBefore, &pausedAfter), 2);
    ASSERT_EQ(std::sscanf(result.out.c_str() + resumed, "probe: resumed %lf %lf", &resumedBefore, &resumedAfter), 2);
    ASSERT_TRUE(capture.Read());
    // Heard before the pause, and again after the resume.
    const double first = capture.FirstSound();
    ASSERT_GE(first, 0.0) << "nothing heard";
    EXPECT_LT(first, pausedBefore);
    EXPECT_TRUE(capture.QuietThroughout(pausedAfter + 0.05, resumedBefore)) << pausedAfter << " " << resumedBefore;
    EXPECT_GT(capture.LastSound(), resumedAfter + 0.2);
}

// The number after the probe's line "probe: <what> ", or -1 without one.
long ProbeNumber(const std::string& out, const std::string& what) {
    const std::string line = "probe: " + what + " ";
    const size_t at = out.find(line);
    return at == std::string::npos ? -1 : std::atol(out.c_str() + at + line.size());
}

// The level is dealt as it is played: cards on the table and in the stock,
// the slot row, the faces picture on the card sheet, and the table cards
// on screen.
void ExpectDealtAndShown(const GameCopy::Result& result) {
    EXPECT_TRUE(Has(result.out, "probe: level loaded")) << result.out << result.err;
    EXPECT_GT(ProbeNumber(result.out, "cards dealt"), 0) << result.out;
    EXPECT_GT(ProbeNumber(result.out, "slots"), 0) << result.out;
    EXPECT_TRUE(Has(result.out, "probe: card faces loaded")) << result.out;
    EXPECT_GT(ProbeNumber(result.out, "cards shown"), 0) << result.out;
}

// The profiles saved in the copy's last start, with the current one's name.
std::vector<std::unique_ptr<gPlayer_Solitaire>> SavedPlayers(const GameCopy& copy, std::wstring& current) {
    std::vector<std::unique_ptr<gPlayer_Solitaire>> players;
    std::string error;
    EXPECT_TRUE(ZCPlayerList::ParseFile(copy.SaveFolder() + "players.save", players, current, error)) << error;
    return players;
}

// Full screen switched on in the options on a wide desktop and saved: the
// SDL window goes full screen at once, the user's settings keep it, and the
// next start in the same application-data folder comes up full screen.
TEST(Startup, FullScreenChosenInTheOptionsIsKeptByTheNextStart) {
    GameCopy copy;
    copy.Replace(kEditions, DefaultPlayerOn());
    const GameCopy::Result first = copy.Run({}, {"ZOR_PROBE=skip desktop=1920x1080 display fullscreen_on run=900"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_TRUE(Has(first.out, "probe: display windowed 1024x768 drawable 1024x768 setting 0")) << first.out;
    const size_t clicked = first.out.find("probe: clicked options 7\n");
    ASSERT_NE(clicked, std::string::npos) << first.out;
    EXPECT_EQ(first.out.find("probe: display desktop ", clicked), clicked + 25) << first.out;
    EXPECT_TRUE(Has(first.out, "probe: clicked options 3")) << first.out;
    const std::string saved = ReadFileString(copy.SaveFolder() + "game.plist");
    EXPECT_TRUE(Has(saved, "<key>fullscreen</key>\n\t\t<true />")) << saved;

    const GameCopy::Result second = copy.Run({}, {"ZOR_PROBE=skip desktop=1920x1080 display run=3"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(Has(second.out, "probe: display desktop ")) << second.out;
    EXPECT_TRUE(Has(second.out, " setting 1\n")) << second.out;
}

// The level given on the command line opens instead of the title.
TEST(Startup, CommandLineLevelOpensThatLevel) {
    GameCopy copy;
    copy.Replace(kEditions, DefaultPlayerOn());
    const GameCopy::Result result = copy.Run({"-level", "Pack01/Level01.xml"},
                                             {"ZOR_PROBE=skip run=120 shot_running=startup_level_default_player"});
    ASSERT_EQ(result.status, 0) << result.err;
    ExpectDealtAndShown(result);
    EXPECT_FALSE(Has(result.out, "probe: window window_background shown")) << result.out;
}

// On a first start with the shipped editions, which make no profile by
// themselves, a level from the command line still deals and is played by
// the default profile, made and saved as "default_player" would make it.
// A second such start plays it with that same profile.
TEST(Startup, CommandLineLevelOnAFirstRunMakesTheDefaultProfile) {
    GameCopy copy;
    const GameCopy::Result result =
        copy.Run({"-level", "Pack01/Level01.xml"}, {"ZOR_PROBE=skip run=120 shot_running=startup_level"});
    ASSERT_EQ(result.status, 0) << result.err;
    ExpectDealtAndShown(result);
    EXPECT_FALSE(Has(result.out, "probe: window window_background shown")) << result.out;
    std::wstring current;
    auto players = SavedPlayers(copy, current);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->GetName(), L"player");
    EXPECT_EQ(current, L"player");

    const GameCopy::Result second = copy.Run({"-level", "Pack01/Level01.xml"}, {"ZOR_PROBE=skip run=3"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(Has(second.out, "probe: card faces loaded")) << second.out;
    players = SavedPlayers(copy, current);
    EXPECT_EQ(players.size(), 1u);
    EXPECT_EQ(current, L"player");
}

// That level is played on the first run to its finish panel, one matching
// pair at a time, else the stock, each pressed through the message pump; the
// coins it earned are the default profile's in the save file afterwards.
TEST(Startup, CommandLineLevelOnAFirstRunPlaysToItsFinishPanel) {
    GameCopy copy;
    const GameCopy::Result result = copy.Run({"-level", "Pack01/Level01.xml"},
                                             {"ZOR_PROBE=skip play run=3000 shot_running=startup_level_finish"});
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_TRUE(Has(result.out, "probe: finish panel shown at frame ")) << result.out;
    const long money = ProbeNumber(result.out, "money");
    EXPECT_GT(money, 0) << result.out;
    std::wstring current;
    const auto players = SavedPlayers(copy, current);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(current, L"player");
    EXPECT_EQ(players[0]->GetCounter("player_money"), money);
}

// Without a level on the command line the shipped editions still make no
// profile on a first start: the title's name entry makes the first one.
TEST(Startup, FirstRunWithoutALevelMakesNoProfile) {
    GameCopy copy;
    const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip run=3"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::wstring current;
    EXPECT_TRUE(SavedPlayers(copy, current).empty());
    EXPECT_TRUE(current.empty());
}

// The window classes that only the registry makes ("SG_WINDOW_PACK" and the
// others named by the window descriptions) are registered by the program's
// own start-up, so they resolve in the linked game; an unknown name does not.
TEST(Startup, GameWindowClassesResolveInTheProgram) {
    GameCopy copy;
    const GameCopy::Result result = copy.Run(
        {}, {"ZOR_PROBE=skip run=3 "
             "classes=SG_WINDOW_TROPHY,SG_WINDOW_TROPHY_GET,GG_WINDOW_OFFERWALL,SG_WINDOW_PACK,SG_WINDOW_NO_SUCH"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* name : {"SG_WINDOW_TROPHY", "SG_WINDOW_TROPHY_GET", "GG_WINDOW_OFFERWALL", "SG_WINDOW_PACK"}) {
        EXPECT_TRUE(Has(result.out, std::string("probe: class ") + name + " resolved\n")) << name << ": " << result.out;
    }
    EXPECT_TRUE(Has(result.out, "probe: class SG_WINDOW_NO_SUCH missing\n")) << result.out;
}

// A level that does not load shows the title, and says why on stderr.
TEST(Startup, UnknownCommandLineLevelShowsTheTitle) {
    GameCopy copy;
    const GameCopy::Result result = copy.Run({"-level", "Pack01/NoSuchLevel.xml"}, {"ZOR_PROBE=skip run=5"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "probe: window window_background shown")) << result.out;
    EXPECT_TRUE(Has(result.err, "Pack01/NoSuchLevel.xml")) << result.err;
    EXPECT_FALSE(Has(result.out, "probe: level loaded")) << result.out;
}

// At exit the edition's "url_file" and "exe_file" are opened from the
// program's folder, and nothing is opened when they are empty.
TEST(Startup, OpensTheEditionsFilesAtExitOnlyWhenSet) {
    TempFolder tools;
    const std::string log = tools.File("opened.txt");
    const std::string opener = tools.Write("xdg-open", "#!/bin/sh\necho \"$1\" >> '" + log + "'\n");
    fs::permissions(opener, fs::perms::owner_all);
    const std::string path = "PATH=" + tools.Path().string() + ":" + std::string(getenv("PATH"));
    {
        GameCopy copy;
        ASSERT_EQ(copy.Run({}, {"ZOR_PROBE=skip run=3", path}).status, 0);
        EXPECT_FALSE(fs::exists(log));
    }
    GameCopy copy;
    std::string editions = ClassicEdition("<key>url_file</key>\n    <string></string>",
                                          "<key>url_file</key>\n    <string>site.url</string>");
    editions = ClassicEdition("<key>exe_file</key>\n    <string></string>",
                              "<key>exe_file</key>\n    <string>more.sh</string>", editions);
    copy.Replace(kEditions, editions);
    const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=skip run=3", path});
    ASSERT_EQ(result.status, 0) << result.err;
    // Each file gets an opener of its own, started without waiting, so the
    // two may write their lines in either order.
    std::ifstream in(log);
    std::vector<std::string> opened;
    for (std::string line; std::getline(in, line);) opened.push_back(line);
    std::sort(opened.begin(), opened.end());
    const std::vector<std::string> expected = {copy.ProgramFolder() + "more.sh",
                                               copy.ProgramFolder() + "site.url"};
    EXPECT_EQ(opened, expected);
}

// Read-back pictures of the start: the first splash fully shown and the
// same splash half faded after a press, in steady game time.
TEST(StartupImages, ReadBackSplashes) {
    GameCopy copy;
    const GameCopy::Result result =
        copy.Run({}, {"ZOR_PROBE=steady shot_splash=startup_splash shot_half=startup_splash_half skip run=2"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(Has(result.out, "startup_splash.png")) << result.out;
    EXPECT_TRUE(Has(result.out, "startup_splash_half.png")) << result.out;
}

}  // namespace
