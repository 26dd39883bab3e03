/*
 * Checks which window class an XML description produces, through the game's factory and through
 * the engine's class registry. The factory tests build a one-element description, pass it to
 * CreateGameWindow and compare the dynamic type of the result. The registry tests call
 * RegisterGameWindowClasses first, because the registry is shared by the whole process and each
 * test must also work when run alone. The last test joins the two in a window manager and counts
 * the factory's calls to show which one is asked first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <pugixml.hpp>

#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_confirm.h"
#include "engine/gui/windows/window_editbox.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/gui/windows/window_simple.h"
#include "game/screens/factory/window_factory.h"
#include "game/screens/level/confirm_ex_window.h"
#include "game/screens/level/finish_panel.h"
#include "game/screens/level/level_score_window.h"
#include "game/screens/level/pause_window.h"
#include "game/screens/trophy/window_trophy.h"
#include "game/screens/trophy/window_trophy_get.h"

namespace {

// Takes ownership of the window the factory returns, or holds null if it made none. The attributes
// are pasted in as they are, so they must be valid XML. The document is destroyed on return: what
// the tests read afterwards cannot come from its nodes.
std::unique_ptr<ZCWindow> Make(const std::string& attributes) {
    pugi::xml_document document;
    const std::string xml = "<window " + attributes + "/>";
    EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
    return std::unique_ptr<ZCWindow>(CreateGameWindow(document));
}

struct FactoryCase {
    const char* attributes;
    // Points at a typeid result, which lives until the program ends, so the table can keep plain
    // pointers.
    const std::type_info* made;  // null: no window
};

TEST(WindowFactory, MakesExactlyTheNamedClassesAndNothingElse) {
    const std::vector<FactoryCase> cases = {
        {R"(_type="G_WINDOW_EDITBOX" _name="a")", &typeid(ZCWindow_Editbox)},
        {R"(_type="G_WINDOW_SIMPLE" _name="a")", &typeid(ZCWindow_Simple)},
        {R"(_type="SG_WINDOW_CONFIRM_EX" _name="a")", &typeid(SG_WINDOW_CONFIRM_EX)},
        {R"(_type="SG_WINDOW_PAUSE" _name="a")", &typeid(SG_WINDOW_PAUSE)},
        {R"(_type="SG_FINISH_PANEL" _name="a")", &typeid(SG_FINISH_PANEL)},
        {R"(_type="SG_WINDOW_LEVEL_SCORE" _name="a")", &typeid(SG_WINDOW_LEVEL_SCORE)},
        {R"(_type="gcWindow_TrophyGet" _name="a")", &typeid(gcWindow_TrophyGet)},
        // "_type" and "_name" are both required; "_name" may be empty.
        {R"(_name="a")", nullptr},
        {R"(_type="SG_WINDOW_PAUSE")", nullptr},
        {R"(_type="SG_WINDOW_PAUSE" _name="")", &typeid(SG_WINDOW_PAUSE)},
        // Names compare whole, exactly and with case.
        {R"(_type="" _name="a")", nullptr},
        {R"(_type="sg_window_pause" _name="a")", nullptr},
        {R"(_type="SG_WINDOW_PAUSE " _name="a")", nullptr},
        {R"(_type="SG_WINDOW_PAUS" _name="a")", nullptr},
        {R"(_type="gcwindow_trophyget" _name="a")", nullptr},
        // Registry classes are not the factory's.
        {R"(_type="SG_WINDOW_TROPHY_GET" _name="a")", nullptr},
        {R"(_type="SG_WINDOW_TROPHY" _name="a")", nullptr},
        {R"(_type="G_WINDOW_CONFIRM" _name="a")", nullptr},
    };
    for (const FactoryCase& c : cases) {
        // Adds the attributes to any failure message, since all the cases fail on the same lines.
        SCOPED_TRACE(c.attributes);
        std::unique_ptr<ZCWindow> window = Make(c.attributes);
        if (c.made == nullptr) {
            EXPECT_EQ(window, nullptr);
            // A case without a window ends here, before the window would be dereferenced.
            continue;
        }
        ASSERT_NE(window, nullptr);
        // typeid of the dereferenced window gives its dynamic type, so a base or derived class
        // fails here, where a dynamic_cast would let a derived one pass.
        EXPECT_EQ(typeid(*window), *c.made);
    }
}

// The factory does more than choose a class: the window comes back with its name, layer and modal
// flag already read from the description.
TEST(WindowFactory, LoadsTheDescriptionIntoTheNewWindow) {
    std::unique_ptr<ZCWindow> window = Make(R"(_type="SG_WINDOW_PAUSE" _name="gameplay_pause" _layer="7" _modal="1")");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), "gameplay_pause");
    EXPECT_EQ(window->GetLayer(), 7u);
    EXPECT_TRUE(window->IsModal());
}

TEST(WindowFactory, TestsItsNamesInOrder) {
    const std::vector<std::string> expected = {
        "SG_WINDOW_TITLE_TOP", "SG_WINDOW_TITLE",   "SG_WINDOW_OPTIONS",
        "SG_WINDOW_HELP",      "SG_WINDOW_PLAYERS", "G_WINDOW_EDITBOX",      "SG_WINDOW_LEVEL",      "G_WINDOW_SIMPLE",
        "SG_WINDOW_CONFIRM_EX", "SG_WINDOW_GAME_MODE", "SG_WINDOW_PAUSE",    "SG_WINDOW_CREDITS",
        "SG_FINISH_PANEL",     "SG_WINDOW_LEVEL_SCORE", "SG_WINDOW_SHOP",     "gcWindow_TrophyGet"};
    // The count is asserted first, so the loop asks only for indices the table has; one past the
    // end must answer null.
    ASSERT_EQ(GetGameWindowTypeCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(GetGameWindowType(i), expected[i]);
    EXPECT_EQ(GetGameWindowType(expected.size()), nullptr);
}

// The registry has names of its own for the trophy windows: "SG_WINDOW_TROPHY_GET" there and
// "gcWindow_TrophyGet" in the factory both lead to the same class.
TEST(WindowClassRegistry, HoldsTheTrophyWindowsAfterTheStartUpCall) {
    RegisterGameWindowClasses();
    RegisterGameWindowClasses();  // a second call changes nothing
    std::unique_ptr<ZCWindow> list(CreateRegisteredWindow("SG_WINDOW_TROPHY"));
    std::unique_ptr<ZCWindow> popup(CreateRegisteredWindow("SG_WINDOW_TROPHY_GET"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(typeid(*list), typeid(gcWindow_Trophy));
    // The registry's and the factory's names make the same class.
    std::unique_ptr<ZCWindow> made = Make(R"(_type="gcWindow_TrophyGet" _name="trophy_get")");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(typeid(*popup), typeid(*made));
    // Registry names are compared with case as well.
    EXPECT_EQ(CreateRegisteredWindow("sg_window_trophy"), nullptr);
    // The engine's confirmation stays beside them.
    std::unique_ptr<ZCWindow> confirm(CreateRegisteredWindow("G_WINDOW_CONFIRM"));
    // The registration of the game's classes must not push out the engine's own entry.
    EXPECT_NE(dynamic_cast<ZCWindow_Confirm*>(confirm.get()), nullptr);
}

int gFactoryCalls = 0;
// Passes each request on to the real factory, so the manager behaves as usual while the calls are
// counted.
ZCWindow* CountingFactory(const pugi::xml_document& document) {
    ++gFactoryCalls;
    return CreateGameWindow(document);
}

TEST(WindowClassRegistry, IsAskedBeforeTheFactoryAndNeedsNoName) {
    RegisterGameWindowClasses();
    ZCWindowManager manager(&CountingFactory, nullptr);
    pugi::xml_document document;
    // There is no "_name" here, and the factory would refuse such a description, so a window can
    // only come from the registry.
    ASSERT_TRUE(document.load_string(R"(<window _type="SG_WINDOW_TROPHY_GET"/>)"));
    // The counter is global and is set to 0 just before the call under test.
    gFactoryCalls = 0;
    std::unique_ptr<ZCWindow> window(manager.CreateWindowFromDescription(document));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(typeid(*window), typeid(gcWindow_TrophyGet));
    // The registry knew the type, so the manager never turned to the factory.
    EXPECT_EQ(gFactoryCalls, 0);
}

}  // namespace
