/*
 * Records what windows and their manager do in one shared log. LoggingWindow's hooks and
 * LogManagerEvent append to gWindowLog, so a test can check the order across both. SetUp clears
 * the log and builds a manager on MakeLoggingWindow; after that, tests set the input and pass a
 * move, press or release to the manager rather than to a tree.
 */
#include "gui/support/window_fixture.h"

#include <fstream>
#include <pugixml.hpp>

#include "engine/platform/app/frame_clock.h"

namespace test {

std::vector<std::string> gWindowLog;
int gFactoryCalls = 0;

void LoggingWindow::Log(const std::string& what) const { gWindowLog.push_back(GetName() + ":" + what); }
void LoggingWindow::OnButton(int32_t id) { Log("button" + std::to_string(id)); }
void LoggingWindow::OnGuiLoaded(const pugi::xml_node&) { Log("gui"); }
void LoggingWindow::OnSettings(const pugi::xml_node& settings) { Log(std::string("settings ") + settings.name()); }
void LoggingWindow::OnShown() { Log("shown"); }
void LoggingWindow::OnHidden() { Log("hidden"); }
void LoggingWindow::OnOpened() { Log("opened"); }
void LoggingWindow::OnClosed() { Log("closed"); }
void LoggingWindow::OnSecond() { Log("second"); }
void LoggingWindow::OnActivated() { Log("activated"); }
void LoggingWindow::OnDeactivated() { Log("deactivated"); }

// Logged before the base class handles the press, so "down" precedes whatever that press logs.
ZS_GUI_EVENT* LoggingWindow::OnPointerDown(int32_t key) {
    Log("down");
    return ZCWindow::OnPointerDown(key);
}

ZCWindow* MakeLoggingWindow(const pugi::xml_document& document) {
    // Counted before the check, so a description without "_type" counts too, though it yields
    // null.
    ++gFactoryCalls;
    const pugi::xml_node root = document.document_element();
    if (!root.attribute("_type")) return nullptr;
    auto* window = new LoggingWindow();
    window->Load(root);
    return window;
}

bool LoadDescription(ZCWindow& window, const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) return false;
    window.Load(document.document_element());
    return true;
}

void LogManagerEvent(intptr_t, const std::string& text) { gWindowLog.push_back(text); }

void WindowFixture::SetUp() {
    WidgetFixture::SetUp();
    gWindowLog.clear();
    gFactoryCalls = 0;
    SetScreenSize(1024, 768);
    WriteStrip("button.png", 40, 20, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF808080u, 0xFFFFFFFFu});
    // This manager hides the resource manager of the same name in WidgetFixture, whose own methods
    // still use theirs.
    manager = std::make_unique<ZCWindowManager>(&MakeLoggingWindow, nullptr);
    manager->SetEventCallback(0, &LogManagerEvent);
}

void WindowFixture::TearDown() {
    // The window manager goes first, while the base's resource manager is still set.
    manager.reset();
    gFrameDelta = 0.0f;
    WidgetFixture::TearDown();
}

void WindowFixture::WriteDescription(const std::string& fileName, const std::string& xml) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(folder + "/" + fileName) << xml;
}

ZOR::ZC_GUI_BUTTON5* WindowFixture::AddButton(ZCWindow& window, int32_t id, float x, float y) {
    auto* button = new ZOR::ZC_GUI_BUTTON5(id, "button.png");
    button->SetPosition(x, y, 0.0f);
    window.GetGuiTree()->AddObject(button);
    window.GetGuiTree()->RebuildDrawLists();
    // A closed window's button gets no resources here.
    if (window.IsOpen()) button->LoadResources();
    return button;
}

void WindowFixture::Frames(int count, float delta) {
    gFrameDelta = delta;
    // At the default 0.125 s, eight frames make exactly one second.
    for (int i = 0; i < count; ++i) manager->Update();
}

bool WindowFixture::MoveTo(int x, int y) {
    input.Get().AgeStates();
    input.Place(x, y);
    return manager->OnPointerMove();
}

bool WindowFixture::Press(int key) {
    input.Get().AgeStates();
    input.Get().keyStates[key] = ZCInput::kPressedNow;
    return manager->OnPointerDown(key);
}

bool WindowFixture::Release(int key) {
    input.Get().AgeStates();
    input.Get().keyStates[key] = ZCInput::kReleasedNow;
    return manager->OnPointerUp(key);
}

bool WindowFixture::ClickAt(int x, int y) {
    MoveTo(x, y);
    Press();
    return Release();
}

}  // namespace test
