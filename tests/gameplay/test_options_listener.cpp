// The option listener: each option event runs the most derived handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/listener_list.h"
#include "game/services/events/event_id.h"
#include "game/services/options/options_listener.h"

namespace {

// Notes one word for each handler run, so a test can check both which handlers ran and in what
// order.
class Recording : public gOptionsListener {
public:
    void OnSoundVolumeChanged() override { heard.push_back("sound"); }
    void OnMusicVolumeChanged() override { heard.push_back("music"); }
    void OnFullscreenChanged() override { heard.push_back("fullscreen"); }
    void OnGameCursorChanged() override { heard.push_back("cursor"); }
    void OnCardFacesChanged() override { heard.push_back("faces"); }
    void OnCardBackChanged() override { heard.push_back("back"); }
    std::vector<std::string> heard;
};

// Overrides one handler only; the others do nothing.
class FacesOnly : public gOptionsListener {
public:
    void OnCardFacesChanged() override { ++faces; }
    int faces = 0;
};

TEST(OptionsListener, EachEventReachesTheMostDerivedHandler) {
    gListenerList hub;
    Recording listener;
    FacesOnly faces;
    hub.AddListener(&listener);
    hub.AddListener(&faces);
    // Ids 0 to 5 cover the six option events. Id 4 is heard as "back" and id 5 as "faces", the
    // reverse of the order in which Recording declares those two handlers.
    for (int id = 0; id <= 5; ++id) hub.Send(id, false);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"sound", "music", "fullscreen", "cursor", "back", "faces"}));
    EXPECT_EQ(faces.faces, 1);
    // An event outside the option range must leave the list at its six entries.
    hub.Send(GAME_EVENT_TUTORIAL_FINISHED, false);
    EXPECT_EQ(listener.heard.size(), 6u);
}

TEST(OptionsListener, AnUnregisteredListenerHearsNothing) {
    gListenerList hub;
    Recording listener;
    // The listener was never added to this hub, so none of the six events may reach it.
    for (int id = 0; id <= 5; ++id) hub.Send(id, false);
    EXPECT_TRUE(listener.heard.empty());
    // The handlers are in place: they run when called directly.
    listener.HandleEvent(GAME_EVENT_CARD_BACK_CHANGED);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"back"}));
}

TEST(OptionsListener, ADerivedClassCannotReplaceAnEnteredHandler) {
    struct Late : gOptionsListener {
        static void Other(void*) {}
        // Member initialisers run after the base constructor, which has already entered its own
        // handlers. This second Subscribe for the same event therefore comes too late and returns
        // false.
        bool replaced = Subscribe(GAME_EVENT_CARD_FACES_CHANGED, Closure<void()>{this, &Other});
    } late;
    EXPECT_FALSE(late.replaced);
    // The refused attempt must not have removed anything: all six ids still have a handler.
    for (int id = 0; id <= 5; ++id) EXPECT_TRUE(late.FindHandler(id)) << id;
}

}  // namespace
