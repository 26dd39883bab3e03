#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/resource_entry.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_manager.h"
#include "gui/support/window_fixture.h"

using test::gWindowLog;

namespace {

// A logging window that also notes its refreshes.
class RefreshingWindow : public test::LoggingWindow {
public:
    void Refresh() override { Log("refresh"); }
};

// Two windows in the manager, "a" and "b", each with a button on
// "button.png"; nothing open or shown yet.
class WindowResidency : public test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        RegisterWindowClass<RefreshingWindow>("T_REFRESHING");
        WriteDescription("a.xml", "<window _type='T_REFRESHING' _name='a'/>");
        WriteDescription("b.xml", "<window _type='T_REFRESHING' _name='b' _layer='1'/>");
        MountImages();
        a = manager->LoadWindow("a.xml");
        b = manager->LoadWindow("b.xml");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        AddButton(*a, 1);
        AddButton(*b, 2);
        gWindowLog.clear();
    }

    int Uses() {
        const ZCResourceEntry* entry = WidgetFixture::manager.Lookup("button.png");
        return entry != nullptr ? entry->useCount : -1;
    }
    bool Loaded() {
        const ZCResourceEntry* entry = WidgetFixture::manager.Lookup("button.png");
        return entry != nullptr && entry->loaded;
    }
    size_t Count(const std::string& text) const { return std::count(gWindowLog.begin(), gWindowLog.end(), text); }

    ZCWindow* a = nullptr;
    ZCWindow* b = nullptr;
};

TEST_F(WindowResidency, OpenMakesResidentWithoutShowing) {
    EXPECT_EQ(manager->Open("a"), a);
    EXPECT_TRUE(a->IsOpen());
    EXPECT_FALSE(a->IsShown());
    EXPECT_EQ(manager->FindVisibleWindow("a"), nullptr);
    EXPECT_EQ(Uses(), 1);  // the button's texture is loaded
    EXPECT_FALSE(b->IsOpen());
    EXPECT_EQ(manager->Open("a"), a);  // once resident, a second open does nothing
    EXPECT_EQ(Uses(), 1);
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"a:opened"}));  // no "open." report: not shown
    EXPECT_EQ(manager->Open("missing"), nullptr);
}

TEST_F(WindowResidency, CloseReleasesAndWaitsForARunningTransition) {
    manager->Open("a");
    EXPECT_EQ(manager->Close("a"), a);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(Uses(), 0);
    EXPECT_FALSE(Loaded());  // the window's close cleans the manager up
    EXPECT_EQ(manager->Close("missing"), nullptr);

    // During a show the close waits for the end of a hide.
    manager->Show("a", false);
    Frames(1);
    manager->Close("a");
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(a->IsClosePending());
    manager->Hide("a", false);
    Frames(8);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_EQ(Count("a:closed"), 2u);
    EXPECT_EQ(Count("close.a"), 1u);
}

TEST_F(WindowResidency, CloseAllClosesEveryOpenWindowForcedOrNot) {
    manager->Open("a");
    manager->Show("b", false);  // sliding in
    Frames(1);
    ASSERT_TRUE(b->IsInTransition());
    gWindowLog.clear();
    manager->CloseAll(false);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_TRUE(b->IsOpen());  // waits for its transition
    EXPECT_TRUE(b->IsClosePending());
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"a:closed"}));
    EXPECT_EQ(Uses(), 1);

    manager->CloseAll(true);
    EXPECT_FALSE(b->IsOpen());
    EXPECT_EQ(Uses(), 0);
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"a:closed", "b:closed"}));
    manager->CloseAll(true);  // nothing open: nothing told
    EXPECT_EQ(gWindowLog.size(), 2u);
}

TEST_F(WindowResidency, RefreshOneOrEveryLoadedWindowShownOrNot) {
    manager->Refresh("b");
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"b:refresh"}));
    manager->Refresh("missing");
    EXPECT_EQ(gWindowLog.size(), 1u);
    gWindowLog.clear();
    manager->Show("a", true);
    Frames(1);
    gWindowLog.clear();
    manager->RefreshAll();
    EXPECT_EQ(gWindowLog, (std::vector<std::string>{"a:refresh", "b:refresh"}));
}

}  // namespace
