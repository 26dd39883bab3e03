// The HUD factory and the base panel's element rules, on panels made from
// descriptions, driven by property-changed events on the hub.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_wlabel.h"
#include "game/gameplay/hud/hud_counter.h"
#include "game/gameplay/hud/hud_factory.h"
#include "game/gameplay/hud/hud_level_progress.h"
#include "game/gameplay/hud/hud_level_progress_bonus.h"
#include "game/gameplay/hud/hud_level_progress_bowling.h"
#include "game/gameplay/hud/hud_multipler.h"
#include "gameplay/support/hud_fixture.h"

namespace {

using test::ButtonXml;
using test::ElementXml;
using test::ImageXml;
using test::LabelXml;
using test::PanelXml;

class HudRules : public test::HudFixture {
protected:
    ZOR::ZC_GUI_OBJECT* Widget(ZCWindow* panel, int id) { return panel->GetGuiTree()->FindById(id); }
    std::wstring Text(ZCWindow* panel, int id) {
        return static_cast<ZOR::ZC_GUI_WLABEL*>(Widget(panel, id))->GetText();
    }
};

TEST_F(HudRules, FactoryMakesTheSixClassesByExactTypeAndNeedsTypeAndName) {
    struct Case {
        const char* root;
        const char* made;  // the class, or "" for none
    };
    const Case cases[] = {
        {"<w _type=\"SG_HUD_BASE\" _name=\"a\"/>", "base"},
        {"<w _type=\"SG_HUD_LEVEL_PROGRESS\" _name=\"a\"/>", "progress"},
        {"<w _type=\"HUD_MULTIPLER\" _name=\"a\"/>", "multiplier"},
        {"<w _type=\"SG_HUD_LEVEL_PROGRESS_BOWLING\" _name=\"a\"/>", "bowling"},
        {"<w _type=\"HUD_LEVEL_PROGRESS_BONUS\" _name=\"a\"/>", "bonus"},
        {"<w _type=\"HUD_COUNTER\" _name=\"a\"/>", "counter"},
        {"<w _type=\"HUD_COUNTER\" _name=\"\"/>", "counter"},
        {"<w _type=\"HUD_COUNTER\"/>", ""},
        {"<w _name=\"a\"/>", ""},
        {"<w _type=\"hud_counter\" _name=\"a\"/>", ""},
        {"<w _type=\"HUD_MULTIPLIER\" _name=\"a\"/>", ""},
        {"<w _type=\"\" _name=\"a\"/>", ""},
    };
    for (const Case& c : cases) {
        ZCWindow* panel = Make(c.root);
        std::string made;
        if (dynamic_cast<gcHUD_Multipler*>(panel) != nullptr) {
            made = "multiplier";
        } else if (dynamic_cast<gcHUD_Counter*>(panel) != nullptr) {
            made = "counter";
        } else if (dynamic_cast<gcHUD_LevelProgress*>(panel) != nullptr) {
            made = "progress";
        } else if (dynamic_cast<gcHUD_LevelProgress_Bowling*>(panel) != nullptr) {
            made = "bowling";
        } else if (dynamic_cast<gcHUD_LevelProgress_Bonus*>(panel) != nullptr) {
            made = "bonus";
        } else if (panel != nullptr) {
            made = "base";
        }
        EXPECT_EQ(made, c.made) << c.root;
    }
    // The window is loaded from the root: its name is the description's.
    ZCWindow* named = Make("<w _type=\"SG_HUD_BASE\" _name=\"hud_top\"/>");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetName(), "hud_top");
}

// One panel with an element for every rule; each step changes one counter
// or level property and the table gives what every widget shows after it.
TEST_F(HudRules, RulesFollowTheChangedPropertiesInOrder) {
    game.links.emplace_back("store.joker_pack.price", ZCPropertyValue());
    game.links.back().second.SetInt(30);
    const std::string gui = ButtonXml(1, 100, 20) + ButtonXml(2, 150, 20) + ButtonXml(3, 200, 20) +
                            ButtonXml(4, 250, 20) + LabelXml(5, 300, 20, "coins") + ImageXml(6, 350, 20) +
                            ButtonXml(7, 400, 20) + LabelXml(8, 450, 20, "price") + LabelXml(9, 500, 20, "keep") +
                            ButtonXml(11, 550, 20) + ButtonXml(12, 600, 20);
    const std::string settings =
        "<elements>" + ElementXml(1, {{"enable", "player_joker_amount|player_money"}}) +
        ElementXml(2, {{"disable", "actions"}}) + ElementXml(3, {{"show", "score_earned"}}) +
        ElementXml(4, {{"hide", "score_earned"}}) + ElementXml(5, {{"link", "player_money"}}) +
        ElementXml(6, {{"link", "player_money"}}) + ElementXml(7, {{"action", "level_use_joker"}}) +
        ElementXml(7, {{"action", "level_undo"}}) + ElementXml(8, {{"link", "store.joker_pack.price"}}) +
        ElementXml(9, {{"link", "store.no_such_item.price"}}) +
        ElementXml(11, {{"enable", "player_undo_amount|actions"}}) +
        ElementXml(12, {{"enable", "multipler_percent"}}) + ElementXml(40, {{"action", "level_pause"}}) +
        "</elements>";
    UsePlayer();
    ZCWindow* panel = Make(PanelXml("SG_HUD_BASE", gui, settings));
    ASSERT_NE(panel, nullptr);
    // Links of labels go to the game once at load; a store link shows its
    // value, one that does not resolve leaves the text. The image's link and
    // the element whose widget is missing are not asked about.
    EXPECT_EQ(Text(panel, 8), L"30");
    EXPECT_EQ(Text(panel, 9), L"keep");
    EXPECT_EQ(game.calls, (std::vector<std::string>{"link player_money", "link store.joker_pack.price",
                                                    "link store.no_such_item.price"}));
    // Before the first change every widget is as described.
    EXPECT_EQ(Text(panel, 5), L"coins");

    struct Step {
        const char* key;
        bool level;  // a level property rather than a counter
        int32_t value;
        bool enabled1, enabled2, visible3, visible4;
        const wchar_t* text5;
        bool enabled11;
    };
    const Step steps[] = {
        {"player_joker_amount", false, 2, false, true, true, true, L"coins", true},  // money still 0
        {"player_money", false, 150, true, true, true, true, L"150", true},
        {"player_joker_amount", false, 0, false, true, true, true, L"150", true},
        {"player_shuffle_amount", false, 5, false, true, true, true, L"150", true},  // named nowhere
        {"player_joker_amount", false, 1, true, true, true, true, L"150", true},
        {"actions", true, 3, true, false, true, true, L"150", false},                 // undos still 0
        {"player_undo_amount", false, 1, true, false, true, true, L"150", true},      // counter and level
        {"actions", true, 0, true, true, true, true, L"150", false},
        {"score_earned", true, 20, true, true, true, false, L"150", false},
        {"score_earned", true, 0, true, true, false, true, L"150", false},
        {"player_money", false, 0, false, true, false, true, L"0", false},
    };
    int index = 0;
    for (const Step& step : steps) {
        if (step.level) {
            SetLevelInt(step.key, step.value);
        } else {
            SetCounter(step.key, step.value);
        }
        SCOPED_TRACE("step " + std::to_string(index++) + " " + step.key);
        EXPECT_EQ(Widget(panel, 1)->IsEnabled(), step.enabled1);
        EXPECT_EQ(Widget(panel, 2)->IsEnabled(), step.enabled2);
        EXPECT_EQ(Widget(panel, 3)->IsVisible(), step.visible3);
        EXPECT_EQ(Widget(panel, 4)->IsVisible(), step.visible4);
        // Show and hide on one property: exactly one of the two is visible
        // once it has changed.
        if (index >= 9) {
            EXPECT_NE(Widget(panel, 3)->IsVisible(), Widget(panel, 4)->IsVisible());
        }
        EXPECT_EQ(Text(panel, 5), step.text5);
        EXPECT_EQ(Widget(panel, 11)->IsEnabled(), step.enabled11);
        // A link on an image changes nothing about it.
        EXPECT_TRUE(Widget(panel, 6)->IsVisible());
    }
    // A float level property reads 0 as an integer: the widget is disabled
    // even at a fill of 0.5.
    SetLevelFloat("multipler_percent", 0.5f);
    EXPECT_FALSE(Widget(panel, 12)->IsEnabled());

    // Two actions on one id: one click sends both, in element order; a
    // click on a widget without an action sends nothing.
    game.calls.clear();
    panel->OnButton(7);
    panel->OnButton(1);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"command level_use_joker", "command level_undo"}));
}

TEST_F(HudRules, WithoutAProfilePlayerNamesReadZero) {
    SetLevelInt("actions", 4);
    ZCWindow* panel = Make(PanelXml("SG_HUD_BASE", ButtonXml(1, 100, 20),
                                    "<elements>" + ElementXml(1, {{"enable", "player_money|actions"}}) + "</elements>"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(gcHUD_Base::ReadRuleValue("player_money"), 0);
    EXPECT_EQ(gcHUD_Base::ReadRuleValue("actions"), 4);
    // The event's own list holds money, but "enable" reads the owners.
    ZOR::gPlist counters;
    counters.SetInt("player_money", 100);
    hub().Send(18, "player_money", &counters);
    EXPECT_FALSE(panel->GetGuiTree()->FindById(1)->IsEnabled());
    // Without level properties a level name reads 0 too.
    gcHUD_Base::SetLevelProperties(nullptr);
    EXPECT_EQ(gcHUD_Base::ReadRuleValue("actions"), 0);
    // A change with no list at all: the rules read 0 and nothing breaks.
    hub().Send(18, "actions", nullptr);
    EXPECT_FALSE(panel->GetGuiTree()->FindById(1)->IsEnabled());
}

TEST_F(HudRules, LevelProgressReadsNoElementsAndBowlingIgnoresClicks) {
    const std::string elements =
        "<elements>" + ElementXml(1, {{"action", "level_pause"}, {"hide", "actions"}}) + "</elements>";
    auto* progress = MakeAs<gcHUD_LevelProgress>(PanelXml("SG_HUD_LEVEL_PROGRESS", ButtonXml(1, 100, 20), elements));
    auto* bowling =
        MakeAs<gcHUD_LevelProgress_Bowling>(PanelXml("SG_HUD_LEVEL_PROGRESS_BOWLING", ButtonXml(1, 100, 20), elements));
    auto* bonus =
        MakeAs<gcHUD_LevelProgress_Bonus>(PanelXml("HUD_LEVEL_PROGRESS_BONUS", ButtonXml(1, 100, 20), elements));
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(bowling, nullptr);
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(progress->GetElements().empty());
    EXPECT_TRUE(bonus->GetElements().empty());
    ASSERT_EQ(bowling->GetElements().size(), 1u);
    SetLevelInt("actions", 1);
    EXPECT_TRUE(progress->GetGuiTree()->FindById(1)->IsVisible());
    EXPECT_FALSE(bowling->GetGuiTree()->FindById(1)->IsVisible());  // its rules apply
    progress->OnButton(1);
    bowling->OnButton(1);
    bonus->OnButton(1);
    EXPECT_TRUE(game.calls.empty());
}

TEST_F(HudRules, AClickThroughTheWindowSendsTheActionAfterItsSound) {
    std::vector<std::string> sounds;
    ZCWindow* panel = Make(PanelXml("SG_HUD_BASE", ButtonXml(1, 100, 20),
                                    "<elements>" + ElementXml(1, {{"action", "level_open gameplay_pause"}}) +
                                        "</elements>"));
    ASSERT_NE(panel, nullptr);
    panel->SetSoundCallback(reinterpret_cast<intptr_t>(&sounds),
                            [](intptr_t user, const std::string& sound) {
                                reinterpret_cast<std::vector<std::string>*>(user)->push_back(sound);
                            });
    panel->Open();
    panel->Show(true);
    Frames(panel, 1);  // the instant show ends at the next update
    input.MoveTo(*panel->GetGuiTree(), 100, 20);
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kPressedNow;
    panel->OnPointerDown(1);
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kReleasedNow;
    panel->OnPointerUp(1);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"command level_open gameplay_pause"}));
    EXPECT_EQ(sounds.size(), 1u);
    panel->Close(true);
}

}  // namespace
