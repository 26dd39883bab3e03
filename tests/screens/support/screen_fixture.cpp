/*
 * Gives the screen tests a running window manager on real game data, with services of their own
 * and a game object that records calls instead of playing. Setup stages the data, loads strings,
 * calls the BeforeWindows hook, publishes the services and then loads the windows; teardown undoes
 * this with the windows going first. In between, tests advance time with Frames, press widgets
 * through ClickAt and read the drawn picture with Snapshot. The app is a shared singleton, so its
 * earlier services and player are saved and restored.
 */
#include "screens/support/screen_fixture.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include <pugixml.hpp>

#include "engine/graphics/sprite.h"
#include "engine/gui/windows/relative_transform.h"
#include "engine/platform/app/application.h"
#include "game/screens/factory/window_factory.h"
#include "platform/support/gl_test_window.h"

namespace test {
namespace {

// The title's name entry as the players window meets it: the editbox's own
// widgets (line box 2, OK 3, cancel 4) and the taken-name hint 58.
const char* kNameEntry = R"(<?xml version="1.0"?>
<window _type="G_WINDOW_EDITBOX" _name="player_enter_name" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL"
        _timeShow="0.1" _modal="1" _layer="40">
  <GUI>
    <IMAGE ID="100" TEXTURE="menu_panel_message.png"><POSITION>0 0</POSITION></IMAGE>
    <LINEBOX ID="2" TEXTURE="menu_list_selection.png" FONT="font_med_glyph.xml" FONT_TEXTURE="font_med.png" MAXLEN="40">
      <POSITION>0 -40</POSITION></LINEBOX>
    <WLABEL ID="58" FONT="font_med.xml" FONT_TEXTURE="font_med.png" TEXT="taken" HOT_SPOT="4"><POSITION>0 10</POSITION></WLABEL>
    <BUTTON5 ID="3" TEXTURE="menu_button_wide.png"><POSITION>-120 90</POSITION></BUTTON5>
    <BUTTON5 ID="4" TEXTURE="menu_button_wide.png"><POSITION>120 90</POSITION></BUTTON5>
  </GUI>
</window>)";

// An empty window, there just to be found under its name.
const char* kTitleBar = R"(<?xml version="1.0"?>
<window _type="G_WINDOW_SIMPLE" _name="title_top" _typeOpen="SH_MOMENTAL" _typeClose="SH_MOMENTAL">
  <GUI/>
</window>)";

void WriteText(const std::string& path, const char* text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The integer is the address of a vector of strings, the events member given to SetEventCallback,
// and not that of the fixture itself.
void LogEvent(intptr_t fixture, const std::string& text) {
    reinterpret_cast<std::vector<std::string>*>(fixture)->push_back(text);
}

}  // namespace

gPlayer_Solitaire* ScreensGame::CreatePlayer(const std::wstring& name) {
    // Recorded before the checks, so a refused creation shows up in the calls too.
    calls.push_back("create");
    ZCPlayerList* list = gcApp::Instance().GetPlayers();
    if (list == nullptr || name.empty() || list->FindByName(name) != nullptr) return nullptr;
    auto* player = new gPlayer_Solitaire();
    player->SetName(name);
    // The list keeps the player when it accepts it. It is deleted here only after a refusal.
    if (!list->Add(player)) {
        delete player;
        return nullptr;
    }
    return player;
}

void ScreensGame::SelectPlayer(gPlayer_Solitaire* player) {
    calls.push_back("select");
    gcApp& app = gcApp::Instance();
    app.SetPlayer(player);
    if (ZCPlayerList* list = app.GetPlayers()) {
        // A null player, or one the list does not hold, leaves the list without a current entry
        // instead of with the previous one.
        if (player == nullptr || !list->Select(player)) list->ClearCurrent();
    }
    if (ZCTutorial* tutorial = app.GetTutorial()) tutorial->SetPlayer(player);
}

void ScreenFixture::SetUpLanguage(const std::string& lang) {
    language = lang;
    WidgetFixture::SetUp();
    SetScreenSize(1024, 768);
    data = std::make_unique<StagedDataLink>();
    WriteText(folder + "/test_enter_name.xml", kNameEntry);
    WriteText(folder + "/test_title_top.xml", kTitleBar);
    MountImages();
    for (const char* repository :
         {"data/share/main/other", "data/share/font", "data/share/gui", "data/share/image/cards"}) {
        ASSERT_EQ(manager.MountRepository(repository), 1) << repository;
    }
    const std::string stringsPath = std::string(ZOR_BINARY_DIR) + "/bin/data/" + language + "/strings.xml";
    ASSERT_TRUE(stringsDocument.load_file(stringsPath.c_str())) << stringsPath;
    ASSERT_TRUE(strings.Load(&stringsDocument, 0, 0));
    // Runs with the strings loaded but before the services are saved, so whatever the hook
    // publishes is carried into the copy that the windows are loaded with, and is also part of
    // what teardown restores.
    BeforeWindows();

    saved = gcApp::Instance().GetServices();
    savedPlayer = gcApp::Instance().GetPlayer();
    gcAppServices services = saved;
    services.listeners = &hub;
    services.strings = &strings;
    services.players = &players;
    services.tutorial = &tutorial;
    services.game = &game;
    gcApp::Instance().SetServices(services);
    // Tests start with nobody current and choose a profile themselves.
    gcApp::Instance().SetPlayer(nullptr);

    RegisterGameWindowClasses();
    windows = std::make_unique<ZCWindowManager>(&CreateGameWindow, &strings);
    windows->SetEventCallback(reinterpret_cast<intptr_t>(&events), &LogEvent);
    // The manager can be published only once it exists, and this comes before the window list is
    // loaded so that windows can reach it through the services while loading.
    services.windows = windows.get();
    gcApp::Instance().SetServices(services);
    ASSERT_TRUE(windows->LoadWindowList("scenes.xml"));
    // A stand-in only where the screens' list has no window of that name.
    const std::pair<const char*, const char*> standIns[] = {{"test_enter_name.xml", "player_enter_name"},
                                                            {"test_title_top.xml", "title_top"}};
    for (const auto& standIn : standIns) {
        if (windows->FindWindow(standIn.second) != nullptr) continue;
        ASSERT_NE(windows->LoadWindow(standIn.first), nullptr) << standIn.first;
    }
}

void ScreenFixture::TearDown() {
    // The windows go before the hub they listen to and the services.
    windows.reset();
    // The hook may now destroy what the windows were using, such as a catalogue.
    AfterWindows();
    tutorial.SetPlayer(nullptr);
    gcApp::Instance().SetServices(saved);
    gcApp::Instance().SetPlayer(savedPlayer);
    gFrameDelta = 0.0f;
    data.reset();
    WidgetFixture::TearDown();
}

ZCWindow* ScreenFixture::ShowAndSettle(const std::string& name) {
    ZCWindow* window = windows->Show(name, false);
    // Stops as soon as the transition is over and gives up after 40 frames. An unknown name gives
    // null, which skips the loop and is returned to the caller.
    for (int i = 0; i < 40 && window != nullptr && window->IsInTransition(); ++i) Frames(1);
    // The slide's move may end a frame after the show has reported its end.
    Frames(2);
    return window;
}

void ScreenFixture::Frames(int count, float delta) {
    // The step stays set after the call, which is why teardown puts it back to zero.
    gFrameDelta = delta;
    for (int i = 0; i < count; ++i) windows->Update();
}

// Plays one click as move, press and release. The states are aged before each step so that the
// button is seen as just pressed and then just released, and the move comes first so that the
// windows know what lies under the pointer. The result is that of the release.
bool ScreenFixture::ClickAt(int x, int y) {
    input.Get().AgeStates();
    input.Place(x, y);
    windows->OnPointerMove();
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kPressedNow;
    windows->OnPointerDown(1);
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kReleasedNow;
    return windows->OnPointerUp(1);
}

bool ScreenFixture::WidgetScreenPosition(ZCWindow* window, int32_t id, int& x, int& y) {
    ZOR::ZC_GUI_OBJECT* widget = window != nullptr ? window->GetGuiTree()->FindById(id) : nullptr;
    if (widget == nullptr) return false;
    ZS_TRANSFORM global;
    // This is the origin of the widget's transform, cut to whole pixels. When the widget is
    // missing, x and y keep their values.
    widget->GetTransform()->GetGlobal(global);
    x = static_cast<int>(global.position.x);
    y = static_cast<int>(global.position.y);
    return true;
}

// False means either that the widget was not found or that no window took the release.
bool ScreenFixture::ClickWidget(ZCWindow* window, int32_t id) {
    int x = 0, y = 0;
    if (!WidgetScreenPosition(window, id, x, y)) return false;
    return ClickAt(x, y);
}

// Adds without recording a call and without selecting, unlike the two methods of ScreensGame.
gPlayer_Solitaire* ScreenFixture::AddPlayer(const std::wstring& name) {
    auto* player = new gPlayer_Solitaire();
    player->SetName(name);
    EXPECT_TRUE(players.Add(player));
    return player;
}

TestImage ScreenFixture::Snapshot(const std::string& name) {
    ZOR::G_SPRITE felt("menu_backdrop.png");
    felt.LoadTexture();
    felt.SetSize(ZS_VECTOR2(1024.0f, 768.0f));
    felt.SetHotSpot(HS_UL, 0.0f, 0.0f);
    fixture.render.SetClearColor(0xFF000000u);
    fixture.render.BeginFrame();
    fixture.render.Clear();
    // The backdrop is drawn first so that the windows lie on top of it.
    felt.Draw();
    windows->Draw();
    // Sprites still waiting in the batch would be missing from the image, so they are flushed
    // before the read, and the read comes before EndFrame finishes the frame.
    fixture.render.FlushBatch();
    TestImage image = ReadBackBuffer(fixture.render.GetBackBufferWidth(), fixture.render.GetBackBufferHeight());
    // The language is part of the name, so the English and Russian runs do not overwrite each
    // other: the packs screen in Russian is saved as "screens_packs_ru".
    SaveTestImage(image, "screens_" + name + "_" + language);
    fixture.render.EndFrame();
    felt.ReleaseTexture();
    return image;
}

}  // namespace test
