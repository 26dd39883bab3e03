/*
 * Builds HUD panels from XML text around a private event hub and runs them frame by frame. SetUp
 * prepares the images, font and folder, then FreshHub ties the level and the player to the hub
 * through SendChange, so that a changed property or counter goes out as
 * GAME_EVENT_PROPERTY_CHANGED. Make turns a description, usually composed with the string builders
 * at the end, into a window kept in panels. Both FreshHub and TearDown drop the panels before the
 * hub goes.
 */
#include "gameplay/support/hud_fixture.h"

#include <pugixml.hpp>

#include "engine/gui/windows/relative_transform.h"
#include "engine/platform/app/frame_clock.h"
#include "game/gameplay/hud/hud_factory.h"
#include "game/services/events/event_id.h"
#include "gui/support/data_set.h"

namespace test {
namespace {

// The hub arrives as an untyped context pointer, so whoever registers this callback must pass the
// address of the gListenerList itself. The list is sent by address, not as a copy.
void SendChange(void* hub, const char* key, const ZOR::gPlist& list) {
    static_cast<gListenerList*>(hub)->Send(GAME_EVENT_PROPERTY_CHANGED, key, &list);
}

void OnBonus(void* recorder, unsigned int value) { static_cast<BonusRecorder*>(recorder)->values.push_back(value); }

}  // namespace

// The link is logged before the search, so unknown links show up in calls too. With duplicate
// entries the first one wins. The result points into links, so adding entries later can invalidate
// it.
const ZCPropertyValue* HudGame::ResolveStoreLink(const char* link) {
    calls.push_back(std::string("link ") + link);
    for (const auto& entry : links) {
        if (entry.first == link) return &entry.second;
    }
    return nullptr;
}

BonusRecorder::BonusRecorder() {
    Subscribe(GAME_EVENT_BONUS_EARNED, Closure<void(unsigned int)>{this, &OnBonus});
}

void HudFixture::SetUp() {
    WidgetFixture::SetUp();
    SetScreenSize(1024, 768);
    WriteStrip("button.png", 40, 20, {0xFF3C78C8u, 0xFF4A8AE0u, 0xFF2E5E9Eu, 0xFF3C78C8u, 0xFF5A6270u});
    WriteStrip("image.png", 20, 20, {0xFFF2C14Eu});
    // Twelve different greys, so the colour on screen tells which part of the strip is showing.
    WriteStrip("strip.png", 20, 20,
               {0xFF000000u, 0xFF111111u, 0xFF222222u, 0xFF333333u, 0xFF444444u, 0xFF555555u, 0xFF666666u,
                0xFF777777u, 0xFF888888u, 0xFF999999u, 0xFFAAAAAAu, 0xFFBBBBBBu});
    WriteStrip("bar.png", 100, 20, {0xFF263241u, 0xFFF2C14Eu});
    CopyFromDataSet("share/font/font_small.xml", folder);
    CopyFromDataSet("share/font/font_small.png", folder);
    WriteResources();
    MountImages();
    FreshHub();
}

void HudFixture::FreshHub() {
    panels.clear();
    // Remembered so that UsePlayer can run again at the end: the player's listener still points
    // into the old scope.
    const bool playing = gcApp::Instance().GetPlayer() == &player;
    // The old scope must be gone before the new one is built. With a plain assignment its
    // destructor would run last and put the services it had replaced over the new ones.
    scope.reset();
    scope = std::make_unique<HubScope>();
    // Taken as a copy, changed in one field and set back, so the other services stay as the new
    // scope left them.
    gcAppServices services = gcApp::Instance().GetServices();
    services.game = &game;
    gcApp::Instance().SetServices(services);
    level.SetChangeCallback(&scope->hub, &SendChange);
    gcHUD_Base::SetLevelProperties(&level);
    if (playing) UsePlayer();
}

void HudFixture::TearDown() {
    panels.clear();
    // The HUD base and the application hold plain pointers to members of this fixture, so both are
    // cleared before those members die.
    gcHUD_Base::SetLevelProperties(nullptr);
    gcApp::Instance().SetPlayer(nullptr);
    // The hub and the services it replaced go back before the renderer.
    scope.reset();
    // Frames leaves its delta in this global, which would otherwise carry over into the next test.
    gFrameDelta = 0.0f;
    WidgetFixture::TearDown();
}

ZCWindow* HudFixture::Make(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) {
        ADD_FAILURE() << "not XML: " << xml;
        return nullptr;
    }
    ZCWindow* panel = CreateHudWindow(document);
    // The caller only borrows the pointer; it dies with the next FreshHub or at TearDown. A null
    // from the factory is passed on without failing the test.
    if (panel != nullptr) panels.emplace_back(panel);
    return panel;
}

void HudFixture::UsePlayer() {
    player.SetCounterListener(&scope->hub, &SendChange);
    gcApp::Instance().SetPlayer(&player);
}

gcCard* HudFixture::Card(bool special) {
    cards.push_back(std::make_unique<gcCard>(&sheet, nullptr));
    gCardInfo info;
    info.Clear();
    // The size is taken after the push, so ids count from 1: the first card gets 1, the second 2.
    info.id = static_cast<int>(cards.size());
    info.isSpecial = special;
    cards.back()->SetInfo(info);
    return cards.back().get();
}

// Only this panel is updated. With the default delta of 0.125, a count of 8 plays one second.
void HudFixture::Frames(ZCWindow* panel, int count, float delta) {
    gFrameDelta = delta;
    for (int i = 0; i < count; ++i) panel->Update();
}

// The parts are inserted as they are, so gui and settings must already be well-formed markup.
std::string PanelXml(const std::string& type, const std::string& gui, const std::string& settings) {
    return "<window _type=\"" + type + "\" _name=\"" + type +
           "\" _typePos=\"POS_IN_PIX\" _position=\"0 0\" _typeOpen=\"SH_NONE\" _typeClose=\"SH_NONE\">"
           "<GUI>" + gui + "</GUI><settings>" + settings + "</settings></window>";
}

std::string ButtonXml(int id, int x, int y) {
    return "<BUTTON5 ID=\"" + std::to_string(id) + "\" TEXTURE=\"button.png\"><POSITION>" + std::to_string(x) + " " +
           std::to_string(y) + "</POSITION></BUTTON5>";
}

std::string LabelXml(int id, int x, int y, const std::string& text) {
    return "<WLABEL ID=\"" + std::to_string(id) + "\" FONT=\"font_small.xml\" FONT_TEXTURE=\"font_small.png\" TEXT=\"" +
           text + "\" HOT_SPOT=\"4\" FONT_COLOR=\"FFFFFFFF\"><POSITION>" + std::to_string(x) + " " +
           std::to_string(y) + "</POSITION></WLABEL>";
}

// One frame gives a plain image.png. With frames = 4 the texture is strip.png and the animation
// gets grid "4 1", 4 frames at 10 fps and no loop.
std::string ImageXml(int id, int x, int y, int frames) {
    std::string xml = "<IMAGE ID=\"" + std::to_string(id) + "\" TEXTURE=\"" + (frames > 1 ? "strip.png" : "image.png") +
                      "\"><POSITION>" + std::to_string(x) + " " + std::to_string(y) + "</POSITION>";
    if (frames > 1) {
        xml += "<ANIMATION grid=\"" + std::to_string(frames) + " 1\" frames=\"" + std::to_string(frames) +
               "\" fps=\"10\" loop=\"0\"/>";
    }
    return xml + "</IMAGE>";
}

std::string BarXml(int id, int x, int y) {
    return "<PROGRESS_BAR ID=\"" + std::to_string(id) + "\" TEXTURE=\"bar.png\"><POSITION>" + std::to_string(x) + " " +
           std::to_string(y) + "</POSITION></PROGRESS_BAR>";
}

std::string ElementXml(int id, const std::vector<std::pair<std::string, std::string>>& rules) {
    std::string xml = "<element id=\"" + std::to_string(id) + "\">";
    for (const auto& rule : rules) xml += "<item key=\"" + rule.first + "\" value=\"" + rule.second + "\"/>";
    return xml + "</element>";
}

}  // namespace test
