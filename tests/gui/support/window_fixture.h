#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_manager.h"
#include "gui/support/widget_fixture.h"

namespace pugi {
class xml_document;
}

namespace test {

// Everything the windows of a test tell: hooks, callbacks and manager reports.
extern std::vector<std::string> gWindowLog;

// A window that writes its hooks and buttons into gWindowLog as
// "<name>:<hook>".
class LoggingWindow : public ZCWindow {
public:
    void OnButton(int32_t id) override;
    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnSettings(const pugi::xml_node& settings) override;
    void OnShown() override;
    void OnHidden() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnSecond() override;
    void OnActivated() override;
    void OnDeactivated() override;
    ZS_GUI_EVENT* OnPointerDown(int32_t key) override;

    void Log(const std::string& what) const;
};

// A default factory that makes a LoggingWindow for any description with a
// "_type", loaded from it; counts its calls.
ZCWindow* MakeLoggingWindow(const pugi::xml_document& document);
extern int gFactoryCalls;

// Reads a description from text into a window (the GUI fixture's renderer,
// resource manager and input are there for its widgets).
class WindowFixture : public WidgetFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a description file into the test's resource folder; call
    // before MountImages.
    void WriteDescription(const std::string& fileName, const std::string& xml);
    // A 40 x 20 button at (x, y) from the window's centre, added to its tree.
    ZOR::ZC_GUI_BUTTON5* AddButton(ZCWindow& window, int32_t id, float x = 0.0f, float y = 0.0f);
    // Runs frames of the manager at the fixed frame time.
    void Frames(int count, float delta = kDelta);
    // The input at the point, then the manager's move, press and release.
    bool MoveTo(int x, int y);
    bool Press(int key = 1);
    bool Release(int key = 1);
    // Moves there, presses and releases; the release's answer.
    bool ClickAt(int x, int y);

    static constexpr float kDelta = 0.125f;
    std::unique_ptr<ZCWindowManager> manager;
};

// Loads the text as a window description into the window; false when it is
// no XML.
bool LoadDescription(ZCWindow& window, const std::string& xml);

// The event callback of a manager: appends its text to gWindowLog.
void LogManagerEvent(intptr_t, const std::string& text);

}  // namespace test
