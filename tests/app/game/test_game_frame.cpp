/*
 * Drives a game object through a frame, the pointer walk, the title screen, a property change and
 * exit, with the level's calls written as text into a shared log. Update runs the level and then
 * hands out queued events, while a changed property reaches the log without waiting for a frame.
 * Pointer events are offered to the tutorial's step, then to the windows, then to the level. Whole
 * log vectors are compared, so an extra or misplaced entry fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "app/support/game_fixture.h"
#include "engine/gui/widgets/gui_loader.h"
#include "game/services/app/game_app.h"
#include "gui/support/probe_widget.h"

namespace {

// Counts the interstitial requests of the title.
class TitleAds : public gcAdService {
public:
    // Answers that no ad is ready, so the count rises with the requests while nothing is shown.
    bool Has(int32_t) override {
        ++asked;
        return false;
    }
    bool Show(int32_t, int32_t, const std::string&) override { return false; }
    int asked = 0;
};

using GameFrame = test::GameFixture;

TEST_F(GameFrame, UpdateRunsTheLevelThenDeliversTheQueuedEvents) {
    hub->Send(0, true);
    EXPECT_TRUE(Entries("event").empty()) << "queued until the frame's flush";
    EXPECT_EQ(game->Update(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"level update", "event 0"}));
    // Cleared so that the next check also proves that drawing neither updates the level nor sends
    // event 0 again.
    log.clear();
    game->Render();
    EXPECT_EQ(log, (std::vector<std::string>{"level draw"}));
}

TEST_F(GameFrame, ThePointerWalkStopsAtTheFirstTaker) {
    // No window up and no tutorial step: the level gets every event.
    EXPECT_EQ(game->OnPointerDown(1), 1);
    EXPECT_EQ(game->OnPointerUp(1), 1);
    EXPECT_EQ(game->OnPointerMove(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"level down 1", "level up 1", "level move"}));

    // A modal window takes them before the level.
    AddWindow("blocker", "_modal=\"1\"");
    windows->Show("blocker", true);
    windows->Update();
    // The log is cleared after the window is up, so the empty log below speaks of the three
    // pointer calls alone.
    log.clear();
    // The walk returns 1 here as it does when the level takes the press, so the result does not
    // tell who took it; the log does.
    EXPECT_EQ(game->OnPointerDown(1), 1);
    EXPECT_EQ(game->OnPointerUp(1), 1);
    EXPECT_EQ(game->OnPointerMove(), 1);
    EXPECT_TRUE(log.empty());

    windows->Hide("blocker", true);
    windows->Update();
    game->OnPointerDown(2);
    EXPECT_EQ(log, (std::vector<std::string>{"level down 2"}));

    // Without a level the walk just ends.
    game->SetLevelControl(nullptr);
    EXPECT_EQ(game->OnPointerDown(1), 1);
}

TEST_F(GameFrame, TheTutorialsStepTakesThePointerFirst) {
    // Id 3 is the tutorial's skip widget, whose release the tutorial takes.
    RegisterGuiFactory("PROBE", &test::MakeProbeWidget);
    pugi::xml_document steps;
    ASSERT_TRUE(steps.load_string("<tutorial><step open='a' compleat='b'><GUI><PROBE ID='3'/></GUI></step></tutorial>"));
    ASSERT_TRUE(tutorial->Load(steps.document_element(), nullptr));
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    tutorial->SetPlayer(ann);
    tutorial->StartStep(0);
    ASSERT_NE(tutorial->GetCurrentStep(), nullptr);
    // A modal window under it would take everything too.
    AddWindow("blocker", "_modal=\"1\"");
    windows->Show("blocker", true);
    windows->Update();
    // The window's own press count is needed because an empty log would not tell the tutorial from
    // the modal window: either one keeps the press from the level.
    auto* blocker = dynamic_cast<test::PlainWindow*>(windows->FindWindow("blocker"));
    ASSERT_NE(blocker, nullptr);

    log.clear();
    game->OnPointerDown(1);
    game->OnPointerMove();
    game->OnPointerUp(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(blocker->presses, 0) << "the window was not asked";

    // Paused, the tutorial lets the events through to the window.
    tutorial->Pause();
    game->OnPointerDown(1);
    EXPECT_EQ(blocker->presses, 1);
    EXPECT_TRUE(log.empty());
    tutorial->Resume();
    // Takes the profile out of the tutorial again, so that it does not keep a pointer to it after
    // the test.
    tutorial->SetPlayer(nullptr);
}

TEST_F(GameFrame, ShowTitleAsksForOneInterstitialARun) {
    TitleAds ads;
    game->SetAdService(&ads);
    AddWindow("window_background");
    AddWindow("title");
    game->ShowTitle(false);
    EXPECT_EQ(ads.asked, 0);
    EXPECT_NE(windows->FindVisibleWindow("title"), nullptr);
    EXPECT_NE(windows->FindVisibleWindow("window_background"), nullptr);
    game->ShowTitle(true);
    // The number of Has calls behind one request is not fixed here; the first count is kept and
    // the second ShowTitle(true) must not raise it.
    const int once = ads.asked;
    EXPECT_GT(once, 0);
    game->ShowTitle(true);
    EXPECT_EQ(ads.asked, once) << "one request in all";
    EXPECT_FALSE(gcGame::IsTitleInterstitialPending());
    // The ad service is a local of this test, so the game must let go of it before it is
    // destroyed.
    game->SetAdService(nullptr);
}

TEST_F(GameFrame, PropertyChangesGoOutAtOnce) {
    ZOR::gPlist list;
    // Set before the callback is attached, so the 12 leaves no entry; only the change to 13 is
    // reported.
    list.SetInt("score_earned", 12);
    // The callback belongs to the class, so the game object is passed along as its context. No
    // Update follows, which shows that the change does not wait in the event queue.
    list.SetChangeCallback(game.get(), &gcGame::PlayerPropertyChangedCallback);
    list.SetInt("score_earned", 13);
    EXPECT_EQ(log, (std::vector<std::string>{"changed score_earned 13"}));
}

TEST_F(GameFrame, ExitSavesAndClosesTheScreens) {
    AddWindow("title");
    windows->Show("title", true);
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    game->SelectPlayer(ann);
    // Selecting a profile saves too; that save is forgotten so that Saved() below can only come
    // from the calls that follow.
    ForgetSave();
    game->EndGameplay();
    game->Exit();
    EXPECT_TRUE(Saved());
    SettleWindows();
    EXPECT_EQ(windows->FindVisibleWindow("title"), nullptr);
}

}  // namespace
