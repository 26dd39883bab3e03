/*
 * Checks that a save which dies or fails halfway leaves a players.save that can still be loaded.
 * The saves under test run in forked children, where a step hook ends the process at a chosen
 * point or a file size limit makes writing fail. The parent waits, reads the exit code and then
 * examines the folder. Hook, limit and message function are set after the fork, so the parent's
 * own saves before and after are not affected.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/core/file_replacer.h"
#include "game/services/players/player_list.h"
#include "services/support/message_log.h"
#include "services/support/save_folder.h"
#include "support/temp_folder.h"

namespace {

// Stands in for the message box in the children, where a box waiting for an answer would hang the
// test.
void Quiet(const char*, const char*) {}

// Each pack is opened in both selectors, so 4 names with 12 packs give 96 pack records. The packs
// argument is how a test controls the size of the file.
void FillList(ZCPlayerList& list, const std::vector<std::wstring>& names, int packs) {
    for (const std::wstring& name : names) {
        auto* player = new gPlayer_Solitaire;
        player->SetName(name);
        for (int p = 0; p < packs; ++p) {
            player->OpenPack("pack_" + std::to_string(p), PACKS_EASY);
            player->OpenPack("pack_" + std::to_string(p), PACKS_HARD);
        }
        list.Add(player);
    }
}

std::deque<std::wstring> LoadNames(const std::string& folder) {
    // The result of Load is not needed: a refused file leaves this new list empty, and the
    // callers' comparison of names then fails.
    ZCPlayerList list;
    list.Load(folder, "");
    return list.GetNames();
}

// The step the child stops at, and how many times it must be reached.
const char* stopStep = nullptr;
// Set in the child only, together with stopStep, before the hook is installed; StopAtStep would
// otherwise compare with a null pointer.
int stopCount = 0;

void StopAtStep(const char* step) {
    // The count drops only when the step matches. With "profile record written" and 2, the first
    // record lowers it to 1 and the second to 0, which ends the process. _exit runs no
    // destructors, so nothing tidies up the temporary file, just as after a kill.
    if (std::strcmp(step, stopStep) == 0 && --stopCount == 0) _exit(42);
}

// Runs a save of the new list in a child that dies at the step.
void SaveAndDie(const std::string& folder, const char* step, int count) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetMessageBoxFunction(Quiet);
        stopStep = step;
        stopCount = count;
        ZCFileReplacer::SetStepHook(StopAtStep);
        ZCPlayerList list;
        FillList(list, {L"Ann", L"Bob", L"Cid"}, 3);
        list.Save(folder);
        // Reached only when the step did not come up often enough; the parent then sees 0 instead
        // of 42. Returning instead would let the child run on through the parent's tests and
        // remove its folder.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 42) << "the child reached the step";
}

TEST(SaveInterrupted, AKillAtAnyStepLeavesTheOldOrTheNewList) {
    const std::deque<std::wstring> oldNames{L"Old"};
    const std::deque<std::wstring> newNames{L"Ann", L"Bob", L"Cid"};
    // The child saves three profiles, hence the counts 1 to 3 for the record step. The rename is
    // the turning point: each stop before it must give the old list, the stop after it the new
    // one.
    const struct {
        const char* step;
        int count;
        bool newList;
    } steps[] = {
        {"temporary file made", 1, false},  {"profile record written", 1, false},
        {"profile record written", 2, false}, {"profile record written", 3, false},
        {"before the sync", 1, false},      {"before the rename", 1, false},
        {"after the rename", 1, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.step) + " " + std::to_string(s.count));
        // A new folder for each step keeps leftovers of one kill from influencing the next.
        test::SaveFolder folder;
        ZCPlayerList old;
        FillList(old, {L"Old"}, 1);
        old.Save(folder.Path());
        ASSERT_TRUE(old.LastSaveSucceeded());

        SaveAndDie(folder.Path(), s.step, s.count);
        EXPECT_EQ(LoadNames(folder.Path()), s.newList ? newNames : oldNames);

        // A temporary file left by the kill is harmless: the next save
        // replaces players.save all the same and the list reads back.
        ZCPlayerList next;
        FillList(next, {L"Next"}, 0);
        next.Save(folder.Path());
        EXPECT_TRUE(next.LastSaveSucceeded());
        EXPECT_EQ(LoadNames(folder.Path()), (std::deque<std::wstring>{L"Next"}));
        EXPECT_TRUE(folder.Starting("players.save.damaged").empty());
    }
}

TEST(SaveInterrupted, AFileSizeLimitNeverReplacesTheOldFile) {
    test::SaveFolder folder;
    ZCPlayerList old;
    FillList(old, {L"Old"}, 0);
    old.Save(folder.Path());
    const std::string before = ReadFileString(folder.File());
    // The old file must fit under the limit set below, or the test would not show that only the
    // new, larger one hits it.
    ASSERT_LT(before.size(), 1000u);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetMessageBoxFunction(Quiet);
        // A write past the limit fails with EFBIG instead of killing the
        // process, as a full disk fails with ENOSPC.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 1000 bytes. They hold for the child alone, because it sets
        // them after the fork.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        ZCPlayerList list;
        FillList(list, {L"Ann", L"Bob", L"Cid", L"Dan"}, 12);
        list.Save(folder.Path());
        // The child cannot report through the test framework, so the exit code carries the result:
        // 2 means the save noticed its failure, 1 that it claimed success.
        _exit(list.LastSaveSucceeded() ? 1 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << "the save reports its failure";
    EXPECT_EQ(ReadFileString(folder.File()), before);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"players.save"})) << "the temporary file is removed";
}

}  // namespace
