/*
 * Checks how saving behaves when the target cannot be written, and which folder the application
 * chooses for its saves. The failing cases look at three things together: LastSaveSucceeded, what
 * is left on disk and how many messages were logged. The record that a message was already shown
 * and the environment variables belong to the whole process, so each test first calls
 * RanInOwnProcess and skips its body when that returns true.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "game/services/app/game_app.h"
#include "game/services/players/player_list.h"
#include "services/support/edition_scope.h"
#include "services/support/message_log.h"
#include "services/support/save_folder.h"
#include "support/own_process.h"
#include "support/temp_folder.h"

namespace {

void AddNamed(ZCPlayerList& list, const wchar_t* name) {
    auto* player = new gPlayer_Solitaire;
    player->SetName(name);
    list.Add(player);
}

// The message box appears once a run; later failures go to stderr only.
TEST(SaveFailures, AFolderPathThatIsAFileFailsAndIsReportedOnce) {
    if (test::RanInOwnProcess()) return;
    test::MessageLog log;
    test::SaveFolder folder;
    // A regular file used as a folder makes opening anything below it fail, even for a user whom
    // permissions would not stop.
    WriteFileString(folder.Path() + "blocker", "a regular file");
    ZCPlayerList list;
    AddNamed(list, L"Ann");
    for (int i = 0; i < 3; ++i) {
        // Capture is started and ended in each round, so the text found belongs to this save alone
        // and proves that later failures are still written to stderr.
        testing::internal::CaptureStderr();
        list.Save(folder.Path() + "blocker/");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(list.LastSaveSucceeded());
        EXPECT_NE(err.find("could not be saved"), std::string::npos) << i << ": " << err;
    }
    // Three failed saves, one message. The assertion also guards the access to the first message
    // below.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("blocker"), std::string::npos) << log.Messages()[0];
    EXPECT_EQ(ReadFileString(folder.Path() + "blocker"), "a regular file");
}

TEST(SaveFailures, AFailedRenameKeepsTheOldFileAndRemovesTheTemporary) {
    if (test::RanInOwnProcess()) return;
    test::MessageLog log;
    test::SaveFolder folder;
    // A non-empty folder of that name cannot be renamed over.
    std::filesystem::create_directories(folder.File() + "/inside");
    ZCPlayerList list;
    AddNamed(list, L"Ann");
    testing::internal::CaptureStderr();
    list.Save(folder.Path());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(list.LastSaveSucceeded());
    // The names in the folder show both results at once: the old entry is still there and no
    // temporary file lies beside it.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"players.save"}));
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(SaveFailures, WithoutAnApplicationDataFolderNothingIsWritten) {
    if (test::RanInOwnProcess()) return;
    test::MessageLog log;
    test::EditionScope edition(false);
    // Both variables must go, because HOME is the fallback when XDG_DATA_HOME gives no usable
    // folder.
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    const std::string folder = gcApp::Instance().GetSaveFolder();
    EXPECT_EQ(folder, "");
    ZCPlayerList list;
    AddNamed(list, L"Ann");
    testing::internal::CaptureStderr();
    // An empty folder name counts as a failed save, not as the current directory. The second call
    // checks that the message is not repeated.
    list.Save(folder);
    list.Save(folder);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(list.LastSaveSucceeded());
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("not saved"), std::string::npos);
    EXPECT_FALSE(list.Load(folder, ""));
}

TEST(SaveFailures, TheSaveFolderIsTheEditionsFolderUnderApplicationData) {
    if (test::RanInOwnProcess()) return;
    test::EditionScope edition(false);
    TempFolder data;
    // The last argument makes setenv overwrite a value that the process inherited.
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    const std::string folder = gcApp::Instance().GetSaveFolder();
    EXPECT_EQ(folder, data.Path().string() + "/zorvane-test/solitaire/");
    ZCPlayerList list;
    AddNamed(list, L"Ann");
    list.Save(folder);
    EXPECT_TRUE(list.LastSaveSucceeded());
    // A second list reads the folder, so the count comes from the disk and not from the list that
    // was saved.
    ZCPlayerList back;
    EXPECT_TRUE(back.Load(folder, ""));
    EXPECT_EQ(back.GetCount(), 1);
    // A relative XDG_DATA_HOME is not used: HOME's folder is.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", data.Path().c_str(), 1);
    EXPECT_EQ(gcApp::Instance().GetSaveFolder(), data.Path().string() + "/.local/share/zorvane-test/solitaire/");
}

}  // namespace
