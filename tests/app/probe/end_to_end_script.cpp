/*
 * Plays the running program from the splashes to its exit with synthetic input, following one of
 * two fixed scripts. RunEndToEndFrame builds the Script on its first valid call and passes every
 * frame to it. Script::Frame runs the current step whenever the input is idle; the step looks at
 * windows, widgets or the board, may queue input, and answers true to hand over to the next. Steps
 * run strictly in order, each within a budget of frames, and an overrun prints a failure and asks
 * the program to quit. Progress is printed line by line, with pictures of chosen steps.
 */
#include "app/probe/end_to_end_script.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/probe/board_move.h"
#include "app/probe/synthetic_input.h"
#include "engine/gui/pages/pages.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_editbox.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/app_callbacks.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/render/render.h"
#include "game/app/game/game.h"
#include "game/app/game/level_control.h"
#include "game/gameplay/board/board.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/deck.h"
#include "game/gameplay/gameplay/gameplay.h"
#include "game/gameplay/piles/pile_set.h"
#include "game/screens/levels/level_item.h"
#include "game/screens/levels/level_pages.h"
#include "game/screens/levels/levels_window.h"
#include "game/screens/packs/pack_tile.h"
#include "game/screens/packs/packs_window.h"
#include "game/screens/title/title_top_window.h"
#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/tutorial/tutorial.h"
#include "game/services/tutorial/tutorial_step.h"
#include "platform/support/gl_test_window.h"

const char kEndToEndPlayerName[] = "Tester";

namespace {

// Game seconds given to each frame whatever its real length, so a budget of 120 frames stands for
// 2 s of game time.
constexpr float kSteadyFrame = 1.0f / 60.0f;
// Frames a board must stay still before the next move is read from it.
constexpr int kSettleFrames = 3;
// A level that has not ended after this many moves is not being played.
constexpr int kMaxMoves = 200;
// Tries at bringing the pointer over a button before the step fails.
constexpr int kHoverTries = 5;

using Widget = ZOR::ZC_GUI_OBJECT;

void Say(const std::string& line) {
    std::printf("probe: e2e %s\n", line.c_str());
    // Output to a pipe is buffered in blocks; flushing each line keeps the log complete up to the
    // moment the program ends.
    std::fflush(stdout);
}

std::string Utf8(const std::wstring& text) { return pugi::as_utf8(text); }

ZCWindowManager* Screens() { return gcApp::Instance().GetWindows(); }

// The level in play, through the game object's level control.
gcGameplay* Gameplay() {
    // Null at any link of the chain means no level is in play, so callers can poll this from the
    // title screen too.
    auto* game = dynamic_cast<gcGame*>(gcApp::Instance().GetGame());
    gcLevelControl* level = game != nullptr ? game->GetLevelControl() : nullptr;
    return level != nullptr ? level->GetGameplay() : nullptr;
}

ZCWindowManager* Hud() {
    gcGameplay* gameplay = Gameplay();
    return gameplay != nullptr ? gameplay->GetWindows().GetManager() : nullptr;
}

// A window above takes a press from the windows below when it is modal, and
// also while it is moving in or out (a fade-out over the whole screen takes
// every press until it is gone).
bool BlocksBelow(const ZCWindow* window) { return window->IsModal() || window->IsInTransition(); }

// Shown, settled and taking input, with nothing above it taking the press.
ZCWindow* ReadyWindow(ZCWindowManager* windows, const std::string& name) {
    if (windows == nullptr) return nullptr;
    for (ZCWindow* window : windows->GetVisibleWindows()) {
        // The name is tested before BlocksBelow, so a modal window can itself be ready; only the
        // windows passed on the way to it can block it. The first window with the name decides the
        // answer.
        if (window->GetName() == name) {
            const bool ready = window->IsShown() && !window->IsInTransition() && !window->IsInputLocked();
            return ready ? window : nullptr;
        }
        if (BlocksBelow(window)) return nullptr;
    }
    return nullptr;
}

// The screens let a press through to the level and its HUD.
bool ScreensLetThrough() {
    ZCWindowManager* windows = Screens();
    if (windows == nullptr) return true;
    for (const ZCWindow* window : windows->GetVisibleWindows()) {
        if (BlocksBelow(window)) return false;
    }
    return true;
}

// The HUD lies below the screens, so a press has to get past every visible screen first and then
// past the HUD windows above the wanted one.
ZCWindow* ReadyHud(const std::string& name) { return ScreensLetThrough() ? ReadyWindow(Hud(), name) : nullptr; }

ZCWindow* Ready(const std::string& name) { return ReadyWindow(Screens(), name); }

// Weaker than Ready: a window that is still moving, locked or covered counts as visible as well.
bool Visible(const std::string& name) {
    ZCWindowManager* windows = Screens();
    return windows != nullptr && windows->FindVisibleWindow(name) != nullptr;
}

// Text for failure messages, such as "title title_top(moving) hud:hud_base tutorial-step:0"; it
// shows which window kept a step waiting.
std::string VisibleWindows() {
    std::string text;
    auto add = [&text](ZCWindowManager* windows, const char* prefix) {
        if (windows == nullptr) return;
        for (const ZCWindow* window : windows->GetVisibleWindows()) {
            text += std::string(text.empty() ? "" : " ") + prefix + window->GetName();
            if (window->IsInTransition()) text += "(moving)";
        }
    };
    add(Screens(), "");
    add(Hud(), "hud:");
    const ZCTutorial* tutorial = gcApp::Instance().GetTutorial();
    if (tutorial != nullptr && tutorial->GetCurrentStep() != nullptr) {
        text += " tutorial-step:" + std::to_string(tutorial->GetCurrentIndex());
    }
    return text.empty() ? std::string("none") : text;
}

// Takes a null window, so the result of Ready can be passed straight in while the window is not
// there yet.
Widget* FindWidget(ZCWindow* window, int32_t id) {
    ZCGuiTree* tree = window != nullptr ? window->GetGuiTree() : nullptr;
    return tree != nullptr ? tree->FindById(id) : nullptr;
}

// The middle of the widget on the screen: the hit tests of the widgets put
// the transform's pivot at its global position, and a widget that knows its
// size spans it from there.
ZS_VECTOR2 WidgetCentre(Widget* widget) {
    ZS_TRANSFORM global;
    widget->GetTransform()->GetGlobal(global);
    const float w = widget->GetWidth();
    const float h = widget->GetHeight();
    // Position less pivot is the left edge, and half the width leads to the middle: position 400,
    // pivot 0, width 100 gives 450. With no known width the pivot is added back and the result is
    // the position itself.
    return ZS_VECTOR2(global.position.x - global.pivot.x + (w > 0.0f ? w / 2.0f : global.pivot.x),
                      global.position.y - global.pivot.y + (h > 0.0f ? h / 2.0f : global.pivot.y));
}

// A pages item takes a release anywhere in its size around its tree's root.
ZS_VECTOR2 ItemCentre(ZCPagesItem* item) {
    ZS_TRANSFORM global;
    item->GetGuiTree()->GetRoot()->GetTransform()->GetGlobal(global);
    return ZS_VECTOR2(global.position.x, global.position.y);
}

// Null answers false, so a find result needs no check of its own. A widget that is not a button
// only has to be visible and enabled; a button must also be out of its DISABLED state.
bool Clickable(Widget* widget) {
    if (widget == nullptr || !widget->IsVisible() || !widget->IsEnabled()) return false;
    auto* button = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(widget);
    return button == nullptr || button->GetState() != ZOR::ZC_GUI_BUTTON5::DISABLED;
}

// --- the board --------------------------------------------------------------

bool AnyCardFlying(gcBoard& board) {
    for (const gcCard* card : board.GetAllCards()) {
        if (card->IsFlying()) return true;
    }
    // Cards can also travel as a group or with the piles, where no single card need report that it
    // is flying.
    return board.GetFlyGroup().IsFlying() || board.GetPileSet().IsMoving();
}

// The level takes a move: nothing over it, nothing moving, input open.
bool LevelTakesInput(gcGameplay* gameplay) {
    // The null and loaded checks must come first, since the board is read right after them.
    if (gameplay == nullptr || !gameplay->IsLoaded() || gameplay->GetPauseCounter() != 0) return false;
    gcBoard& board = gameplay->GetBoard();
    if (!board.IsActive() || board.IsInputBlocked() || board.GetPileSet().IsInputBlocked()) return false;
    if (AnyCardFlying(board)) return false;
    // Asked by visibility alone, so these windows hold the move back even when they are not modal.
    for (const char* name : {"gameplay_score", "gameplay_finish", "gameplay_pause", "trophy_get"}) {
        if (Visible(name)) return false;
    }
    return ReadyHud("hud_base") != nullptr;
}

// --- steps ------------------------------------------------------------------

struct Step {
    std::string name;
    // Counted from the end of the step before, and it goes on running while input is being
    // delivered or a trophy pop-up holds the step.
    int budget;                 // frames
    std::function<bool()> run;  // once a frame while the input is idle; true when done
    // A picture when done: every step that reaches a screen or changes what
    // it shows; a press is pictured by the step that waits for its result.
    bool picture = true;
};

// Holds the list of steps and runs them one at a time from Frame. The builders Wait, Press,
// ClickAt, TypeText and PlayLevel return steps whose functions capture this, so the object must
// stay at one address for as long as it lives; gScript keeps it on the heap. State that a step
// needs between frames sits behind shared pointers inside its function.
class Script {
public:
    Script(const std::string& images, std::vector<Step> (*build)(Script&)) : images_(images) {
        // The build function calls back into this object, which works because every member has its
        // initial value before the constructor's body starts.
        steps_ = build(*this);
    }

    void Frame(const gcFrameInfo& info);

    gcSyntheticInput& Input() { return input_; }
    const gcFrameInfo& Info() const { return info_; }
    void Fail(const std::string& reason);

    // Waits for the condition.
    Step Wait(const std::string& name, int budget, std::function<bool()> until);
    // Brings the pointer over the widget found (a button must show its
    // hover state there), then presses and releases it.
    Step Press(const std::string& name, int budget, std::function<Widget*()> find);
    Step PressInWindow(const std::string& name, int budget, const std::string& window, int32_t id);
    // A click at the point the function gives once it answers true.
    Step ClickAt(const std::string& name, int budget, std::function<bool(ZS_VECTOR2&)> where);
    // Types the text into the name entry shown; done once the entry holds it.
    Step TypeText(const std::string& name, const std::string& window, const std::string& text);
    Step PlayLevel(const std::string& name, int budget);

private:
    void WatchWindows();
    bool HandleTrophy();
    void Shot(const std::string& label);

    std::string images_;  // the pictures' name prefix
    std::vector<Step> steps_;
    // Index of the step being run; it equals the number of steps once all are done.
    size_t current_ = 0;
    int stepFrames_ = 0;
    // Set by the first failure. From then on no step runs and no input is pumped; only the frame
    // time is still set.
    bool over_ = false;
    bool fast_ = false;
    // True from the click on the pop-up's button until the window has left the visible list.
    bool trophyClosing_ = false;
    gcFrameInfo info_;
    gcSyntheticInput input_;
    // Names visible at the last look, kept so that a window is reported only when it appears.
    std::set<std::string> shown_;
};

void Script::Fail(const std::string& reason) {
    // Only the first failure is reported, since it is the one that explains the stop.
    if (over_) return;
    over_ = true;
    // The index can already be past the last step, which is then named "end".
    const std::string step = current_ < steps_.size() ? steps_[current_].name : std::string("end");
    Say("failed: " + step + ": " + reason + " (after " + std::to_string(stepFrames_) +
        " frames; windows on screen: " + VisibleWindows() + ")");
    FireCallback(OnQuitRequest);
}

void Script::Shot(const std::string& label) {
    if (gRender == nullptr) return;
    // Sprites still waiting in the batch would be absent from the picture, so they are drawn
    // before the pixels are read.
    gRender->FlushBatch();
    const test::TestImage image = test::ReadBackBuffer(1024, 768);
    char number[8];
    // Steps count from 1 in file names: with the prefix "e2e_first", the fifth step "name typed"
    // gives "e2e_first_05_name_typed". A trophy picture carries the number of the step it
    // interrupted.
    std::snprintf(number, sizeof number, "%02zu", current_ + 1);
    std::string file = images_ + "_" + number + "_" + label;
    for (char& c : file) {
        if (c == ' ') c = '_';
    }
    Say("image " + test::SaveTestImage(image, file));
}

void Script::WatchWindows() {
    ZCWindowManager* windows = Screens();
    if (windows == nullptr) return;
    std::set<std::string> now;
    for (const ZCWindow* window : windows->GetVisibleWindows()) {
        now.insert(window->GetName());
        if (shown_.count(window->GetName()) == 0) Say("shown " + window->GetName());
    }
    // The set is replaced, not added to, so a window that closes and comes back is reported again.
    shown_ = now;
}

// A trophy pop-up may come over any step: it is closed with its button, and
// the step goes on afterwards. True while the pop-up holds the step.
bool Script::HandleTrophy() {
    if (trophyClosing_) {
        // The pop-up holds the step until it is gone from the list, which includes its way out; a
        // press before that could be taken by it.
        if (Visible("trophy_get")) return true;
        trophyClosing_ = false;
        Say("trophy pop-up closed");
        return false;
    }
    if (!Visible("trophy_get")) return false;
    Widget* ok = FindWidget(Ready("trophy_get"), 2);
    // While the pop-up is still moving in, Ready gives null and the lookup gives null, so the step
    // is held and the button is tried again next time.
    if (!Clickable(ok)) return true;
    // Taken before the click is queued, while the pop-up is still fully on screen.
    Shot("trophy_get");
    input_.Click(WidgetCentre(ok));
    trophyClosing_ = true;
    return true;
}

void Script::Frame(const gcFrameInfo& info) {
    // Stored in both phases, so a step that asks Info sees the state of the current frame.
    info_ = info;
    if (info.phase == gcFramePhase::Begin) {
        // Set at the beginning of the frame, and also after a failure, so that game time stays
        // even until the program has quit.
        gFrameDelta = kSteadyFrame;
        return;
    }
    if (over_) return;
    if (info.appState != 0 && !fast_ && gApplication != nullptr) {
        // Game time is steady, so the frames may run as fast as they draw.
        fast_ = true;
        gApplication->updateLimit = 0;
        gApplication->renderLimit = 0;
    }
    // Windows are looked at only once appState has left 0, the same sign that ends the splash
    // step.
    if (info.appState != 0) WatchWindows();
    ++stepFrames_;
    // Tested before the step runs: with a budget of 120 the step may run in frames 1 to 120, and
    // frame 121 fails.
    if (current_ < steps_.size() && stepFrames_ > steps_[current_].budget) {
        Fail("not done within " + std::to_string(steps_[current_].budget) + " frames");
        return;
    }
    // Waiting for idle input means a step judges the screen only after its last move, click or
    // text was delivered. The trophy check comes before the step, so a pop-up that appears is
    // dealt with first.
    if (input_.IsIdle() && !(info.appState != 0 && HandleTrophy()) && current_ < steps_.size()) {
        Step& step = steps_[current_];
        if (step.run()) {
            Say("step " + step.name + " done after " + std::to_string(stepFrames_) + " frames");
            // Must come before the index moves on, or the picture would carry the next step's
            // number.
            if (step.picture) Shot(step.name);
            ++current_;
            stepFrames_ = 0;
        }
    }
    // Comes after the step so that input queued just now is there for this frame's pump. The flag
    // is read again because the step itself may have failed.
    if (!over_) input_.Pump();
}

Step Script::Wait(const std::string& name, int budget, std::function<bool()> until) {
    return Step{name, budget, std::move(until)};
}

Step Script::Press(const std::string& name, int budget, std::function<Widget*()> find) {
    // Pointer over the widget first; pressed once the hover shows.
    auto moved = std::make_shared<bool>(false);
    // The function is copied and its captures are const, so the counters are shared pointers: all
    // copies see the same values and can change them.
    auto tries = std::make_shared<int>(0);
    return Step{name, budget, [this, find, moved, tries]() {
                    Widget* widget = find();
                    // The widget went away or was covered: the pointer has to be brought over it
                    // again once it is back.
                    if (!Clickable(widget)) {
                        *moved = false;
                        return false;
                    }
                    if (!*moved) {
                        // Only the move is queued here. The next run comes when the input is idle
                        // again, and by then the button can show its hover state.
                        input_.Move(WidgetCentre(widget));
                        *moved = true;
                        return false;
                    }
                    auto* button = dynamic_cast<ZOR::ZC_GUI_BUTTON5*>(widget);
                    // Widgets of other kinds have no hover state to read and are clicked without
                    // this check.
                    if (button != nullptr && button->GetState() != ZOR::ZC_GUI_BUTTON5::HOVER) {
                        *moved = false;
                        // The fifth miss ends the play. The count is not set back when the widget
                        // disappears for a while, so misses add up over the whole step.
                        if (++*tries >= kHoverTries) {
                            const ZS_VECTOR2 at = WidgetCentre(widget);
                            Fail("widget " + std::to_string(widget->GetId()) + " shows no hover at " +
                                 std::to_string(at.x) + " " + std::to_string(at.y));
                        }
                        return false;
                    }
                    // The centre is worked out again, as the widget may have moved since the
                    // pointer was sent to it.
                    input_.Click(WidgetCentre(widget));
                    return true;
                },
                false};
}

Step Script::PressInWindow(const std::string& name, int budget, const std::string& window, int32_t id) {
    // The widget is looked up anew on each run, so no pointer to it is kept from one frame to the
    // next.
    return Press(name, budget, [window, id]() { return FindWidget(Ready(window), id); });
}

Step Script::ClickAt(const std::string& name, int budget, std::function<bool(ZS_VECTOR2&)> where) {
    return Step{name, budget, [this, where]() {
                    ZS_VECTOR2 point;
                    // A false answer means not yet, and the step asks again on its next run until
                    // the budget is used up.
                    if (!where(point)) return false;
                    // The step is done as soon as the click is queued, without a hover check, so
                    // the step after it has to wait for the effect.
                    input_.Click(point);
                    return true;
                },
                false};
}

Step Script::TypeText(const std::string& name, const std::string& window, const std::string& text) {
    auto typed = std::make_shared<bool>(false);
    return Step{name, 120, [this, window, text, typed]() {
                    auto* entry = dynamic_cast<ZCWindow_Editbox*>(Ready(window));
                    if (entry == nullptr) return false;
                    if (!*typed) {
                        // Typed once only; a second pass would add the text again.
                        input_.Type(text);
                        *typed = true;
                        return false;
                    }
                    // Reached only after the input is idle again, so all the text has been
                    // delivered. A difference now is final and fails at once instead of using up
                    // the budget.
                    if (entry->GetText() == pugi::as_wide(text)) return true;
                    Fail("the entry holds \"" + Utf8(entry->GetText()) + "\"");
                    return false;
                }};
}

// Plays the level on screen until its finish panel comes: each move read
// from the board, a free pair when there is one, else the stock.
Step Script::PlayLevel(const std::string& name, int budget) {
    auto still = std::make_shared<int>(0);
    auto moves = std::make_shared<int>(0);
    return Step{name, budget, [this, still, moves]() {
                    // Asked first, because LevelTakesInput answers false while the finish panel is
                    // visible and the step would never end.
                    if (Visible("gameplay_finish")) {
                        Say("moves " + std::to_string(*moves));
                        return true;
                    }
                    gcGameplay* gameplay = Gameplay();
                    if (!LevelTakesInput(gameplay)) {
                        *still = 0;
                        return false;
                    }
                    // Needs three runs in a row with the level ready; one run that is not ready
                    // starts the count again from 0.
                    if (++*still < kSettleFrames) return false;
                    *still = 0;
                    // Counts the move about to be made, so 200 moves are allowed and the 201st
                    // fails.
                    if (++*moves > kMaxMoves) {
                        Fail("no end after " + std::to_string(kMaxMoves) + " moves");
                        return false;
                    }
                    gcBoard& board = gameplay->GetBoard();
                    gcDeck& deck = board.GetDeck();
                    // FindBoardMove looks for matching pairs, so its answer is meant for this mode
                    // only.
                    if (deck.GetMode() != gcDeck::MODE_PAIRS) {
                        Fail("the board is not in the pairs mode");
                        return false;
                    }
                    const gcBoardMove move = FindBoardMove(board);
                    Say("move " + move.text);
                    input_.Click(move.first);
                    // Both points come from one reading of the board, so both clicks are queued
                    // together. The next reading waits until they are delivered and the board is
                    // still again.
                    if (move.pair) input_.Click(move.second);
                    // A move never ends the step; only the finish panel does.
                    return false;
                }};
}

// --- the two plays ----------------------------------------------------------

// Clicks while the splashes are up, in a corner where no widget of the
// title lies (a click still on its way when loading ends must not press one).
Step PastTheSplashes(Script& script) {
    auto wait = std::make_shared<int>(0);
    return script.Wait("splashes", 2400, [&script, wait]() {
        if (script.Info().appState != 0) return true;
        // Clicks on every fourth run, and runs happen only while the input is idle, so clicks do
        // not pile up behind one another.
        if (++*wait % 4 == 0) script.Input().Click(ZS_VECTOR2(4.0f, 764.0f));
        return false;
    });
}

// The window ready for input and at rest: a slide's last step lands a
// frame after the window reports its show over.
Step Shown(Script& script, const std::string& window, int budget) {
    auto still = std::make_shared<int>(0);
    return script.Wait(window, budget, [window, still]() {
        *still = Ready(window) != nullptr ? *still + 1 : 0;
        // Two ready runs in a row are needed; any run that is not ready sets the count back to 0.
        return *still >= 2;
    });
}

ZCPagesItem* PackTile(const std::string& folder) {
    auto* packs = dynamic_cast<gcWindow_Pack*>(Ready("packs"));
    if (packs == nullptr) return nullptr;
    for (ZCPagesItem* item : packs->GetPages().GetItems()) {
        auto* tile = dynamic_cast<gcPagesItem_Pack*>(item);
        // The folder is matched by its beginning, so "Pack01" also finds a folder such as
        // "Pack01/"; the first tile that fits is used.
        if (tile != nullptr && tile->GetPack() != nullptr && tile->GetPack()->GetFolder().find(folder) == 0) {
            return tile;
        }
    }
    return nullptr;
}

gPages_Level* LevelGrid() {
    auto* levels = dynamic_cast<SG_WINDOW_LEVEL*>(Ready("levels"));
    return levels != nullptr ? levels->GetGrid() : nullptr;
}

Step ClickPack(Script& script, const std::string& folder) {
    return script.ClickAt("pack " + folder, 240, [folder](ZS_VECTOR2& at) {
        ZCPagesItem* tile = PackTile(folder);
        // A tile that is missing or disabled keeps the step waiting, so a pack that never opens
        // ends in an overrun of the 240 frames.
        if (tile == nullptr || !tile->GetGuiTree()->GetRoot()->IsEnabled()) return false;
        at = ItemCentre(tile);
        return true;
    });
}

// The index starts at 0 while the step's name starts at 1: index 0 is shown as "level 1".
Step ClickLevel(Script& script, size_t index) {
    return script.ClickAt("level " + std::to_string(index + 1), 240, [index](ZS_VECTOR2& at) {
        gPages_Level* grid = LevelGrid();
        // The grid may not hold enough items yet, so the size is checked before indexing.
        if (grid == nullptr || grid->GetItems().size() <= index) return false;
        at = ItemCentre(grid->GetItems()[index]);
        return true;
    });
}

// Shared ending of both plays: it waits for the title, presses exit and confirms it.
void AddTitleAndExit(Script& script, std::vector<Step>& steps) {
    steps.push_back(Shown(script, "title", 240));
    steps.push_back(script.PressInWindow("title exit", 120, "title", 3));
    steps.push_back(Shown(script, "title_exit", 120));
    // The release of this click ends the program.
    steps.push_back(script.PressInWindow("exit confirmed", 120, "title_exit", 3));
    // Never answers true: the play succeeds when the program ends during this wait, and a program
    // still running after 120 frames is reported as a failure.
    steps.push_back(script.Wait("program ends", 120, []() { return false; }));
}

// The play of a new player: it enters a name, skips the tutorial, plays the first level, goes on
// to the second and leaves through the pause menu. Steps that press are followed by one that waits
// for the window the press should bring, so a lost press shows up as that window's overrun.
std::vector<Step> FirstPlay(Script& s) {
    std::vector<Step> steps;
    steps.push_back(PastTheSplashes(s));
    steps.push_back(Shown(s, "title", 600));
    steps.push_back(s.PressInWindow("play", 120, "title", 1));
    steps.push_back(Shown(s, "player_enter_name", 120));
    steps.push_back(s.TypeText("name typed", "player_enter_name", kEndToEndPlayerName));
    steps.push_back(s.PressInWindow("name ok", 120, "player_enter_name", 3));
    steps.push_back(s.Wait("tutorial on the mode screen", 240, []() {
        const ZCTutorial* tutorial = gcApp::Instance().GetTutorial();
        return Ready("mode_select") != nullptr && tutorial != nullptr && tutorial->GetCurrentIndex() == 0 &&
               !tutorial->IsPaused();
    }));
    // The skip widget belongs to the tutorial step's own GUI and not to a window, so PressInWindow
    // could not find it.
    steps.push_back(s.Press("tutorial skip", 120, []() -> Widget* {
        ZCTutorial* tutorial = gcApp::Instance().GetTutorial();
        ZCTutorialStep* step = tutorial != nullptr ? tutorial->GetCurrentStep() : nullptr;
        return step != nullptr ? step->GetGui().FindById(ZCTutorial::kSkipWidgetId) : nullptr;
    }));
    steps.push_back(Shown(s, "tutorial_skip", 120));
    steps.push_back(s.PressInWindow("skip confirmed", 120, "tutorial_skip", 3));
    // Asks for both: the tutorial no longer active, and the mode screen free to take the next
    // press.
    steps.push_back(s.Wait("tutorial over", 120, []() {
        const ZCTutorial* tutorial = gcApp::Instance().GetTutorial();
        return tutorial != nullptr && !tutorial->IsActive() && Ready("mode_select") != nullptr;
    }));
    steps.push_back(s.PressInWindow("normal mode", 120, "mode_select", 2));
    steps.push_back(Shown(s, "packs", 240));
    steps.push_back(ClickPack(s, "Pack01"));
    steps.push_back(Shown(s, "levels", 240));
    steps.push_back(ClickLevel(s, 0));
    steps.push_back(s.PlayLevel("first level played", 1500));
    // PlayLevel ends as soon as the panel is visible, which can be while it is still moving in;
    // this waits until it is at rest.
    steps.push_back(Shown(s, "gameplay_finish", 240));
    steps.push_back(s.PressInWindow("next", 120, "gameplay_finish", 1));
    steps.push_back(s.Wait("second level", 600, []() {
        const gLevelManager* levels = gcApp::Instance().GetLevelManager();
        // Levels are numbered from 0, so 1 is the second one. Waiting for LevelTakesInput as well
        // makes sure the pause button's window is ready.
        return levels != nullptr && levels->GetCurrentLevel() == 1 && LevelTakesInput(Gameplay());
    }));
    // The button is in the HUD, which has its own window manager; PressInWindow searches only the
    // screens.
    steps.push_back(s.Press("pause button", 120, []() { return FindWidget(ReadyHud("hud_base"), 1); }));
    steps.push_back(Shown(s, "gameplay_pause", 120));
    steps.push_back(s.PressInWindow("main menu", 120, "gameplay_pause", 5));
    steps.push_back(Shown(s, "gameplay_menu_confirm", 120));
    steps.push_back(s.PressInWindow("main menu confirmed", 120, "gameplay_menu_confirm", 3));
    AddTitleAndExit(s, steps);
    return steps;
}

// The play of a returning player: the title leads straight to the mode screen, with no name entry
// or tutorial in between. It therefore needs a player who is already past both, as after
// FirstPlay; otherwise the wait for "mode_select" overruns.
std::vector<Step> SecondPlay(Script& s) {
    std::vector<Step> steps;
    steps.push_back(PastTheSplashes(s));
    steps.push_back(Shown(s, "title", 600));
    steps.push_back(s.Wait("greeting", 120, []() {
        auto* top = dynamic_cast<SG_WINDOW_TITLE_TOP*>(Ready("title_top"));
        if (top == nullptr) return false;
        // The greeting is printed and not compared here, so any text lets the play go on.
        Say("greeting " + Utf8(top->GetGreetingText()));
        return true;
    }));
    steps.push_back(s.PressInWindow("play", 120, "title", 1));
    steps.push_back(Shown(s, "mode_select", 240));
    steps.push_back(s.PressInWindow("normal mode", 120, "mode_select", 2));
    steps.push_back(Shown(s, "packs", 240));
    steps.push_back(ClickPack(s, "Pack01"));
    steps.push_back(s.Wait("level tiles", 240, []() {
        gPages_Level* grid = LevelGrid();
        if (grid == nullptr || grid->GetItems().size() < 3) return false;
        for (size_t i = 0; i < 3; ++i) {
            auto* tile = dynamic_cast<gLevel_Item*>(grid->GetItems()[i]);
            if (tile == nullptr) return false;
            auto* score = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(tile->GetGuiTree()->FindById(gLevel_Item::ID_SCORE));
            const bool enabled = tile->GetGuiTree()->GetRoot()->IsEnabled();
            // Reported as open only when the item says so and its root widget is enabled too; the
            // line reads like "level 2 open 1 score 0", with "?" when there is no score label. The
            // values are printed, not judged.
            Say("level " + std::to_string(i + 1) + " open " + std::to_string(tile->IsOpen() && enabled ? 1 : 0) +
                " score " + (score != nullptr ? Utf8(score->GetText()) : std::string("?")));
        }
        return true;
    }));
    steps.push_back(s.PressInWindow("levels back", 120, "levels", 1));
    steps.push_back(Shown(s, "packs", 240));
    steps.push_back(s.PressInWindow("packs back", 120, "packs", 1));
    AddTitleAndExit(s, steps);
    return steps;
}

// Made once and kept for the rest of the process, so the play and the picture prefix of the first
// valid call hold for all later frames.
std::unique_ptr<Script> gScript;

}  // namespace

void RunEndToEndFrame(const std::string& name, const std::string& images, const gcFrameInfo& info) {
    if (gScript == nullptr) {
        if (name != "first" && name != "second") {
            // This branch is entered on every call while the name is unknown; the phase and frame
            // test limits the message and the quit request to the end of frame 1.
            if (info.phase == gcFramePhase::End && info.frame == 1) {
                Say("failed: no play named \"" + name + "\"");
                FireCallback(OnQuitRequest);
            }
            return;
        }
        // Without a prefix the pictures are named after the play, such as "e2e_second".
        gScript = std::make_unique<Script>(images.empty() ? "e2e_" + name : images,
                                           name == "first" ? &FirstPlay : &SecondPlay);
    }
    gScript->Frame(info);
}
