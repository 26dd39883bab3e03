/*
 * Sets up a game object on services of its own with a fake level controller, and records what
 * happens in one log. SetUp builds the services, registers them with the application singleton and
 * then creates the game; TearDown detaches the singleton before destroying what it pointed to. The
 * event log and the fake level write into the same vector, so a test can check the order of
 * entries across both. The remaining methods add windows, players and shop items, or look at the
 * save file and the log.
 */
#include "app/support/game_fixture.h"

#include <cstdlib>
#include <filesystem>

#include <pugixml.hpp>

#include "engine/platform/app/frame_clock.h"
#include "game/services/app/game_app.h"
#include "game/services/events/event_id.h"
#include "game/services/shop/store_items.h"

namespace test {

namespace {

ZCWindow* MakePlainWindow(const pugi::xml_document& document) {
    auto* window = new PlainWindow();
    window->Load(document.document_element());
    return window;
}

// The closure passes no event number, so each number gets its own function. The target must have
// been an EventLog pointer when it became void*, as the cast undoes exactly that.
template <int32_t Id>
void LogOption(void* target) {
    static_cast<EventLog*>(target)->log.push_back("event " + std::to_string(Id));
}

// A key "hints" holding 3 gives "changed hints 3"; a null list gives "changed hints -1".
void LogChanged(void* target, const char* key, const ZOR::gPlist* list) {
    static_cast<EventLog*>(target)->log.push_back(std::string("changed ") + key + " " +
                                                  std::to_string(list != nullptr ? list->GetInt(key) : -1));
}

}  // namespace

EventLog::EventLog(std::vector<std::string>& entries) : log(entries) {
    Subscribe(0, Closure<void()>{this, &LogOption<0>});
    Subscribe(1, Closure<void()>{this, &LogOption<1>});
    Subscribe(2, Closure<void()>{this, &LogOption<2>});
    Subscribe(3, Closure<void()>{this, &LogOption<3>});
    Subscribe(4, Closure<void()>{this, &LogOption<4>});
    Subscribe(5, Closure<void()>{this, &LogOption<5>});
    Subscribe(GAME_EVENT_PROPERTY_CHANGED, Closure<void(const char*, const ZOR::gPlist*)>{this, &LogChanged});
}

void GameFixture::SetUp() {
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    hadHome_ = oldHome != nullptr;
    // Copied before setenv, which may invalidate the pointer from getenv. hadHome_ keeps an unset
    // variable apart from an empty one.
    if (hadHome_) savedHome_ = oldHome;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    resources = std::make_unique<ResourceScope>();
    edition = std::make_unique<EditionScope>(false);

    hub = std::make_unique<gListenerList>();
    players = std::make_unique<ZCPlayerList>();
    windows = std::make_unique<ZCWindowManager>(&MakePlainWindow, nullptr);
    levels = std::make_unique<gLevelManager>();
    trophies = std::make_unique<ZCTrophyManager>();
    tutorial = std::make_unique<ZCTutorial>();
    sounds = std::make_unique<ZCSoundLibrary>();
    leaderboards = std::make_unique<ZCLeaderboards>();
    pugi::xml_document groups;
    groups.load_string("<sounds><group name=\"sounds\"/><group name=\"music\"/></sounds>");
    sounds->Load(groups.document_element());

    gcAppServices services;
    services.leaderboards = leaderboards.get();
    services.levelManager = levels.get();
    services.sounds = sounds.get();
    services.listeners = hub.get();
    services.trophies = trophies.get();
    services.players = players.get();
    services.windows = windows.get();
    services.tutorial = tutorial.get();
    // Registered before the game is built, so the services are in place during its constructor;
    // the second call adds the game itself.
    gcApp::Instance().SetServices(services);
    gcApp::Instance().SetFirstRun(false);

    // The event log hears each event before the game object does.
    events = std::make_unique<EventLog>(log);
    hub->AddListener(events.get());
    game = std::make_unique<gcGame>();
    services.game = game.get();
    gcApp::Instance().SetServices(services);
    auto fake = std::make_unique<FakeLevel>(log);
    // Kept as a plain pointer because the next line gives the ownership away; it is valid only
    // while that controller lives.
    level = fake.get();
    game->SetLevelControl(std::move(fake));
    gcGame::SetTitleInterstitialPending(true);
}

void GameFixture::TearDown() {
    gcApp& app = gcApp::Instance();
    if (tutorial != nullptr) tutorial->SetPlayer(nullptr);
    app.SetPlayer(nullptr);
    app.SetServices(gcAppServices());
    // The game goes first, while the services it was built on still exist, and the event log goes
    // before the hub it was added to.
    game.reset();
    events.reset();
    windows.reset();
    players.reset();
    hub.reset();
    edition.reset();
    resources.reset();
    if (hadHome_)
        setenv("XDG_DATA_HOME", savedHome_.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

ZCWindow* GameFixture::AddWindow(const std::string& name, const std::string& attributes) {
    // Name and attributes are pasted in unescaped, so they must already be valid XML.
    resources->Write(kWindowFolder, name + ".xml",
                     "<window _type=\"PLAIN\" _name=\"" + name + "\" " + attributes + "/>");
    // A folder's entries are listed when it is mounted: mount it anew.
    if (resources->Manager().FindRepository(kWindowFolder) != nullptr) resources->Manager().Unload(kWindowFolder);
    resources->Mount(kWindowFolder);
    return windows->LoadWindow(std::string(kWindowFolder) + " " + name + ".xml");
}

void GameFixture::SettleWindows() {
    // 100 updates of 0.05 s make 5 s of window time. The delta keeps this value afterwards.
    gFrameDelta = 0.05f;
    for (int i = 0; i < 100; ++i) windows->Update();
}

bool GameFixture::IsShownOrQueued(const std::string& name) const {
    if (windows->FindVisibleWindow(name) != nullptr) return true;
    for (const ZCWindow* window : windows->GetQueue())
        if (window->GetName() == name) return true;
    return false;
}

gPlayer_Solitaire* GameFixture::AddPlayer(const std::wstring& name) {
    auto* player = new gPlayer_Solitaire();
    player->SetName(name);
    if (!players->Add(player)) {
        // A refused player still belongs to this method.
        delete player;
        return nullptr;
    }
    return player;
}

void GameFixture::LoadShop(const std::string& itemsXml) {
    pugi::xml_document document;
    document.load_string(("<items>" + itemsXml + "</items>").c_str());
    LoadStoreItems(game->GetShopItems(), document.document_element());
}

std::string GameFixture::SaveFile() const {
    return gcApp::Instance().GetSaveFolder() + "players.save";
}

bool GameFixture::Saved() const {
    return std::filesystem::exists(SaveFile());
}

void GameFixture::ForgetSave() const {
    std::error_code ignored;
    // The error_code form doesn't throw, so a missing file is fine.
    std::filesystem::remove(SaveFile(), ignored);
}

std::vector<std::string> GameFixture::Entries(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : log)
        if (entry.compare(0, prefix.size(), prefix) == 0) found.push_back(entry);
    return found;
}

}  // namespace test
