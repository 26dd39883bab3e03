/*
 * Runs the start-up and shut-down of the gcApp singleton against a small data tree, a temporary
 * save folder and a desktop size chosen by the test. The shipped files are written first, then
 * Start sets the desktop and mounts the folders, and Init reads settings, edition and user file
 * and makes the services. Results are read from return values, collected messages, the saved file,
 * the window mode and, for the bars, from pixels. The application, the resource manager pointer
 * and the environment belong to the whole process, so ResetApp has to run before the next test.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/resource_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/gui/windows/window_simple.h"
#include "engine/gui/windows/relative_transform.h"
#include "engine/platform/app/main_window.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/app/system_services.h"
#include "engine/platform/render/render.h"
#include "engine/platform/render/render_state.h"
#include "game/services/app/game_app.h"
#include "game/services/gamecenter/game_center.h"
#include "game/services/gamecenter/game_center_delegate.h"
#include "platform/support/app_fixture.h"
#include "platform/support/gl_test_window.h"
#include "platform/support/render_fixture.h"
#include "services/support/fake_game.h"
#include "services/support/message_log.h"
#include "support/file_system_root.h"
#include "support/own_process.h"
#include "support/staged_data_link.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The saved user file begins with the UTF-8 byte order mark, ahead of the XML declaration.
const std::string kBom = "\xEF\xBB\xBF";

// The arguments are pasted in unescaped, so they must not hold XML special characters. The root
// here is "plist", while the user file written by the game has the root "root".
std::string ShippedSettings(const std::string& edition, const std::string& lang = "en") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>edition</key><string>" + edition + "</string>"
           "<key>fullscreen</key><false/>"
           "<key>lang</key><string>" + lang + "</string>"
           "<key>player_hash</key><string></string></dict></plist>";
}

// Company and product become two levels of the save folder, and SaveFolder below repeats them by
// hand, so change both together. Being an array, the text has its length in sizeof.
const char kEditions[] =
    "<plist version=\"1.0\"><dict><key>classic</key><dict>"
    "<key>chain</key><true/>"
    "<key>company</key><string>zorvane-test</string>"
    "<key>product</key><string>init</string></dict></dict></plist>";

const char kEars[] =
    "<ears><ear_tile><FILE>data/share/main/other ear_tile.png</FILE></ear_tile>"
    "<ear_line><FILE>data/share/main/other ear_line.png</FILE></ear_line></ears>";

// What a start-up leaves in the process-wide locator, taken out again so
// that later tests of the same process start from nothing.
void ResetApp() {
    gcApp& app = gcApp::Instance();
    // Shutdown deletes the services. The lines after it put back what tests set from outside:
    // factories, card faces, flags and settings.
    app.Shutdown();
    app.SetGameFactory(nullptr);
    app.SetWindowFactory(nullptr);
    app.ClearCardFaceFiles();
    app.SetChainMode(false);
    app.SetFirstRun(false);
    app.GetSettings() = ZOR::gPlist();
    // Loading a list whose one edition is "none" replaces the earlier editions, so "classic"
    // cannot be found by accident in a later test.
    const std::string none = "<plist version=\"1.0\"><dict><key>none</key><dict/></dict></plist>";
    app.GetEditions().LoadMemory(none.data(), none.size(), "none");
}

// A data tree of its own under the resource folder ("data", mounted as the
// start-up mounts it), a save folder of its own through XDG_DATA_HOME, and an
// application on the headless driver on a desktop of the test's choice.
class AppInit : public test::AppFixture {
protected:
    void SetUp() override {
        FileSystemInTempRoot();
        data_ = FileSystemInTempRoot()->GetResourceFolder() + "data";
        // Files left by an earlier test would change what a test finds missing, so the tree is
        // built from nothing. The copies below rely on it too, since copy_file fails when the
        // target exists.
        fs::remove_all(data_);
        fs::create_directories(data_ + "/share/main/other");
        fs::create_directories(data_ + "/en");
        Write("en/strings.xml", "<strings/>");
        // "data" holds a file of its own, so that it mounts also without
        // the shipped settings.
        Write("fixture.txt", "a data tree of the test");
        Write("share/main/other/editions.plist", kEditions);
        Write("share/main/other/ears.xml", kEars);
        // The bar images are the staged ones, because the tests check for textures and use the
        // real size of the line image.
        const std::string staged = std::string(ZOR_BINARY_DIR) + "/bin/data/share/main/other/";
        for (const char* image : {"ear_tile.png", "ear_line.png"})
            fs::copy_file(staged + image, data_ + "/share/main/other/" + image);
        // The 1 replaces a value already set, so the saves of a test never reach the real user's
        // folder.
        setenv("XDG_DATA_HOME", home_.Path().c_str(), 1);
        test::AppFixture::SetUp();
    }

    void TearDown() override {
        // Set-up is undone in reverse: the services go while the base fixture's application is
        // still there.
        ResetApp();
        test::AppFixture::TearDown();
        // With an error code remove_all does not throw, so a failed clean-up cannot hide the
        // result of the test.
        std::error_code ignored;
        fs::remove_all(data_, ignored);
    }

    void Write(const std::string& file, const std::string& bytes) { WriteFileString(data_ + "/" + file, bytes); }

    // The application on that desktop, with the data mounted.
    void Start(ZS_POINT desktop = ZS_POINT(1920, 1080)) {
        // The size has to be known before the application starts, because window mode and bars
        // follow from it.
        SetScreenSizeOverride(desktop);
        // A failed ASSERT leaves Start but not the test that called it; the test goes on and fails
        // further down.
        ASSERT_EQ(app->Init(""), 1);
        ASSERT_NE(gResourceManager->Load("data"), -1);
        ASSERT_NE(gResourceManager->Load("data/share/main/other"), -1);
    }

    // Must agree with company and product in kEditions.
    std::string SaveFolder() const { return home_.Path().string() + "/zorvane-test/init/"; }
    std::string UserFile() const { return SaveFolder() + "game.plist"; }
    std::vector<std::string> SavedNames() const {
        std::vector<std::string> names;
        // No folder means that nothing was saved, and directory_iterator would throw on it.
        if (!fs::exists(SaveFolder())) return names;
        for (const auto& entry : fs::directory_iterator(SaveFolder())) names.push_back(entry.path().filename().string());
        // The order of a directory listing is not defined. Sorted, "game.plist" comes before
        // "game.plist.damaged-...", and tests rely on that when they take names[1].
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string data_;
    // A member outlives TearDown, so the save folder still exists while ResetApp shuts the
    // application down.
    TempFolder home_;
    test::MessageLog log_;
};

TEST_F(AppInit, WithoutShippedSettingsInitAnswersFalse) {
    Start();
    EXPECT_FALSE(gcApp::Instance().Init("game.plist"));
    EXPECT_EQ(log_.Messages(), (std::vector<std::string>{"Error: The game's settings \"game.plist\" are missing."}));
    EXPECT_TRUE(SavedNames().empty()) << "nothing is written";
    // The services made so far are torn down cleanly.
    gcApp::Instance().Shutdown();
    EXPECT_EQ(gcApp::Instance().GetWindows(), nullptr);
}

TEST_F(AppInit, DamagedShippedSettingsFailWithAMessageNamingThem) {
    // The key has no value and the root is never closed.
    Write("game.plist", "<plist><dict><key>lang</key></dict>");
    Start();
    EXPECT_FALSE(gcApp::Instance().Init("game.plist"));
    ASSERT_EQ(log_.Messages().size(), 1u);
    // A search by rfind from position 0 can match at the front alone, so the answer 0 means
    // "starts with". The wording between prefix and file name is left open.
    EXPECT_EQ(log_.Messages()[0].rfind("Error: ", 0), 0u) << log_.Messages()[0];
    EXPECT_NE(log_.Messages()[0].find("\"game.plist\""), std::string::npos) << log_.Messages()[0];
}

TEST_F(AppInit, AnUnknownEditionShowsTheErrorBox) {
    // Edition names are matched by case: the list holds "classic", not "Classic".
    Write("game.plist", ShippedSettings("Classic"));
    Start();
    EXPECT_FALSE(gcApp::Instance().Init("game.plist"));
    EXPECT_EQ(log_.Messages(), (std::vector<std::string>{"Error: EDITION with name \"Classic\" not found"}));
}

TEST_F(AppInit, MissingEditionsLeaveNoEditionToSelect) {
    Write("game.plist", ShippedSettings("classic"));
    fs::remove(data_ + "/share/main/other/editions.plist");
    Start();
    // Not even the edition of an earlier start-up.
    gcApp::Instance().GetEditions().LoadMemory(kEditions, sizeof kEditions - 1, "classic");
    EXPECT_FALSE(gcApp::Instance().Init("game.plist"));
    EXPECT_EQ(log_.Messages(), (std::vector<std::string>{"Error: EDITION with name \"classic\" not found"}));
}

TEST_F(AppInit, DamagedEditionsEndTheStartUpWithAMessageNamingThem) {
    Write("game.plist", ShippedSettings("classic"));
    Write("share/main/other/editions.plist", "<plist version=\"1.0\"><dict><key>classic</key>");
    Start();
    EXPECT_FALSE(gcApp::Instance().Init("game.plist"));
    // One message, and it is about reading. A damaged list does not also report that the edition
    // was not found, as a missing list does.
    ASSERT_EQ(log_.Messages().size(), 1u);
    EXPECT_EQ(log_.Messages()[0].rfind("Error: The editions \"data/share/main/other editions.plist\" cannot be read", 0),
              0u)
        << log_.Messages()[0];
}

TEST_F(AppInit, InitReadsTheSettingsAndTheEdition) {
    Write("game.plist", ShippedSettings("classic"));
    Start();
    ASSERT_TRUE(gcApp::Instance().Init("game.plist"));
    gcApp& game = gcApp::Instance();
    EXPECT_TRUE(log_.Messages().empty());
    EXPECT_EQ(game.GetLanguage(), "en");
    EXPECT_TRUE(game.IsChainMode());
    EXPECT_TRUE(game.IsFirstRun());
    EXPECT_EQ(game.GetDesignWidth(), 1024);
    EXPECT_EQ(game.GetDesignHeight(), 768);
    EXPECT_TRUE(gApplication->desktopResolution);
    // The services have unrelated types; the casts to void* let one loop check them.
    for (void* service : {static_cast<void*>(game.GetLeaderboards()), static_cast<void*>(game.GetLevelManager()),
                          static_cast<void*>(game.GetSounds()), static_cast<void*>(game.GetListeners()),
                          static_cast<void*>(game.GetTrophies()), static_cast<void*>(game.GetStrings()),
                          static_cast<void*>(game.GetPlayers()), static_cast<void*>(game.GetWindows()),
                          static_cast<void*>(game.GetFonts()), static_cast<void*>(game.GetTutorial()),
                          static_cast<void*>(game.GetEffects())})
        EXPECT_NE(service, nullptr);
    EXPECT_EQ(game.GetGame(), nullptr) << "no game object without its maker";
    // The bars: the tile repeats both ways, the line along the bar only.
    ASSERT_NE(game.GetEarTile(), nullptr);
    ASSERT_NE(game.GetEarLine(), nullptr);
    EXPECT_TRUE(game.GetEarTile()->HasTexture());
    EXPECT_TRUE(game.GetEarLine()->HasTexture());
    const uint32_t wrap = ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V;
    // The state word holds other bits as well, so it is masked first. For the line the result must
    // equal WRAP_V exactly, which also proves that WRAP_U is clear.
    EXPECT_EQ(game.GetEarTile()->state.word & wrap, wrap);
    EXPECT_EQ(game.GetEarLine()->state.word & wrap, static_cast<uint32_t>(ZS_RENDER_STATE::WRAP_V));
    // The first run writes the settings at once.
    const std::string saved = ReadFileString(UserFile());
    // Pins the layout of the saved file: byte order mark, declaration, root element and tab
    // indents.
    EXPECT_EQ(saved.rfind(kBom + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root version=\"1.0\">\n\t<dict>\n", 0),
              0u)
        << saved;
    EXPECT_NE(saved.find("\t\t<key>edition</key>\n\t\t<string>classic</string>\n"), std::string::npos) << saved;
}

// A desktop and what is expected on it. The tile sizes are those the sprite has after DrawEars,
// and sideBars false means bars above and below.
struct Desktop {
    int width;
    int height;
    bool forcedFullscreen;
    bool sideBars;
    float tileWidth;
    float tileHeight;
};

// AppInit is already a test fixture, so only the parameter interface is added. TestWithParam would
// bring in a second testing::Test base.
class AppDesktops : public AppInit, public testing::WithParamInterface<Desktop> {};

TEST_P(AppDesktops, TheDesktopDecidesTheModeAndTheBars) {
    const Desktop desktop = GetParam();
    Write("game.plist", ShippedSettings("classic"));
    Start(ZS_POINT(desktop.width, desktop.height));
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    // The mode is held in three places, the game's setting, the application and the window, and
    // they must agree after Init.
    EXPECT_EQ(game.IsFullscreen(), desktop.forcedFullscreen);
    EXPECT_EQ(gApplication->fullscreen, desktop.forcedFullscreen);
    EXPECT_EQ(gMainWindow->fullscreen, desktop.forcedFullscreen);
    // The logical size stays 1024 x 768 on each desktop, even on one of 800 x 600.
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(GetScreenHeight(), 768);
    // A forced full screen is the user's setting from now on.
    const std::string saved = ReadFileString(UserFile());
    // The pattern stops after "<true" or "<false", so it does not matter how the empty element is
    // closed.
    EXPECT_NE(saved.find(std::string("<key>fullscreen</key>\n\t\t<") + (desktop.forcedFullscreen ? "true" : "false")),
              std::string::npos)
        << saved;
    EXPECT_EQ(game.HasSideBars(), desktop.sideBars);
    // Exactly one of the two answers is true, also when the bars have no width.
    EXPECT_NE(game.HasTopBottomBars(), desktop.sideBars);

    // The bars are drawn in full screen only.
    game.SetFullscreen(true);
    game.ApplyWindowMode();
    EXPECT_TRUE(gMainWindow->fullscreen);
    ASSERT_EQ(gRender->BeginFrame(), 1);
    game.DrawEars();
    gRender->EndFrame();
    // DrawEars sizes the sprites for the current desktop, so the sizes are read after the frame.
    EXPECT_FLOAT_EQ(game.GetEarTile()->GetWidth(), desktop.tileWidth);
    EXPECT_FLOAT_EQ(game.GetEarTile()->GetHeight(), desktop.tileHeight);
    const ZCTexture* line = game.GetEarLine()->texture;
    ASSERT_NE(line, nullptr);
    // Beside the picture the line keeps its texture's width and is stretched to the height of 768.
    // Above and below it keeps the texture's height and spans the desktop, 1280 on the third case.
    if (desktop.sideBars) {
        EXPECT_FLOAT_EQ(game.GetEarLine()->GetWidth(), static_cast<float>(line->GetWidth()));
        EXPECT_FLOAT_EQ(game.GetEarLine()->GetHeight(), 768.0f);
    } else {
        EXPECT_FLOAT_EQ(game.GetEarLine()->GetWidth(), static_cast<float>(desktop.width));
        EXPECT_FLOAT_EQ(game.GetEarLine()->GetHeight(), static_cast<float>(line->GetHeight()));
    }
}

// 800 x 600 is smaller than 1024 x 768 and forces full screen; its ratio is the same 4:3, which
// counts as side bars of width 0. 1920 x 1080 is wider than 4:3 and gets side bars. 1280 x 1024
// has the ratio 1.25, below 1.333, so its bars lie above and below.
INSTANTIATE_TEST_SUITE_P(Desktops, AppDesktops,
                         testing::Values(Desktop{800, 600, true, true, 0.0f, 768.0f},
                                         Desktop{1920, 1080, false, true, 510.0f, 768.0f},
                                         Desktop{1280, 1024, false, false, 1024.0f, 128.0f}));

TEST_F(AppInit, TheUserFileKeepsFullscreenAndThePlayerHashOnly) {
    Write("game.plist", ShippedSettings("classic"));
    Start();
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    game.SetFullscreen(true);
    game.SetPlayerHash("a1b2");
    ASSERT_TRUE(game.SaveSettings());
    // Shutdown followed by a second Init stands for leaving the game and starting it again.
    game.Shutdown();
    // Other keys of the user's file are not taken over; the next save
    // writes the shipped values again.
    std::string saved = ReadFileString(UserFile());
    const std::string shipped = "<string>en</string>";
    ASSERT_NE(saved.find(shipped), std::string::npos);
    // The first match is the language, because the edition's string is "classic". The file stays
    // well-formed, so this is a user's edit and not damage.
    saved.replace(saved.find(shipped), shipped.size(), "<string>ru</string>");
    WriteFileString(UserFile(), saved);

    ASSERT_TRUE(game.Init("game.plist"));
    EXPECT_FALSE(game.IsFirstRun());
    EXPECT_TRUE(game.IsFullscreen());
    EXPECT_EQ(game.GetPlayerHash(), "a1b2");
    EXPECT_EQ(game.GetLanguage(), "en");
    EXPECT_EQ(game.GetSettings().GetString("lang"), "en");
    // The test has not asked for a save since its edit, so finding "en" again shows that Init
    // wrote the file itself.
    EXPECT_NE(ReadFileString(UserFile()).find("<string>en</string>"), std::string::npos);
    EXPECT_TRUE(log_.Messages().empty());
    // The edited file was accepted: no copy was set aside.
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"game.plist"}));
}

TEST_F(AppInit, AMissingUserFileIsAPlainFirstRun) {
    Write("game.plist", ShippedSettings("classic"));
    Start();
    gcApp& game = gcApp::Instance();
    // False here is no error. The log stays empty, unlike with a damaged file.
    EXPECT_FALSE(game.LoadUserSettings("game.plist"));
    ASSERT_TRUE(game.Init("game.plist"));
    EXPECT_TRUE(game.IsFirstRun());
    EXPECT_TRUE(log_.Messages().empty());
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"game.plist"}));
}

struct DamagedFile {
    // Shown when the number of messages is wrong. The test's own name uses the index, as blanks
    // are not allowed in it.
    const char* what;
    std::string bytes;
};

class AppDamagedUserFile : public AppInit, public testing::WithParamInterface<DamagedFile> {};

TEST_P(AppDamagedUserFile, IsSetAsideWithOneMessageAndTheGameStartsAfresh) {
    Write("game.plist", ShippedSettings("classic"));
    // Init has not run yet, so the folder must be made by hand to hold the damaged file.
    fs::create_directories(SaveFolder());
    WriteFileString(UserFile(), GetParam().bytes);
    Start();
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    EXPECT_TRUE(game.IsFirstRun());
    // Several of the cases ask for full screen. It stays off, so nothing from a damaged file is
    // used, even where that part can be read.
    EXPECT_FALSE(game.IsFullscreen());
    ASSERT_EQ(log_.Messages().size(), 1u) << GetParam().what;
    EXPECT_NE(log_.Messages()[0].find("game.plist.damaged-"), std::string::npos) << log_.Messages()[0];
    // Two names are left: the fresh file and the old one under its new name with a varying ending.
    const std::vector<std::string> names = SavedNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "game.plist");
    EXPECT_EQ(names[1].rfind("game.plist.damaged-", 0), 0u) << names[1];
    EXPECT_EQ(ReadFileString(SaveFolder() + names[1]), GetParam().bytes) << "kept byte for byte";
    EXPECT_NE(ReadFileString(UserFile()).find("<root"), std::string::npos) << "a fresh file";
}

// Well-formed XML is not enough: the root must be "root", a dictionary must lie below it and each
// key needs a value. The last case is valid settings followed by 1048576 blanks, so its size alone
// makes it fail.
INSTANTIATE_TEST_SUITE_P(
    Damaged, AppDamagedUserFile,
    testing::Values(DamagedFile{"empty", ""}, DamagedFile{"not XML", "fullscreen=1"},
                    DamagedFile{"cut short", "<root version=\"1.0\"><dict><key>fullscreen</key><true/>"},
                    DamagedFile{"another root", "<plist version=\"1.0\"><dict><key>fullscreen</key><true/></dict></plist>"},
                    DamagedFile{"not a dictionary", "<root version=\"1.0\"><array/></root>"},
                    DamagedFile{"nothing below the root", "<root version=\"1.0\"/>"},
                    DamagedFile{"a key without a value", "<root><dict><key>fullscreen</key></dict></root>"},
                    // Well-formed, but no settings file is a megabyte long.
                    DamagedFile{"larger than any settings file",
                                "<root version=\"1.0\"><dict><key>fullscreen</key><true/></dict></root>" +
                                    std::string(1 << 20, ' ')}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return "Case" + std::to_string(info.index); });

TEST_F(AppInit, AUserFileThatIsAFolderIsSetAside) {
    Write("game.plist", ShippedSettings("classic"));
    // The folder inside makes the path a non-empty folder, which a file cannot simply replace. It
    // has to be moved away whole, and the last check finds the inner folder under the new name.
    fs::create_directories(UserFile() + "/inside");
    Start();
    ASSERT_TRUE(gcApp::Instance().Init("game.plist"));
    EXPECT_EQ(log_.Messages().size(), 1u);
    const std::vector<std::string> names = SavedNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(fs::is_regular_file(UserFile()));
    EXPECT_TRUE(fs::is_directory(SaveFolder() + names[1] + "/inside"));
}

TEST_F(AppInit, AFailedWriteKeepsTheOldFileAndIsToldOnce) {
    // The size limit and the signal setting below hold for the whole process, so the body belongs
    // in a process of its own. On true this copy has nothing left to do.
    if (test::RanInOwnProcess()) return;
    Write("game.plist", ShippedSettings("classic"));
    Start();
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    const std::string before = ReadFileString(UserFile());
    ASSERT_FALSE(before.empty());
    // A write past the limit fails with EFBIG, as a full disk fails.
    game.SetPlayerHash(std::string(2000, 'x'));
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
    // game can handle.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // The soft limit is lowered and the hard one kept, so that the old value can be set again
    // without special rights.
    const rlimit limit{1000, previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The captured text goes to a file as well and is under the same limit, so both saves must
    // print little.
    testing::internal::CaptureStderr();
    const bool first = game.SaveSettings();
    const bool second = game.SaveSettings();
    const std::string err = testing::internal::GetCapturedStderr();
    // Limit and handler are put back before the first check, so a failing check cannot leave them
    // in place.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // Same bytes as before: a failed save does not leave a shortened file in place of the good
    // one.
    EXPECT_EQ(ReadFileString(UserFile()), before);
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"game.plist"})) << "no temporary file is left";
    ASSERT_EQ(log_.Messages().size(), 1u) << err;
    EXPECT_NE(log_.Messages()[0].find("previous settings are kept"), std::string::npos) << log_.Messages()[0];
    EXPECT_NE(err.find("could not be saved"), std::string::npos) << "later failures go to stderr";
}

TEST_F(AppInit, WithoutAnApplicationDataFolderNothingIsSavedAndTheUserIsToldOnce) {
    if (test::RanInOwnProcess()) return;
    Write("game.plist", ShippedSettings("classic"));
    Start();
    const char* home = std::getenv("HOME");
    // Copied, because the pointer from getenv need not stay valid once the variable is removed.
    const std::string savedHome = home != nullptr ? home : "";
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    gcApp& game = gcApp::Instance();
    testing::internal::CaptureStderr();
    // Init has to succeed with no place to save. The game then runs as a first run with an empty
    // save folder.
    const bool started = game.Init("game.plist");
    const bool saved = game.SaveSettings();
    // The text is dropped; capturing it keeps the expected complaints out of the test output.
    testing::internal::GetCapturedStderr();
    const std::string folder = game.GetSaveFolder();
    // HOME comes back before the checks. XDG_DATA_HOME is set anew by the next SetUp.
    if (!savedHome.empty()) setenv("HOME", savedHome.c_str(), 1);
    EXPECT_TRUE(started);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(game.IsFirstRun());
    EXPECT_EQ(folder, "");
    // Init and SaveSettings both have nowhere to write, yet the user sees a single message.
    ASSERT_EQ(log_.Messages().size(), 1u);
    EXPECT_NE(log_.Messages()[0].find("not saved"), std::string::npos) << log_.Messages()[0];
}

TEST_F(AppInit, TheFirstCardFaceOfAnIdWins) {
    Write("game.plist", ShippedSettings("classic"));
    // The row without an id stands before the one with id 0. If a missing id were read as 0, the
    // first-wins rule would give "no-id.png" for card 0.
    Write("share/main/other/cards_faces.xml",
          "<cards_faces><faces id=\"3\" file=\"first.png\"/><faces file=\"no-id.png\"/>"
          "<faces id=\"0\" file=\"zero.png\"/><faces id=\"3\" file=\"second.png\"/></cards_faces>");
    Start();
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    EXPECT_EQ(game.GetCardFaceFile(3), "first.png");
    EXPECT_EQ(game.GetCardFaceFile(0), "zero.png");
    EXPECT_EQ(game.GetCardFaceFile(1), "");
}

TEST_F(AppInit, WithoutCardFacesTheTableIsEmpty) {
    Write("game.plist", ShippedSettings("classic"));
    Start();
    gcApp& game = gcApp::Instance();
    // An entry put in beforehand shows that Init empties the table even when there is no file to
    // fill it from.
    game.SetCardFaceFile(0, "stale.png");
    ASSERT_TRUE(game.Init("game.plist"));
    EXPECT_EQ(game.GetCardFaceFile(0), "");
}

TEST_F(AppInit, TheResourceListMountsWhatItCanAndTheLanguage) {
    Write("game.plist", ShippedSettings("classic"));
    fs::create_directories(data_ + "/extra");
    Write("extra/extra.xml", "<extra/>");
    fs::create_directories(data_ + "/empty");
    // One usable folder, then four rows that add nothing: a missing folder, one without files, one
    // with the wrong attribute and one with an empty value. They do not make the call fail.
    Write("share/main/other/resource_list.xml",
          "<resource_list><folder value=\"data/extra\"/><folder value=\"data/missing\"/>"
          "<folder value=\"data/empty\"/><folder name=\"data/unnamed\"/><folder value=\"\"/></resource_list>");
    Start();
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    ASSERT_TRUE(game.LoadResourceList("data/share/main/other resource_list.xml"));
    EXPECT_EQ(game.GetAddedFolders(), (std::vector<std::string>{"data/extra"}));
    // The language folder follows from the "lang" setting. It is kept apart from the added
    // folders.
    EXPECT_EQ(game.GetLanguageFolder(), "data/en");
    EXPECT_NE(gResourceManager->FindRepository("data/extra"), nullptr);
    EXPECT_NE(gResourceManager->FindRepository("data/en"), nullptr);
    // A second list replaces the first.
    ASSERT_TRUE(game.LoadResourceList("data/share/main/other resource_list.xml"));
    // Still one entry and not two, so the folders of the first list were dropped before the second
    // was read.
    EXPECT_EQ(game.GetAddedFolders(), (std::vector<std::string>{"data/extra"}));
    game.UnloadResourceFolders();
    EXPECT_TRUE(game.GetAddedFolders().empty());
    EXPECT_EQ(gResourceManager->FindRepository("data/extra"), nullptr);
    EXPECT_EQ(gResourceManager->FindRepository("data/en"), nullptr);
    EXPECT_NE(gResourceManager->FindRepository("data/share/main/other"), nullptr) << "the start-up's own stay";
}

TEST_F(AppInit, AMissingLanguageFolderOrListGivesFalse) {
    // No folder "data/xx" is made, so the first call below fails although its list can be read. In
    // the second call the list is missing as well.
    Write("game.plist", ShippedSettings("classic", "xx"));
    Write("share/main/other/resource_list.xml", "<resource_list/>");
    Start();
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    EXPECT_FALSE(game.LoadResourceList("data/share/main/other resource_list.xml"));
    EXPECT_FALSE(game.LoadResourceList("data/share/main/other no_such_list.xml"));
}

// The window factory's part: a plain window read from its description.
ZCWindow* MakeSimpleWindow(const pugi::xml_document& document) {
    auto* window = new ZCWindow_Simple;
    window->Load(document.document_element());
    return window;
}

// The fade callback captures nothing and gets one number, so it reports through this global.
std::vector<intptr_t> gFaded;

TEST_F(AppInit, FadeToBlackHidesTheWindowAndCallsBackOnceTheScreenIsBlack) {
    Write("game.plist", ShippedSettings("classic"));
    // The black screen is a window like others and has to be loaded before a fade. Opening and
    // closing of type "none" keep the wait to a few updates.
    for (const char* name : {"window_black_screen", "title"})
        Write(std::string("share/main/other/") + name + ".xml",
              std::string("<window _name='") + name + "' _typeOpen='none' _typeClose='none'/>");
    Start();
    gcApp& game = gcApp::Instance();
    game.SetWindowFactory(&MakeSimpleWindow);
    ASSERT_TRUE(game.Init("game.plist"));
    ZCWindowManager* windows = game.GetWindows();
    ASSERT_NE(windows->LoadWindow("data/share/main/other window_black_screen.xml"), nullptr);
    ASSERT_NE(windows->LoadWindow("data/share/main/other title.xml"), nullptr);
    windows->Show("title", true);
    // The title has to be visible before the fade, and a few updates let the opening finish.
    for (int i = 0; i < 3; ++i) windows->Update();
    ASSERT_NE(windows->FindVisibleWindow("title"), nullptr);

    gFaded.clear();
    game.FadeToBlack("title", [](intptr_t user) { gFaded.push_back(user); }, 42);
    // More updates than the fade needs: a single 42 in the list shows that the callback runs once
    // and not on each update.
    for (int i = 0; i < 10; ++i) windows->Update();
    EXPECT_EQ(gFaded, (std::vector<intptr_t>{42}));
    EXPECT_NE(windows->FindVisibleWindow("window_black_screen"), nullptr);
    EXPECT_EQ(windows->FindVisibleWindow("title"), nullptr);
    // A window that is not loaded changes nothing.
    game.FadeToBlack("no_such_window", [](intptr_t user) { gFaded.push_back(user); }, 7);
    // Had the unknown window started a fade, a 7 would have joined the list by now.
    for (int i = 0; i < 10; ++i) windows->Update();
    EXPECT_EQ(gFaded, (std::vector<intptr_t>{42}));
}

// A game object that is also the game-centre's delegate, and that sees
// which services exist when it is made.
class CentreGame : public test::FakeGame, public ZCGameCenter_Delegate {
public:
    // Runs in the middle of Init and notes what exists at that moment: the tutorial already, the
    // effects not yet. The notes are static because they are taken before the object is made.
    static gcGameInterface* Make() {
        gcApp& app = gcApp::Instance();
        madeAfterTutorial = app.GetTutorial() != nullptr;
        madeBeforeEffects = app.GetEffects() == nullptr;
        return new CentreGame;
    }
    static bool madeAfterTutorial;
    static bool madeBeforeEffects;
};
bool CentreGame::madeAfterTutorial = false;
bool CentreGame::madeBeforeEffects = false;

TEST_F(AppInit, TheGameObjectIsTheEleventhServiceAndTheGameCentresDelegate) {
    Write("game.plist", ShippedSettings("classic"));
    Start();
    gcApp& game = gcApp::Instance();
    // Has to be set before Init, which calls the factory while it makes the services.
    game.SetGameFactory(&CentreGame::Make);
    ASSERT_TRUE(game.Init("game.plist"));
    ASSERT_NE(game.GetGame(), nullptr);
    EXPECT_TRUE(CentreGame::madeAfterTutorial);
    EXPECT_TRUE(CentreGame::madeBeforeEffects);
    ZCGameCenter& centre = ZCGameCenter::Instance();
    // The cast goes sideways from the game interface to the delegate base of the same object, so
    // the two pointers can differ in value.
    EXPECT_EQ(centre.GetDelegate(), dynamic_cast<ZCGameCenter_Delegate*>(game.GetGame()));
    EXPECT_TRUE(centre.IsSignedIn());
    // Start-up signs in but leaves the centre switched off, while a newly made centre is switched
    // on.
    EXPECT_FALSE(centre.IsEnabled());
}

TEST_F(AppInit, ShutdownDeletesEverythingAndCanRunTwice) {
    Write("game.plist", ShippedSettings("classic"));
    Start();
    gcApp& game = gcApp::Instance();
    game.SetGameFactory(&CentreGame::Make);
    ASSERT_TRUE(game.Init("game.plist"));
    game.Shutdown();
    // The reference leads into gcApp itself, which outlives Shutdown, so the members can be read
    // afterwards.
    const gcAppServices& services = game.GetServices();
    for (const void* service :
         {static_cast<const void*>(services.leaderboards), static_cast<const void*>(services.levelManager),
          static_cast<const void*>(services.sounds), static_cast<const void*>(services.listeners),
          static_cast<const void*>(services.trophies), static_cast<const void*>(services.strings),
          static_cast<const void*>(services.players), static_cast<const void*>(services.windows),
          static_cast<const void*>(services.fonts), static_cast<const void*>(services.tutorial),
          static_cast<const void*>(services.game), static_cast<const void*>(services.effects)})
        EXPECT_EQ(service, nullptr);
    EXPECT_EQ(game.GetEarTile(), nullptr);
    EXPECT_EQ(game.GetEarLine(), nullptr);
    EXPECT_EQ(game.GetPlayer(), nullptr);
    // The delegate was the game object just deleted, so a pointer left here would dangle.
    EXPECT_EQ(ZCGameCenter::Instance().GetDelegate(), nullptr);
    // The second run finds null pointers and must delete nothing twice.
    game.Shutdown();
}

// The bars as seen on a window of the desktop's size, letterboxed as in full
// screen: felt beside or above and below the picture, never over it.
class AppEarsPixels : public testing::TestWithParam<Desktop> {};

TEST_P(AppEarsPixels, TheBarsFillTheLetterboxOnly) {
    const Desktop desktop = GetParam();
    FileSystemInTempRoot();
    // Set before the fixture, so that the CaptureScreenSize below works with this desktop.
    SetScreenSizeOverride(ZS_POINT(desktop.width, desktop.height));
    test::RenderFixture fixture(desktop.width, desktop.height);
    CaptureScreenSize();
    const std::string folder = FileSystemInTempRoot()->GetResourceFolder() + "data/share/main/other/";
    fs::create_directories(folder);
    WriteFileString(folder + "ears.xml", kEars);
    const std::string staged = std::string(ZOR_BINARY_DIR) + "/bin/data/share/main/other/";
    // Unlike AppInit this test does not clear the folder first, so older copies are overwritten.
    for (const char* image : {"ear_tile.png", "ear_line.png"})
        fs::copy_file(staged + image, folder + image, fs::copy_options::overwrite_existing);
    RegisterResourceConverters();
    ZCResourceManager resources;
    // Points to a local object, so it is set to null again below, before that object is gone.
    gResourceManager = &resources;
    ASSERT_NE(resources.Load("data/share/main/other"), -1);

    gcApp& game = gcApp::Instance();
    // The bars are loaded directly, without Init, so this test needs neither settings nor
    // editions.
    game.LoadEars();
    game.SetFullscreen(true);
    game.ApplyWindowMode();
    EXPECT_EQ(game.HasSideBars(), desktop.sideBars);
    fixture.render.SetResolution(1024, 768, true, true);
    // Green is the weakest part of this colour. The later test for more green than red therefore
    // cannot pass on a bare background.
    constexpr uint32_t kPicture = 0xFF802040;
    fixture.render.SetClearColor(kPicture);
    ASSERT_EQ(fixture.render.BeginFrame(), 1);
    fixture.render.Clear();
    game.DrawEars();
    // Sprites may still be waiting in the batch; without the flush the picture read back could
    // lack the bars.
    fixture.render.FlushBatch();
    const int width = fixture.render.GetBackBufferWidth();
    const int height = fixture.render.GetBackBufferHeight();
    // Read before EndFrame, since the content of a back buffer is not dependable once it has been
    // shown.
    const test::TestImage image = test::ReadBackBuffer(width, height);
    fixture.render.EndFrame();
    test::SaveTestImage(image, "app_ears_" + std::to_string(desktop.width) + "x" + std::to_string(desktop.height));
    // The shared state is put back before the checks on the image, because a failing ASSERT leaves
    // the test at once. The sprites go while their resource manager still exists.
    ResetApp();
    gResourceManager = nullptr;
    SetScreenSizeOverride(ZS_POINT(0, 0));
    fs::remove_all(FileSystemInTempRoot()->GetResourceFolder() + "data");

    ASSERT_EQ(width, desktop.width);
    ASSERT_EQ(height, desktop.height);
    EXPECT_EQ(image.At(width / 2, height / 2), kPicture) << "the picture is not covered";
    // More green than red holds for felt and gold edge, so the exact texture colours need not be
    // known.
    const auto felt = [&](int x, int y) {
        EXPECT_NE(image.At(x, y), kPicture) << x << ", " << y;
        EXPECT_GT(image.Green(x, y), image.Red(x, y)) << "felt or its gold edge at " << x << ", " << y;
    };
    if (desktop.sideBars) {
        // Multiplied before divided, to stay exact in whole numbers: 1080 * 1024 / 768 = 1440, and
        // (1920 - 1440) / 2 = 240. The columns tested are 1, 120, 239 and 1680, 1799, 1918; the
        // picture is tested at 241 and 1678, leaving one pixel at each border open.
        const int bar = (width - height * 1024 / 768) / 2;  // 240 on 1920 x 1080
        for (int y : {1, height / 2, height - 2})
            for (int x : {1, bar / 2, bar - 1, width - bar, width - 1 - bar / 2, width - 2}) felt(x, y);
        EXPECT_EQ(image.At(bar + 1, height / 2), kPicture);
        EXPECT_EQ(image.At(width - bar - 2, height / 2), kPicture);
    } else {
        // Here 1280 * 768 / 1024 = 960, and (1024 - 960) / 2 = 32. The rows tested are 1, 16, 31
        // and 992, 1007, 1022, with the picture at 33 and 990.
        const int bar = (height - width * 768 / 1024) / 2;  // 32 on 1280 x 1024
        for (int x : {1, width / 2, width - 2})
            for (int y : {1, bar / 2, bar - 1, height - bar, height - 1 - bar / 2, height - 2}) felt(x, y);
        EXPECT_EQ(image.At(width / 2, bar + 1), kPicture);
        EXPECT_EQ(image.At(width / 2, height - bar - 2), kPicture);
    }
}

// 800 x 600 is not among these: its bars are 0 wide, and bar - 1 would be a column outside the
// image.
INSTANTIATE_TEST_SUITE_P(Desktops, AppEarsPixels,
                         testing::Values(Desktop{1920, 1080, false, true, 510.0f, 768.0f},
                                         Desktop{1280, 1024, false, false, 1024.0f, 128.0f}));

// The shipped data set, mounted as the start-up mounts it.
class AppInitShipped : public test::AppFixture {
protected:
    // Writes no data tree, as the test links the staged one. The save folder is still a temporary
    // one.
    void SetUp() override {
        FileSystemInTempRoot();
        setenv("XDG_DATA_HOME", home_.Path().c_str(), 1);
        test::AppFixture::SetUp();
    }
    void TearDown() override {
        ResetApp();
        test::AppFixture::TearDown();
    }
    TempFolder home_;
};

TEST_F(AppInitShipped, TheShippedSettingsStartTheGame) {
    StagedDataLink data;
    test::MessageLog log;
    SetScreenSizeOverride(ZS_POINT(1920, 1080));
    ASSERT_EQ(app->Init(""), 1);
    // The results are not checked here; a folder that is needed and missing shows in the checks
    // after Init.
    for (const char* folder : {"", "data", "data/share/main/other", "data/share/image/gui", "data/share/image/title"})
        gResourceManager->Load(folder);
    gcApp& game = gcApp::Instance();
    ASSERT_TRUE(game.Init("game.plist"));
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(game.GetLanguage(), "en");
    EXPECT_EQ(game.GetSettings().GetString("edition"), "classic");
    // The shipped "classic" has chain mode off, while kEditions turns it on, so the two data sets
    // cannot be mistaken for each other.
    EXPECT_FALSE(game.IsChainMode());
    // 1920 x 1080 has room for a window of 1024 x 768, so full screen is not forced.
    EXPECT_FALSE(game.IsFullscreen());
    EXPECT_EQ(game.GetPlayerHash(), "");
    EXPECT_EQ(game.GetCardFaceFile(0), "data/share/image/cards cards_classic.png");
    ASSERT_NE(game.GetEarTile(), nullptr);
    EXPECT_TRUE(game.GetEarTile()->HasTexture());
    EXPECT_TRUE(game.GetEarLine()->HasTexture());
    // The first run saves at once, into a folder that differs from the one in AppInit because the
    // shipped edition is used.
    EXPECT_TRUE(fs::is_regular_file(home_.Path().string() + "/zorvane/solitaire/game.plist"))
        << game.GetSaveFolder();
}

}  // namespace
