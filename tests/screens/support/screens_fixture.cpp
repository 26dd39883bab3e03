/*
 * Brings up a real window manager with effects, trophies and strings over the staged data, then
 * drives it with scripted pointer input and fixed time steps. Start fills the app's service
 * locator before it loads the window list, and TearDown takes everything apart and puts the saved
 * services back. Settle and Click let time pass only through Frames, so a test controls how far a
 * transition gets. PanelGame watches the command strings sent to the game object and keeps two
 * running counts, which tests compare before and after a window closes.
 */
#include "screens/support/screens_fixture.h"

#include <functional>

#include <pugixml.hpp>

#include "engine/gui/windows/relative_transform.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/resource_registration.h"
#include "engine/platform/app/xml_check.h"
#include "game/screens/factory/window_factory.h"
#include "game/services/app/game_app.h"

namespace test {

void PanelGame::OnCommand(const char* command) {
    FakeGame::OnCommand(command);
    const std::string text = command;
    if (text == "level_pause") ++pauses;
    if (text == "level_resume") --pauses;
    // These drop the count to 0 whatever it was: level_pause followed by level_restart ends at 0
    // without a level_resume. The input blocks are left alone here, so each block still needs its
    // own unblock.
    if (text == "level_restart" || text == "level_next_level" || text == "level_close_levels" ||
        text == "level_close_main_menu") {
        pauses = 0;
    }
    if (text == "level_block_input") ++blocks;
    if (text == "level_unblock_input") --blocks;
}

std::vector<std::string> PanelGame::Commands() const {
    std::vector<std::string> out;
    for (const std::string& call : calls) {
        // rfind with position 0 matches only at the start, so "sound strike" is skipped, while
        // "command level_pause" loses its 8 prefix characters and becomes "level_pause".
        if (call.rfind("command ", 0) == 0) out.push_back(call.substr(8));
    }
    return out;
}

namespace {

void LoadXml(ZCResourceManager& manager, const char* name, const std::function<void(const pugi::xml_node&)>& use) {
    pugi::xml_document* document = manager.GetXml(name);
    CheckXmlLoaded(document, name);
    ASSERT_NE(document, nullptr) << name;
    // The callback has to take what it needs from the nodes before it returns, because the
    // document is released right after. A failed ASSERT inside the callback leaves only the
    // callback, so the release still runs.
    use(document->document_element());
    manager.Release(name);
}

}  // namespace

void ScreensFixture::Start(const std::string& language) {
    render = std::make_unique<RenderFixture>(1024, 768);
    RegisterResourceConverters();
    SetScreenSize(1024, 768);
    data = std::make_unique<StagedDataLink>();
    manager = std::make_unique<ZCResourceManager>();
    gResourceManager = manager.get();
    for (const char* repository : {"data/share/main/other", "data/share/gui", "data/share/font", "data/share/fx"}) {
        ASSERT_EQ(manager->Load(repository), 1) << repository;
    }
    input = std::make_unique<ScriptedInput>();

    pugi::xml_document table;
    const std::string path = std::string(ZOR_BINARY_DIR) + "/bin/data/" + language + "/strings.xml";
    ASSERT_TRUE(table.load_file(path.c_str())) << path;
    ASSERT_TRUE(strings.Load(&table, 0, 0));

    effects = std::make_unique<ZCEffectLibrary>();
    LoadXml(*manager, "data/share/fx fx.xml", [&](const pugi::xml_node& root) { ASSERT_TRUE(effects->Load(root)); });
    effects->LoadResources();
    trophies = std::make_unique<ZCTrophyManager>();
    LoadXml(*manager, "data/share/main/other trophies.xml",
            [&](const pugi::xml_node& root) { ASSERT_TRUE(trophies->Load(root)); });

    windows = std::make_unique<ZCWindowManager>(&CreateGameWindow, &strings);
    saved = gcApp::Instance().GetServices();
    // Starts from a copy of the saved set, so services not replaced below stay as they were.
    gcAppServices services = saved;
    services.strings = &strings;
    services.effects = effects.get();
    services.trophies = trophies.get();
    services.windows = windows.get();
    services.game = &game;
    gcApp::Instance().SetServices(services);

    // The locator is filled and the classes are registered before the list is loaded, because the
    // windows are made during that load and look for both.
    RegisterGameWindowClasses();
    ASSERT_TRUE(windows->LoadWindowList("data/share/main/other scenes.xml"));
}

void ScreensFixture::TearDown() {
    // The windows go first: the score window takes its effect off its
    // transform while the effects still exist.
    windows.reset();
    gcApp::Instance().SetServices(saved);
    gcApp::Instance().SetPlayer(nullptr);
    // TearDown also runs after a failed ASSERT in Start, when the effects may not exist yet.
    if (effects) effects->ReleaseResources();
    effects.reset();
    trophies.reset();
    input.reset();
    // The effects gave their resources back above while the manager was still up; only now can the
    // global pointer and its owner go.
    gResourceManager = nullptr;
    manager.reset();
    data.reset();
    render.reset();
    gFrameDelta = 0.0f;
}

void ScreensFixture::Frames(int count, float delta) {
    for (int i = 0; i < count; ++i) {
        gFrameDelta = delta;
        // Windows move before the effects, so an effect parented to a window's transform updates
        // from this frame's position.
        windows->Update();
        effects->Update();
    }
}

void ScreensFixture::Settle(float seconds) {
    // A move may end a frame after the transition that started it.
    for (float spent = 0.0f; spent < seconds; spent += kDelta) {
        bool moving = false;
        for (ZCWindow* window : windows->GetVisibleWindows()) moving = moving || window->IsInTransition();
        if (!moving) break;
        Frames(1);
    }
    Frames(2);
}

bool ScreensFixture::Click(const std::string& name, int widgetId) {
    ZCWindow* window = Window(name);
    if (window == nullptr) return false;
    ZOR::ZC_GUI_OBJECT* widget = window->GetGuiTree()->FindById(widgetId);
    if (widget == nullptr) return false;
    ZS_TRANSFORM global;
    widget->GetTransform()->GetGlobal(global);
    const ZS_VECTOR3 at = global.position;
    input->Get().AgeStates();
    input->Place(static_cast<int>(at.x), static_cast<int>(at.y));
    windows->OnPointerMove();
    // Buttons check the hover a few times a second.
    Frames(4);
    input->Get().AgeStates();
    // Press and release follow the same order: age the states, set the new one, tell the manager.
    // No frame runs between or after them, so callers run frames to see what the click did.
    input->Get().keyStates[1] = ZCInput::kPressedNow;
    windows->OnPointerDown(1);
    input->Get().AgeStates();
    input->Get().keyStates[1] = ZCInput::kReleasedNow;
    return windows->OnPointerUp(1);
}

TestImage ScreensFixture::Snapshot(const std::string& name) {
    render->render.SetClearColor(0xFF1E5A34u);
    render->render.BeginFrame();
    render->render.Clear();
    windows->Draw();
    effects->Draw();
    // Without the flush, geometry still waiting in the batch would be absent from the image read
    // back below.
    render->render.FlushBatch();
    TestImage image = ReadBackBuffer(render->render.GetBackBufferWidth(), render->render.GetBackBufferHeight());
    SaveTestImage(image, name);
    render->render.EndFrame();
    return image;
}

}  // namespace test
