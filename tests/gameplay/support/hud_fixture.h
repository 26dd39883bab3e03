#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/plist.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/hud/hud_base.h"
#include "game/services/players/player_solitaire.h"
#include "gameplay/support/deck_fixture.h"
#include "gui/support/widget_fixture.h"
#include "services/support/fake_game.h"

namespace test {

// A game object that also answers store links from a table.
class HudGame : public FakeGame {
public:
    const ZCPropertyValue* ResolveStoreLink(const char* link) override;
    std::vector<std::pair<std::string, ZCPropertyValue>> links;
};

// Hears the bonus event.
class BonusRecorder : public ZOR::gListener {
public:
    BonusRecorder();
    std::vector<unsigned int> values;
};

// HUD panels made by the HUD factory from descriptions written in the test,
// on a fresh hub (the hub never forgets a listener) with a recording game
// object, a profile whose counter changes and a level whose property changes
// go out as the property-changed event, as the game sends them. Widgets
// draw with the images and the small font of the test folder.
class HudFixture : public WidgetFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the test's own files into the folder before it is mounted.
    virtual void WriteResources() {}

    // The panel the factory makes from the description (null when none),
    // owned by the fixture.
    ZCWindow* Make(const std::string& xml);
    template <class T>
    T* MakeAs(const std::string& xml) {
        return dynamic_cast<T*>(Make(xml));
    }

    // Drops the panels and puts a new hub in place of the old one (the
    // profile stays current when it was).
    void FreshHub();
    // The profile becomes current; its counter changes are sent on the hub.
    void UsePlayer();
    void SetCounter(const char* key, int32_t value) { player.SetCounter(key, value); }
    // Level property changes are sent on the hub.
    void SetLevelInt(const char* key, int32_t value) { level.SetInt(key, value); }
    void SetLevelFloat(const char* key, float value) { level.SetFloat(key, value); }

    // A card of the fixture, special or not.
    gcCard* Card(bool special);
    // Frames of one panel at the frame time.
    void Frames(ZCWindow* panel, int count, float delta = 0.125f);

    gListenerList& hub() { return scope->hub; }

    std::unique_ptr<HubScope> scope;
    HudGame game;
    gPlayer_Solitaire player;
    ZOR::gPlist level;
    gcCardSheet sheet;
    std::vector<std::unique_ptr<gcCard>> cards;
    std::vector<std::unique_ptr<ZCWindow>> panels;
};

// The description of a panel: a root of that type and name at the top left
// of the screen, its GUI and its settings.
std::string PanelXml(const std::string& type, const std::string& gui, const std::string& settings);
// Widget descriptions with the fixture's images and font.
std::string ButtonXml(int id, int x, int y);
std::string LabelXml(int id, int x, int y, const std::string& text);
std::string ImageXml(int id, int x, int y, int frames = 1);
std::string BarXml(int id, int x, int y);
// An element of "elements": its id and key/value rules.
std::string ElementXml(int id, const std::vector<std::pair<std::string, std::string>>& rules);

}  // namespace test
