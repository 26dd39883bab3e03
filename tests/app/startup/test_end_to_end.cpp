// The whole game end to end: the real program on a copy of the staged data
// with a fresh application-data folder, played only through synthetic mouse
// and keyboard input pushed into SDL's event queue at the widgets' screen
// positions (the probe's "e2e" scripts, tests/app/probe/end_to_end_script.h).
// A read-back image of every step is saved under the build folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/support/game_copy.h"
#include "game/services/players/player_list.h"
#include "game/services/players/player_solitaire.h"

namespace {

// The name the first play types (kEndToEndPlayerName in the probe).
const char kPlayerName[] = "Tester";
// Seconds a play may take before it counts as hung: the plays end by
// themselves within their frame budgets; the bound is only for a hang, on a
// machine loaded many times over.
constexpr int kRunBound = 140;

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

size_t Count(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

// Where the line stands in the output; npos when it is not there.
size_t Line(const std::string& out, const std::string& line) { return out.find("probe: e2e " + line + "\n"); }

// The steps of a play, in the order they must be done, and whether the step
// saves a picture (the presses do not: the step after shows what they did).
struct PlayStep {
    const char* name;
    bool picture;
};

const std::vector<PlayStep> kFirstPlay = {
    {"splashes", true},         {"title", true},
    {"play", false},            {"player_enter_name", true},
    {"name typed", true},       {"name ok", false},
    {"tutorial on the mode screen", true},
    {"tutorial skip", false},   {"tutorial_skip", true},
    {"skip confirmed", false},  {"tutorial over", true},
    {"normal mode", false},     {"packs", true},
    {"pack Pack01", false},     {"levels", true},
    {"level 1", false},         {"first level played", true},
    {"gameplay_finish", true},  {"next", false},
    {"second level", true},     {"pause button", false},
    {"gameplay_pause", true},   {"main menu", false},
    {"gameplay_menu_confirm", true},
    {"main menu confirmed", false},
    {"title", true},            {"title exit", false},
    {"title_exit", true},       {"exit confirmed", false},
};
const std::vector<PlayStep> kSecondPlay = {
    {"splashes", true},     {"title", true},        {"greeting", true},     {"play", false},
    {"mode_select", true},  {"normal mode", false}, {"packs", true},        {"pack Pack01", false},
    {"level tiles", true},  {"levels back", false}, {"packs", true},        {"packs back", false},
    {"title", true},        {"title exit", false},  {"title_exit", true},   {"exit confirmed", false},
};

std::string PictureName(const std::string& step) {
    std::string name = step;
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return "_" + name + ".png\n";
}

// The play ran to its end by itself: every step done in order with its
// picture, status 0, and nothing from the sanitizers.
void ExpectWholePlay(const GameCopy::Result& result, const std::vector<PlayStep>& steps) {
    EXPECT_FALSE(result.hung) << result.out;
    EXPECT_EQ(result.signal, 0) << result.err;
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(Has(result.out, "probe: e2e failed")) << result.out;
    size_t from = 0;
    size_t pictures = 0;
    for (const PlayStep& step : steps) {
        const std::string done = std::string("probe: e2e step ") + step.name + " done after ";
        const size_t at = result.out.find(done, from);
        ASSERT_NE(at, std::string::npos) << "step \"" << step.name << "\" not done after the one before:\n"
                                         << result.out;
        from = result.out.find('\n', at) + 1;
        if (!step.picture) continue;
        ++pictures;
        const size_t end = result.out.find('\n', from) + 1;
        const std::string line = result.out.substr(from, end - from);
        EXPECT_TRUE(line.rfind("probe: e2e image ", 0) == 0 && Has(line, PictureName(step.name)))
            << "no picture of \"" << step.name << "\": " << line;
    }
    // A trophy pop-up also has its picture before it is closed.
    EXPECT_EQ(Count(result.out, "probe: e2e image "), pictures + Count(result.out, "probe: e2e trophy pop-up closed"))
        << result.out;
    for (const char* report : {"ERROR: AddressSanitizer", "runtime error", "LeakSanitizer"}) {
        EXPECT_FALSE(Has(result.err, report)) << result.err;
    }
}

// A new player plays the first level of the first pack to its end, goes on
// to the second, leaves through the pause menu and exits; the next start
// greets the player and shows the first level's score and the second level
// open.
TEST(EndToEnd, NewPlayerPlaysTheFirstLevelAndFindsItAtTheNextStart) {
    GameCopy copy;
    const GameCopy::Result first = copy.Run({}, {"ZOR_PROBE=e2e=first"}, kRunBound);
    ExpectWholePlay(first, kFirstPlay);
    if (HasFatalFailure()) return;

    // The panels over the level: the score window before the one finish
    // panel, and the pause menu later. A trophy pop-up, when one comes, is
    // closed by its button.
    const std::string& out = first.out;
    ASSERT_NE(Line(out, "shown gameplay_score"), std::string::npos) << out;
    ASSERT_NE(Line(out, "shown gameplay_finish"), std::string::npos) << out;
    EXPECT_LT(Line(out, "shown gameplay_score"), Line(out, "shown gameplay_finish")) << out;
    EXPECT_EQ(Count(out, "probe: e2e shown gameplay_finish\n"), 1u) << out;
    EXPECT_GT(Line(out, "shown gameplay_pause"), Line(out, "shown gameplay_finish")) << out;
    EXPECT_EQ(Count(out, "probe: e2e shown trophy_get\n"), Count(out, "probe: e2e trophy pop-up closed\n")) << out;
    // Each move was read from the board: pairs and deals from the stock.
    EXPECT_TRUE(Has(out, "probe: e2e move pair ")) << out;
    EXPECT_TRUE(Has(out, "probe: e2e move stock")) << out;

    // The profile typed in is saved and current.
    std::vector<std::unique_ptr<gPlayer_Solitaire>> players;
    std::wstring current;
    std::string error;
    ASSERT_TRUE(ZCPlayerList::ParseFile(copy.SaveFolder() + ZCPlayerList::kFileName, players, current, error))
        << error;
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->GetNameUtf8(), kPlayerName);
    EXPECT_EQ(current, players[0]->GetName());

    const GameCopy::Result second = copy.Run({}, {"ZOR_PROBE=e2e=second"}, kRunBound);
    ExpectWholePlay(second, kSecondPlay);
    if (HasFatalFailure()) return;
    EXPECT_NE(Line(second.out, std::string("greeting Hello, ") + kPlayerName + "!"), std::string::npos) << second.out;
    // Level 1 has ten special cards (tools/levelgen/levels.cfg) and was
    // cleared: ten of ten, in the pack's separator (a blank). Finishing it
    // opened level 2; level 3 stays closed.
    EXPECT_NE(Line(second.out, "level 1 open 1 score 10 10"), std::string::npos) << second.out;
    EXPECT_TRUE(Has(second.out, "probe: e2e level 2 open 1 score ")) << second.out;
    EXPECT_NE(Line(second.out, "level 3 open 0 score "), std::string::npos) << second.out;
}

// With the first strike trophy lowered to one strike, finishing the first
// level (a strike: the board cleared in the first pass) awards it: its
// pop-up comes over the level and is closed with its button, and the play
// goes on to its end.
TEST(EndToEnd, TrophyPopUpOverTheFinishedLevelIsClosed) {
    GameCopy copy;
    copy.Edit("data/share/main/other trophies.xml",
              "desc=\"achievements_txt_score_max01_desc\" gc_id=\"\" bonus=\"100\" image_open=\"trophy_gold.png\" "
              "image_close=\"trophy_grey.png\">\n    <condition value_type=\"int\" operator=\"&gt;=\" value=\"3\"/>",
              "desc=\"achievements_txt_score_max01_desc\" gc_id=\"\" bonus=\"100\" image_open=\"trophy_gold.png\" "
              "image_close=\"trophy_grey.png\">\n    <condition value_type=\"int\" operator=\"&gt;=\" value=\"1\"/>");
    const GameCopy::Result result = copy.Run({}, {"ZOR_PROBE=e2e=first images=e2e_trophy"}, kRunBound);
    ExpectWholePlay(result, kFirstPlay);
    if (HasFatalFailure()) return;
    const std::string& out = result.out;
    EXPECT_EQ(Count(out, "probe: e2e shown trophy_get\n"), 1u) << out;
    EXPECT_EQ(Count(out, "probe: e2e trophy pop-up closed\n"), 1u) << out;
    EXPECT_LT(Line(out, "shown trophy_get"), Line(out, "trophy pop-up closed")) << out;
    EXPECT_LT(Line(out, "shown gameplay_score"), Line(out, "shown gameplay_finish")) << out;
    EXPECT_EQ(Count(out, "probe: e2e shown gameplay_finish\n"), 1u) << out;
}

}  // namespace
