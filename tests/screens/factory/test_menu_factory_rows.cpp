/*
 * Checks the window factory from two sides: the order of its type table and the objects it makes
 * from XML. The first test reads the whole table into a list and compares positions in it. The
 * second builds a one-node document per type, hands it to the factory and looks at the class that
 * comes back. A type name has to match exactly, or no window is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/screens/factory/window_factory.h"
#include "game/screens/help/credits_window.h"
#include "game/screens/help/help_window.h"
#include "game/screens/mode/game_mode_window.h"
#include "game/screens/players/players_window.h"

namespace {

std::vector<std::string> FactoryTypes() {
    std::vector<std::string> types;
    for (size_t i = 0; i < GetGameWindowTypeCount(); ++i) types.push_back(GetGameWindowType(i));
    return types;
}

// A missing type gives types.size(), one past the last valid index, so callers must check the
// result against the size.
size_t IndexOf(const std::vector<std::string>& types, const std::string& type) {
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i] == type) return i;
    return types.size();
}

// The caller owns the returned window. The document is gone once this returns, so the checks run
// on a window whose XML no longer exists.
ZCWindow* Make(const std::string& type) {
    pugi::xml_document document;
    const std::string xml = "<w _type=\"" + type + "\" _name=\"x\"/>";
    EXPECT_TRUE(document.load_string(xml.c_str()));
    return CreateGameWindow(document);
}

TEST(MenuFactoryRows, StandInTheTablesOrder) {
    const std::vector<std::string> types = FactoryTypes();
    // Each pair: the first is tested before the second.
    const std::vector<std::pair<std::string, std::string>> before = {
        {"SG_WINDOW_HELP", "SG_WINDOW_PLAYERS"},     {"SG_WINDOW_PLAYERS", "G_WINDOW_EDITBOX"},
        {"SG_WINDOW_CONFIRM_EX", "SG_WINDOW_GAME_MODE"}, {"SG_WINDOW_GAME_MODE", "SG_WINDOW_PAUSE"},
        {"SG_WINDOW_PAUSE", "SG_WINDOW_CREDITS"},    {"SG_WINDOW_CREDITS", "SG_FINISH_PANEL"},
    };
    for (const auto& pair : before) {
        SCOPED_TRACE(pair.first + " < " + pair.second);
        // Both positions must be valid before they are compared. If the first type stood last in a
        // table of 20 and the second were missing, 19 + 1 == 20 would pass.
        ASSERT_LT(IndexOf(types, pair.first), types.size());
        ASSERT_LT(IndexOf(types, pair.second), types.size());
        EXPECT_EQ(IndexOf(types, pair.first) + 1, IndexOf(types, pair.second));
    }
}

TEST(MenuFactoryRows, MakeTheirClassesAndNothingForOtherCases) {
    std::unique_ptr<ZCWindow> help(Make("SG_WINDOW_HELP"));
    std::unique_ptr<ZCWindow> credits(Make("SG_WINDOW_CREDITS"));
    std::unique_ptr<ZCWindow> players(Make("SG_WINDOW_PLAYERS"));
    std::unique_ptr<ZCWindow> mode(Make("SG_WINDOW_GAME_MODE"));
    // dynamic_cast on a null pointer yields null, so a window that was not made fails here as well
    // as one of the wrong class.
    EXPECT_NE(dynamic_cast<SG_WINDOW_HELP*>(help.get()), nullptr);
    EXPECT_NE(dynamic_cast<SG_WINDOW_CREDITS*>(credits.get()), nullptr);
    EXPECT_NE(dynamic_cast<SG_WINDOW_PLAYERS*>(players.get()), nullptr);
    EXPECT_NE(dynamic_cast<SG_WINDOW_GAME_MODE*>(mode.get()), nullptr);
    EXPECT_EQ(Make("sg_window_help"), nullptr);
    // The XML parser keeps the trailing space of an attribute value, so the factory really
    // receives the longer name.
    EXPECT_EQ(Make("SG_WINDOW_HELP "), nullptr);
}

}  // namespace
