// The tutorial's triggers: game events and window texts offered to the
// tutorial, step changes sent out as events, and the skip question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gui/windows/window_confirm.h"
#include "game/gameplay/tutorial/tutorial_object.h"
#include "game/services/events/event_id.h"
#include "game/services/tutorial/tutorial_step.h"
#include "gameplay/support/controller_fixture.h"

namespace controllertest {
namespace {

// Hears the tutorial's step events as "started 2", "completed 0", "over".
class StepLog : public ZOR::gListener {
public:
    // Each closure pairs this object with a static function, which gets the object back as its
    // first argument. Subscribing alone is not enough here: the fixture also adds the log to the
    // hub.
    StepLog() {
        Subscribe(GAME_EVENT_TUTORIAL_STEP_STARTED, Closure<void(ZCTutorialStep*)>{this, &Started});
        Subscribe(GAME_EVENT_TUTORIAL_STEP_CLOSED, Closure<void(ZCTutorialStep*)>{this, &Closed});
        Subscribe(GAME_EVENT_TUTORIAL_STEP_COMPLETED, Closure<void(ZCTutorialStep*)>{this, &Completed});
        Subscribe(GAME_EVENT_TUTORIAL_FINISHED, Closure<void()>{this, &Over});
    }
    static void Started(void* log, ZCTutorialStep* s) { Add(log, "started", s); }
    static void Closed(void* log, ZCTutorialStep* s) { Add(log, "closed", s); }
    static void Completed(void* log, ZCTutorialStep* s) { Add(log, "completed", s); }
    static void Over(void* log) { static_cast<StepLog*>(log)->events.push_back("over"); }
    // Only the index of the step is kept, as text, so the log stays readable after the step itself
    // is gone.
    static void Add(void* log, const char* what, ZCTutorialStep* s) {
        static_cast<StepLog*>(log)->events.push_back(std::string(what) + " " + std::to_string(s->GetIndex()));
    }
    // Swaps the list out and leaves an empty one, so each call returns just what happened since
    // the previous call. Tests call it once to drop the events of their preparation.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }
    std::vector<std::string> events;
};

}  // namespace

// Feeds trigger texts or game events to the tutorial object and compares the step events that come
// out with an exact, ordered list. The tutorial is the fixture's own, so its index and pause state
// can be read next to the log.
class TutorialTriggers : public ControllerTest {
protected:
    bool WithTutorialObject() const override { return true; }
    void SetUp() override {
        ControllerTest::SetUp();
        // A passed tutorial opens no step, so the flag has to be off before the tests send
        // anything.
        player.SetPassedTutorial(false);
        object = tutorialObject.get();
        hub().AddListener(&steps);
    }
    // Steps of (open, compleat, hide) texts, in order.
    void Load(const std::vector<std::vector<std::string>>& list) {
        // Each entry needs at least the first two texts, the third is optional. They are pasted in
        // unescaped, so none may hold a single quote.
        std::string xml = "<tutorial>";
        for (const auto& s : list) {
            xml += "<step open='" + s[0] + "' compleat='" + s[1] + "'" + (s.size() > 2 ? " hide='" + s[2] + "'" : "") +
                   "/>";
        }
        xml += "</tutorial>";
        document.load_string(xml.c_str());
        tutorial.Load(document.document_element(), nullptr);
        // The player is attached again after the new steps are in, so the tutorial begins with
        // this list and the current profile.
        tutorial.SetPlayer(nullptr);
        tutorial.SetPlayer(&player);
    }
    // Null when the question is not visible, and also when the window of that name is of another
    // type, as dynamic_cast gives null for both.
    ZCWindow_Confirm* SkipWindow() const {
        return dynamic_cast<ZCWindow_Confirm*>(screens->FindVisibleWindow("tutorial_skip"));
    }

    gcTutorialObject* object = nullptr;
    StepLog steps;
    pugi::xml_document document;
};

TEST_F(TutorialTriggers, GameEventsBecomeTriggers) {
    // A real card, because the select, pair and chain events carry card pointers.
    gcCard* card = gameplay->GetBoard().GetDeck().CreateCard();
    struct Case {
        const char* trigger;
        std::function<void()> send;
    };
    // With the current level set to 2 the deal's trigger reads pack 2, level 0.
    levels->SetCurrentLevel(2);
    // The last two rows expect the same text from different events, pair removal and chain card.
    // They don't clash: step 7 is completed by "done" before the event of step 8 is sent. The
    // reshuffle goes out with a null list, so its trigger must not depend on the list.
    const std::vector<Case> cases = {
        {"open.pack.2.level.0", [&] { hub().Send(GAME_EVENT_CARDS_DEALT, false); }},
        {"level.show", [&] { hub().Send(GAME_EVENT_CARDS_SETTLED, false); }},
        {"level.click", [&] { hub().Send(GAME_EVENT_BOARD_TAPPED, false); }},
        {"level.use.shuffle", [&] { hub().Send(GAME_EVENT_RESHUFFLE, static_cast<std::vector<int>*>(nullptr)); }},
        {"level.use.joker", [&] { hub().Send(GAME_EVENT_JOKER_USED, false); }},
        {"level.use.add_deck", [&] { hub().Send(GAME_EVENT_STOCK_DEALT, false); }},
        {"level.cards.select", [&] { hub().Send(GAME_EVENT_CARD_SELECTED, card); }},
        {"level.cards.compare", [&] { hub().Send(GAME_EVENT_PAIR_REMOVED, card, card); }},
        {"level.cards.compare", [&] { hub().Send(GAME_EVENT_CHAIN_CARD_TAKEN, card); }},
    };
    // Step i opens on the trigger of case i; "done" completes it.
    std::vector<std::vector<std::string>> list;
    for (const Case& c : cases) list.push_back({c.trigger, "done"});
    Load(list);
    // Clears whatever loading may have logged, so the first row sees its own event alone.
    steps.Take();
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].send();
        EXPECT_EQ(steps.Take(), std::vector<std::string>({"started " + std::to_string(i)})) << cases[i].trigger;
        // Compares pointers: the step on screen must be the tutorial's own object, not a copy.
        EXPECT_EQ(object->GetStepOnScreen(), tutorial.GetStep(static_cast<int32_t>(i))) << cases[i].trigger;
        object->OnTrigger("done");
        std::vector<std::string> expected = {"completed " + std::to_string(i)};
        // With nine rows, only step 8 is followed by "over", and it must come after "completed 8".
        if (i + 1 == cases.size()) expected.push_back("over");
        EXPECT_EQ(steps.Take(), expected) << cases[i].trigger;
    }
}

TEST_F(TutorialTriggers, OneTriggerCompletesAStepAndOpensTheNext) {
    // "never" is a text that no trigger sends, so the second step stays open once it has started.
    Load({{"level.show", "level.cards.compare"}, {"level.cards.compare", "never"}});
    object->OnTrigger("level.show");
    steps.Take();
    object->OnTrigger("level.cards.compare");
    // The order matters to listeners: the old step ends before the new one begins, both within one
    // OnTrigger call.
    EXPECT_EQ(steps.Take(), std::vector<std::string>({"completed 0", "started 1"}));
}

TEST_F(TutorialTriggers, AnyOpensOnAnyTriggerEvenAWindowText) {
    Load({{"any", "never"}});
    // The screens' manager reports its windows' texts to the object.
    screens->Show("packs", true);
    EXPECT_EQ(tutorial.GetCurrentIndex(), 0);
}

// The click that completes step 0 is offered to step 1 in the same call, and "any" accepts it
// without a further trigger.
TEST_F(TutorialTriggers, AStepAfterACompletedOneOpensOnAny) {
    Load({{"level.show", "level.click"}, {"any", "never"}});
    object->OnTrigger("level.show");
    steps.Take();
    object->OnTrigger("level.click");
    EXPECT_EQ(steps.Take(), std::vector<std::string>({"completed 0", "started 1"}));
}

TEST_F(TutorialTriggers, AHiddenStepComesBackOnItsOpen) {
    // The hide text ends in a bar but the trigger that matches it does not, so the bar separates
    // texts and is no part of them.
    Load({{"open.levels", "never", "click.options.5|"}});
    object->OnTrigger("open.levels");
    steps.Take();
    object->OnTrigger("click.options.5");
    // Hiding reports "closed" and not "completed", so the step is still due. That is why its open
    // text starts step 0 again rather than a later one.
    EXPECT_EQ(steps.Take(), std::vector<std::string>({"closed 0"}));
    EXPECT_EQ(object->GetStepOnScreen(), nullptr);
    object->OnTrigger("open.levels");
    EXPECT_EQ(steps.Take(), std::vector<std::string>({"started 0"}));
}

TEST_F(TutorialTriggers, APassedTutorialOpensNothing) {
    Load({{"level.show", "never"}});
    // Set only after the steps are loaded, so the flag has to be looked at when a trigger arrives.
    player.SetPassedTutorial(true);
    object->OnTrigger("level.show");
    EXPECT_TRUE(steps.Take().empty());
}

// Saying yes completes the step on screen and then ends everything, so step 1 neither starts nor
// completes. The pause set while the question is up must be gone afterwards, and the profile
// counts as passed.
TEST_F(TutorialTriggers, SkipYesCompletesAndEndsTheTutorial) {
    Load({{"level.show", "never"}, {"level.click", "never"}});
    object->OnTrigger("level.show");
    steps.Take();
    EXPECT_FALSE(object->OnSkipRequest());
    EXPECT_TRUE(tutorial.IsPaused());
    ZCWindow_Confirm* question = SkipWindow();
    ASSERT_NE(question, nullptr);
    question->OnButton(ZCWindow_Confirm::ID_YES);
    EXPECT_EQ(steps.Take(), std::vector<std::string>({"completed 0", "over"}));
    EXPECT_TRUE(player.GetPassedTutorial());
    EXPECT_FALSE(tutorial.IsPaused());
}

// Saying no sends no event at all. The tutorial leaves its pause with step 0 still current and the
// profile not passed.
TEST_F(TutorialTriggers, SkipNoResumesTheSameStep) {
    Load({{"level.show", "never"}});
    object->OnTrigger("level.show");
    steps.Take();
    object->OnSkipRequest();
    ZCWindow_Confirm* question = SkipWindow();
    ASSERT_NE(question, nullptr);
    question->OnButton(ZCWindow_Confirm::ID_NO);
    EXPECT_TRUE(steps.Take().empty());
    EXPECT_FALSE(tutorial.IsPaused());
    EXPECT_EQ(tutorial.GetCurrentIndex(), 0);
    EXPECT_FALSE(player.GetPassedTutorial());
}

// With no question on screen nobody could answer it and end the pause, so the request must leave
// the tutorial running at step 0.
TEST_F(TutorialTriggers, WithoutTheSkipWindowTheTutorialRunsOn) {
    Load({{"level.show", "never"}});
    object->OnTrigger("level.show");
    screens = std::make_unique<ZCWindowManager>(&MakeControllerWindow, &strings);
    // The assignment above destroyed the former manager, so the services need the new pointer
    // before the skip request looks for its window.
    gcAppServices services = gcApp::Instance().GetServices();
    services.windows = screens.get();
    gcApp::Instance().SetServices(services);
    EXPECT_FALSE(object->OnSkipRequest());
    EXPECT_FALSE(tutorial.IsPaused());
    EXPECT_EQ(tutorial.GetCurrentIndex(), 0);
    EXPECT_FALSE(player.GetPassedTutorial());
}

// No trigger is sent by hand: loading the level shows the HUD, whose "open.hud_base" text has to
// reach the tutorial and start step 0.
TEST_F(TutorialTriggers, TheHudsTextsAreTriggersThroughTheCallback) {
    Load({{"open.hud_base", "never"}});
    ASSERT_TRUE(LoadFixtureLevel());
    EXPECT_EQ(tutorial.GetCurrentIndex(), 0);
}

}  // namespace controllertest
