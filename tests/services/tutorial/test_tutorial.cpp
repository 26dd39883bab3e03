/*
 * Drives a ZCTutorial built from generated XML and compares what it tells its delegate with an
 * exact list of calls. The Recorder turns each delegate call into a short text such as "started
 * 1"; a test performs some actions, takes the list and checks it along with the current step, the
 * last finished step and the player's passed flag. Those three values decide what may happen next:
 * starting a step needs a player who has not passed, and reaching the end sets the flag. Make must
 * run before a test uses the fixture's tutorial, since SetUp registers just the probe widget's
 * factory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/graphics/localization.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/tutorial/tutorial.h"
#include "game/services/tutorial/tutorial_delegate.h"
#include "game/services/tutorial/tutorial_step.h"
#include "gui/support/probe_widget.h"

namespace {

// Records what the tutorial told it; may answer skip requests and begin
// another step from inside a completion.
class Recorder : public ZITutorialDelegate {
public:
    void OnStepStarted(ZCTutorialStep* step) override { Log("started", step); }
    void OnStepClosed(ZCTutorialStep* step) override { Log("closed", step); }
    void OnStepCompleted(ZCTutorialStep* step) override {
        Log("completed", step);
        // Runs while the tutorial is still inside CompleteStep, which is how a test checks that a
        // nested StartStep survives the rest of the completion. The default of -1 turns this off.
        if (startOnComplete >= 0 && tutorial != nullptr) tutorial->StartStep(startOnComplete);
    }
    bool OnSkipRequest() override {
        calls.push_back("skip?");
        return answerSkip;
    }
    void OnTutorialOver() override { calls.push_back("over"); }

    void Log(const char* what, ZCTutorialStep* step) {
        calls.push_back(std::string(what) + " " + std::to_string(step->GetIndex()));
    }
    // Hands over the calls so far and leaves the list empty, so each check sees just what happened
    // since the previous one. Tests also call it and drop the result to discard the noise of their
    // preparation.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;
    bool answerSkip = false;
    int startOnComplete = -1;
    ZCTutorial* tutorial = nullptr;
};

using Calls = std::vector<std::string>;

class Tutorial : public testing::Test {
protected:
    // The factory has to be known before Make loads a tutorial, or the PROBE element in step 1
    // could not become a widget.
    void SetUp() override { RegisterGuiFactory("PROBE", &test::MakeProbeWidget); }

    // count steps "s0", "s1", ...; the steps listed as checkpoints get the
    // attribute; step 1 holds the probe with the given id.
    void Make(int count, std::vector<int> checkpoints = {}, int probeId = 3) {
        std::string xml = "<tutorial>";
        // With count 3 and checkpoint 2 this gives three steps, where step 1 holds the probe and
        // step 2 carries the checkpoint attribute. A count below 2 would leave the probe out.
        for (int i = 0; i < count; ++i) {
            bool checkpoint = false;
            for (int c : checkpoints) checkpoint = checkpoint || c == i;
            xml += "<step open='open" + std::to_string(i) + "' compleat='done" + std::to_string(i) + "'" +
                   (checkpoint ? " checkpoint='true'" : "") + ">";
            if (i == 1) xml += "<GUI><PROBE ID='" + std::to_string(probeId) + "'/></GUI>";
            xml += "</step>";
        }
        xml += "</tutorial>";
        ASSERT_TRUE(document.load_string(xml.c_str()));
        // A test may call Make again: the old tutorial is replaced, but recorder and player belong
        // to the fixture and keep their calls and their passed flag.
        tutorial = std::make_unique<ZCTutorial>();
        ASSERT_TRUE(tutorial->Load(document.document_element(), nullptr));
        ASSERT_EQ(tutorial->GetStepCount(), count);
        tutorial->SetDelegate(&recorder);
        recorder.tutorial = tutorial.get();
        // The player comes last, once the steps and the delegate are in place. It adds no call to
        // the recorder, so a test starts with an empty list.
        tutorial->SetPlayer(&player);
    }

    pugi::xml_document document;
    std::unique_ptr<ZCTutorial> tutorial;
    Recorder recorder;
    gPlayer_Solitaire player;
};

TEST_F(Tutorial, ReadsTheStepElement) {
    // The step elements have arbitrary names, "anything" and "second", because a child counts as a
    // step whatever it is called. The hide list ends in a separator to check that no empty entry
    // comes out of it.
    ASSERT_TRUE(document.load_string(
        "<t><anything open='level.show' compleat='level.click' hide='close.a|click.b.5|' checkpoint='Yes'>"
        "<enabled_elements><e name='card_3'/><e name='HUD_base'/></enabled_elements>"
        "<disable_gui><e value='packs.4'/></disable_gui>"
        "<hide_gui><e value='levels:7'/><e value='levels:8'/></hide_gui>"
        "<GUI><WLABEL ID='2' FONT='f.xml' FONT_TEXTURE='f.png' TEXT='tip_key'/><PROBE ID='3'/></GUI>"
        "</anything><second/></t>"));
    pugi::xml_document strings;
    // A one-row sheet with the key in the first cell and its text in the second; the label in the
    // step names the key, not the text.
    ASSERT_TRUE(strings.load_string(
        "<Workbook><Worksheet><Table><Row><Cell><Data>tip_key</Data></Cell><Cell><Data>Take a card</Data></Cell>"
        "</Row></Table></Worksheet></Workbook>"));
    ZCLocalization table;
    ASSERT_TRUE(table.Load(&strings, 0, 0));
    ZCTutorial list;
    ASSERT_TRUE(list.Load(document.document_element(), &table));
    ASSERT_EQ(list.GetStepCount(), 2);
    ZCTutorialStep* step = list.GetStep(0);
    EXPECT_EQ(step->GetIndex(), 0);
    EXPECT_TRUE(step->IsOpenedBy("level.show"));
    // Triggers are compared with case: a capital L is enough to miss.
    EXPECT_FALSE(step->IsOpenedBy("Level.show"));
    EXPECT_TRUE(step->IsCompletedBy("level.click"));
    EXPECT_EQ(step->GetHide(), (std::deque<std::string>{"close.a", "click.b.5"}));
    EXPECT_TRUE(step->IsHiddenBy("click.b.5"));
    // Had the trailing separator produced an empty entry, an empty event name would match here.
    EXPECT_FALSE(step->IsHiddenBy(""));
    EXPECT_TRUE(step->IsCheckpoint());
    EXPECT_EQ(step->GetEnabledElements(), (std::deque<std::string>{"card_3", "HUD_base"}));
    EXPECT_EQ(step->GetDisableGui(), (std::deque<std::string>{"packs.4"}));
    EXPECT_EQ(step->GetHideGui(), (std::deque<std::string>{"levels:7", "levels:8"}));
    // The cast is sound because ID 2 is the WLABEL in the XML above. A lookup that finds nothing
    // stays null through the cast and is caught by the next line.
    auto* label = static_cast<ZOR::ZC_GUI_WLABEL*>(step->GetGui().FindById(2));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), L"Take a card");
    EXPECT_NE(step->GetGui().FindById(3), nullptr);

    // Defaults: no triggers match, no lists, no checkpoint, an empty tree.
    ZCTutorialStep* bare = list.GetStep(1);
    EXPECT_EQ(bare->GetIndex(), 1);
    // A missing open attribute must not count as an empty trigger that an empty event name would
    // match.
    EXPECT_FALSE(bare->IsOpenedBy(""));
    EXPECT_FALSE(bare->IsCompletedBy(""));
    EXPECT_TRUE(bare->GetHide().empty());
    EXPECT_FALSE(bare->IsCheckpoint());
    EXPECT_TRUE(bare->GetGui().GetRoot()->GetChildren().empty());

    // A second file appends, indices continuing.
    ASSERT_TRUE(list.Load(document.document_element(), nullptr));
    EXPECT_EQ(list.GetStepCount(), 4);
    EXPECT_EQ(list.GetStep(3)->GetIndex(), 3);
    // A null node is refused even when the list already holds steps.
    EXPECT_FALSE(list.Load(pugi::xml_node(), nullptr));
}

TEST_F(Tutorial, CheckpointFlagTexts) {
    const struct {
        const char* text;
        bool checkpoint;
    } cases[] = {{"1", true}, {"true", true}, {"T", true}, {"y", true}, {"Yes", true},
                 {"0", false}, {"false", false}, {"", false}, {"no", false}, {" 1", false}};
    // In these cases the first character decides: 1, t, T, y and Y switch the flag on. " 1" begins
    // with a space and "" has no first character, so both leave it off.
    for (const auto& c : cases) {
        pugi::xml_document step;
        // The attribute is set in memory rather than parsed from text, so the empty and the
        // space-led values arrive exactly as listed.
        step.append_child("s").append_attribute("checkpoint") = c.text;
        EXPECT_EQ(ZCTutorialStep(0, nullptr, step.first_child()).IsCheckpoint(), c.checkpoint) << c.text;
    }
}

// Checkpoints at 2 and 5. With a step on screen the search starts below it;
// with none, at the step finished last.
TEST_F(Tutorial, ReturnToCheckpointTable) {
    const struct {
        int current;       // the step on screen, or -1
        int lastFinished;  // when none is on screen
        int restarted;     // -1: nothing happens
    } cases[] = {
        {7, -1, 5}, {6, -1, 5}, {5, -1, 2}, {4, -1, 2}, {3, -1, 2}, {2, -1, -1}, {1, -1, -1}, {0, -1, -1},
        {-1, 5, 5}, {-1, 6, 5}, {-1, 4, 2}, {-1, 2, 2}, {-1, 1, -1}, {-1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "current " << c.current << " finished " << c.lastFinished);
        // Eight steps leave room after the second checkpoint: the highest step completed here is
        // 6, so the end is not reached and the shared player does not become passed halfway
        // through the table.
        Make(8, {2, 5});
        if (c.current >= 0) {
            tutorial->StartStep(c.current);
        } else if (c.lastFinished >= 0) {
            // Steps can be started out of order: completing step 6 straight away makes it the last
            // finished one without 0 to 5 ever being shown.
            tutorial->StartStep(c.lastFinished);
            tutorial->CompleteStep();
        }
        const int before = tutorial->GetLastFinished();
        recorder.Take();
        tutorial->ReturnToCheckpoint();
        // Without a checkpoint to go back to, the step on screen stays there and is not even
        // closed and reopened.
        if (c.restarted < 0) {
            EXPECT_EQ(recorder.Take(), Calls{});
            EXPECT_EQ(tutorial->GetCurrentIndex(), c.current);
            EXPECT_EQ(tutorial->GetLastFinished(), before);
            continue;
        }
        // For current 6 the calls are "closed 6", "started 5". For last finished 4 with nothing on
        // screen there is just "started 2".
        Calls expected;
        if (c.current >= 0) expected.push_back("closed " + std::to_string(c.current));
        expected.push_back("started " + std::to_string(c.restarted));
        EXPECT_EQ(recorder.Take(), expected);
        EXPECT_EQ(tutorial->GetCurrentIndex(), c.restarted);
        // The finished mark moves to just before the restarted step, for example to 4 when 5
        // restarts, so that step counts as the next one again.
        EXPECT_EQ(tutorial->GetLastFinished(), c.restarted - 1);
        EXPECT_EQ(tutorial->GetNextStep(), tutorial->GetStep(c.restarted));
    }
}

TEST_F(Tutorial, ReturningOnceThePlayerPassedMovesBackButShowsNothing) {
    Make(8, {2, 5});
    tutorial->StartStep(6);
    tutorial->CompleteStep();
    player.SetPassedTutorial(true);
    recorder.Take();
    tutorial->ReturnToCheckpoint();
    EXPECT_EQ(recorder.Take(), Calls{});
    EXPECT_EQ(tutorial->GetCurrentIndex(), -1);
    // From last finished 6 the search finds checkpoint 5 and moves the mark to 4. Starting step 5
    // is then refused because the player has passed.
    EXPECT_EQ(tutorial->GetLastFinished(), 4);
}

TEST_F(Tutorial, TheEndIsReportedOnce) {
    Make(3);
    tutorial->StartStep(0);
    tutorial->CompleteStep();
    tutorial->StartStep(1);
    tutorial->CompleteStep();
    tutorial->StartStep(2);
    EXPECT_EQ(recorder.Take(), (Calls{"started 0", "completed 0", "started 1", "completed 1", "started 2"}));
    EXPECT_FALSE(player.GetPassedTutorial());
    // Step 2 is the last of three, so its completion ends the tutorial. The delegate hears of the
    // completion before the end.
    tutorial->CompleteStep();
    EXPECT_EQ(recorder.Take(), (Calls{"completed 2", "over"}));
    EXPECT_TRUE(player.GetPassedTutorial());
    EXPECT_EQ(tutorial->GetNextStep(), nullptr);
    // Nothing more: no step is on screen, the player has passed.
    tutorial->Skip();
    tutorial->CompleteStep();
    tutorial->StartStep(0);
    // Index 3 lies past the end and would report "over" for a player who has not passed; here the
    // flag keeps it silent.
    tutorial->StartStep(3);
    EXPECT_EQ(recorder.Take(), Calls{});
    EXPECT_EQ(tutorial->GetCurrentStep(), nullptr);
}

TEST_F(Tutorial, StartingPastTheEndEndsTheTutorial) {
    // The valid indices are 0 to 2, and anything outside them, below as well as above, counts as
    // the end.
    for (int index : {3, 99, -1}) {
        SCOPED_TRACE(index);
        // The player outlives each Make, so the flag set by the previous index has to be cleared
        // or the next one would stay silent.
        player.SetPassedTutorial(false);
        Make(3);
        tutorial->StartStep(index);
        EXPECT_EQ(recorder.Take(), Calls{"over"});
        EXPECT_TRUE(player.GetPassedTutorial());
        tutorial->StartStep(index);
        EXPECT_EQ(recorder.Take(), Calls{});
    }
}

TEST_F(Tutorial, SkipCompletesTheStepOnScreenThenEnds) {
    Make(4);
    tutorial->StartStep(1);
    recorder.Take();
    tutorial->Skip();
    // Steps 2 and 3 are passed over without any call: just the step on screen is reported as
    // completed.
    EXPECT_EQ(recorder.Take(), (Calls{"completed 1", "over"}));
    EXPECT_TRUE(player.GetPassedTutorial());
    // Skipping with nothing on screen still ends it.
    player.SetPassedTutorial(false);
    Make(4);
    tutorial->Skip();
    EXPECT_EQ(recorder.Take(), Calls{"over"});
}

// A hidden step is not finished: it is still the next step and comes back.
TEST_F(Tutorial, HideThenReopen) {
    Make(3);
    tutorial->StartStep(0);
    tutorial->CompleteStep();
    tutorial->StartStep(1);
    recorder.Take();
    tutorial->CancelStep();
    EXPECT_EQ(recorder.Take(), Calls{"closed 1"});
    EXPECT_EQ(tutorial->GetCurrentStep(), nullptr);
    // Cancelling leaves the finished mark at 0, which is why step 1 is still next. Completing
    // would have moved it to 1.
    EXPECT_EQ(tutorial->GetLastFinished(), 0);
    ASSERT_EQ(tutorial->GetNextStep(), tutorial->GetStep(1));
    // With nothing on screen a second cancel has nothing to close and tells the delegate nothing.
    tutorial->CancelStep();
    EXPECT_EQ(recorder.Take(), Calls{});
    tutorial->StartStep(tutorial->GetNextStep()->GetIndex());
    EXPECT_EQ(recorder.Take(), Calls{"started 1"});
    // Beginning another step closes the one on screen first.
    tutorial->StartStep(2);
    EXPECT_EQ(recorder.Take(), (Calls{"closed 1", "started 2"}));
}

TEST_F(Tutorial, ASkipReleaseAsksTheDelegate) {
    Make(3);
    EXPECT_FALSE(tutorial->OnPointerDown());  // nothing on screen
    EXPECT_FALSE(tutorial->OnPointerUp());
    tutorial->StartStep(1);
    recorder.Take();
    EXPECT_TRUE(tutorial->OnPointerMove());
    EXPECT_TRUE(tutorial->OnPointerDown());
    // The release is taken even though the delegate refuses the skip, so it does not go on to what
    // lies behind the tutorial.
    EXPECT_TRUE(tutorial->OnPointerUp());
    EXPECT_EQ(recorder.Take(), Calls{"skip?"});  // the delegate asks first
    EXPECT_EQ(tutorial->GetCurrentIndex(), 1);
    EXPECT_FALSE(player.GetPassedTutorial());

    // While paused the step stays current but takes no pointer input, and a release does not ask
    // the delegate.
    tutorial->Pause();
    EXPECT_FALSE(tutorial->OnPointerMove());
    EXPECT_FALSE(tutorial->OnPointerDown());
    EXPECT_FALSE(tutorial->OnPointerUp());
    EXPECT_EQ(recorder.Take(), Calls{});
    tutorial->Resume();

    recorder.answerSkip = true;
    // No press comes between Resume and this release: the release alone asks for the skip.
    EXPECT_TRUE(tutorial->OnPointerUp());
    EXPECT_EQ(recorder.Take(), (Calls{"skip?", "completed 1", "over"}));
    EXPECT_TRUE(player.GetPassedTutorial());
}

TEST_F(Tutorial, AReleaseOffTheSkipWidgetFallsThrough) {
    // The probe gets ID 5 instead of the default 3. A release over a widget with another ID is no
    // skip request.
    Make(3, {}, 5);
    tutorial->StartStep(1);
    recorder.Take();
    EXPECT_TRUE(tutorial->OnPointerDown());  // presses and moves are taken
    EXPECT_TRUE(tutorial->OnPointerMove());
    EXPECT_FALSE(tutorial->OnPointerUp());
    EXPECT_EQ(recorder.Take(), Calls{});
    // A step without widgets takes nothing.
    tutorial->StartStep(2);
    EXPECT_FALSE(tutorial->OnPointerDown());
    EXPECT_FALSE(tutorial->OnPointerMove());
    EXPECT_FALSE(tutorial->OnPointerUp());
}

TEST_F(Tutorial, WithoutAPlayerNothingOpensAndNothingIsMarked) {
    Make(3, {2});
    tutorial->SetPlayer(nullptr);
    // StartStep, Skip and ReturnToCheckpoint need a player, and the calls after them find no step
    // on screen, so the whole run stays silent.
    tutorial->StartStep(0);
    tutorial->StartStep(3);
    tutorial->Skip();
    tutorial->ReturnToCheckpoint();
    tutorial->CompleteStep();
    tutorial->CancelStep();
    EXPECT_EQ(recorder.Take(), Calls{});
    EXPECT_EQ(tutorial->GetCurrentStep(), nullptr);
    EXPECT_FALSE(tutorial->OnPointerDown());
    tutorial->Draw();
    EXPECT_FALSE(player.GetPassedTutorial());
    // A step begun directly completes, but the end is nobody's to mark.
    tutorial->BeginStep(2);
    tutorial->CompleteStep();
    // BeginStep does not ask for a player, unlike StartStep. Completing the last step would
    // normally add "over", but without a player the end is not reported.
    EXPECT_EQ(recorder.Take(), (Calls{"started 2", "completed 2"}));
    EXPECT_FALSE(player.GetPassedTutorial());
}

TEST_F(Tutorial, TheSameProfileTwiceKeepsTheState) {
    Make(4);
    tutorial->StartStep(0);
    tutorial->CompleteStep();
    tutorial->StartStep(1);
    recorder.Take();
    // Setting the same player again must not count as a change, or the step on screen would be
    // closed and the progress lost.
    tutorial->SetPlayer(&player);
    EXPECT_EQ(recorder.Take(), Calls{});
    EXPECT_EQ(tutorial->GetCurrentIndex(), 1);
    EXPECT_EQ(tutorial->GetLastFinished(), 0);

    // Another profile: the step on screen is closed first, then all resets.
    gPlayer_Solitaire other;
    tutorial->SetPlayer(&other);
    EXPECT_EQ(recorder.Take(), Calls{"closed 1"});
    EXPECT_EQ(tutorial->GetCurrentIndex(), -1);
    EXPECT_EQ(tutorial->GetLastFinished(), -1);
    EXPECT_EQ(tutorial->GetNextStep(), tutorial->GetStep(0));
    EXPECT_EQ(tutorial->GetPlayer(), &other);
}

// A listener may open the next step while hearing of a completion; the
// completion does not close it again afterwards.
TEST_F(Tutorial, ANextStepBegunInsideACompletionStays) {
    Make(3);
    tutorial->StartStep(0);
    recorder.startOnComplete = 1;
    tutorial->CompleteStep();
    // There is no "closed 0" between the calls, so step 0 was already off the screen when the
    // delegate heard of its completion. Clearing it afterwards would wipe out the newly begun step
    // 1.
    EXPECT_EQ(recorder.Take(), (Calls{"started 0", "completed 0", "started 1"}));
    EXPECT_EQ(tutorial->GetCurrentIndex(), 1);
    EXPECT_EQ(tutorial->GetLastFinished(), 0);
}

TEST_F(Tutorial, DrawAndResourcesWithoutARendererAreSafe) {
    Make(3);
    tutorial->LoadResources();
    // Step 1 is the one with a widget, so Draw has something to visit, both running and paused.
    tutorial->StartStep(1);
    tutorial->Draw();
    tutorial->Pause();
    tutorial->Draw();
    tutorial->ReleaseResources();
    SUCCEED();
}

}  // namespace
