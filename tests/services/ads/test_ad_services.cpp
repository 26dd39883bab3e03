/*
 * Checks the ad manager, the game centre and the leaderboard table through their public calls. A
 * manager gets its wrappers by loading a provider list or by being handed them, and passes
 * requests on by provider id; recording wrappers write each request they receive into one log
 * whose order can be compared. Leaderboard ids are read from inline XML and from the staged data.
 * The last case needs a child process, because a missing table ends the program.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/property_map.h"
#include "engine/platform/app/message_box.h"
#include "game/services/ads/ad_delegate.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/ad_wrapper_test.h"
#include "game/services/gamecenter/game_center.h"
#include "game/services/gamecenter/game_center_delegate.h"
#include "game/services/leaderboards/leaderboards.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"

namespace {

// Matching is exact: other case, a trailing blank, an empty name and "all" give 11. No name here
// gives 10, the id that Hide takes to mean all providers.
TEST(AdManager, ProviderIds) {
    const struct {
        const char* name;
        int32_t id;
    } cases[] = {
        {"iad", 0},        {"iad_fs", 1},    {"admob", 2},      {"chartboost", 3}, {"adbuddiz", 4},
        {"adcolony", 5},   {"gamehouse", 6}, {"flurry", 7},     {"sponsorpay", 8}, {"tapjoy", 9},
        {"AdMob", 11},     {"", 11},         {"admob ", 11},    {"all", 11},
    };
    for (const auto& c : cases) EXPECT_EQ(ZCAdManager::ProviderId(c.name), c.id) << c.name;
}

TEST(AdManager, EveryKnownNetworkGetsAStandInThatNeverInitialises) {
    ZCAdManager manager;
    ZCPropertyMap settings;
    for (int32_t id = 0; id < 10; ++id) {
        std::unique_ptr<ZIAdWrapper> wrapper = manager.CreateWrapper(id);
        ASSERT_NE(wrapper, nullptr) << id;
        EXPECT_FALSE(wrapper->Init(settings)) << id;
        // The cast proves the concrete type. The ASSERT after it stops the test before a null
        // pointer could be used.
        auto* stand_in = dynamic_cast<ZCAdWrapperTest*>(wrapper.get());
        ASSERT_NE(stand_in, nullptr);
        EXPECT_EQ(stand_in->GetManager(), &manager);
        EXPECT_FALSE(stand_in->IsReady());
    }
    // The values just outside 0 to 9, and 11, which ProviderId gives for an unknown name. So an
    // unknown name ends in a null wrapper.
    for (int32_t id : {-1, 10, 11, 12}) EXPECT_EQ(manager.CreateWrapper(id), nullptr) << id;
}

TEST(AdManager, AListOfNetworksLeavesNoneAndRequestsAreIgnored) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<ads><provider><key key='name' value='admob'/><key key='app_id' value='x'/></provider>"
        "<provider><key key='name' value='tapjoy'/></provider>"
        "<provider><key key='name' value='unknown_net'/></provider></ads>"));
    ZCAdManager manager;
    EXPECT_TRUE(manager.Load(document.document_element()));
    EXPECT_EQ(manager.GetWrapperCount(), 0u);
    EXPECT_FALSE(manager.Has(2));
    EXPECT_FALSE(manager.Show(2, 0, ""));
    EXPECT_FALSE(manager.Show(9, 2, "level"));
    // These calls return nothing, so the check is that they come back without harm when the
    // provider has no wrapper.
    manager.Present(2, 0, 1);
    manager.Refresh(2);
    manager.Prepare(5, "");
    manager.OpenOfferWall(8);
    manager.OfferAction(8, "");
    manager.Hide(10, 0, "");
    manager.Hide(2, 0, "");
    EXPECT_EQ(&ZCAdManager::Instance(), &ZCAdManager::Instance());
    EXPECT_EQ(ZCAdManager::Instance().GetWrapperCount(), 0u);
}

// A wrapper that records what reaches it, with its provider id.
class Recording : public ZIAdWrapper {
public:
    // The log is borrowed and must outlive the wrapper. The tests declare it before the manager,
    // so it is destroyed after it.
    Recording(int32_t id, std::vector<std::string>* log) : id_(id), log_(log) {}
    bool Init(const ZCPropertyMap& settings) override {
        Log("init " + settings.Get("name").GetString());
        return true;
    }
    void OpenOfferWall() override { Log("wall"); }
    // Kind and placement are joined without a gap: kind 2 with "p" is logged as "show 2p".
    void Show(int32_t kind, const std::string& placement) override { Log("show " + std::to_string(kind) + placement); }
    void Present(int32_t kind, int32_t value) override {
        Log("present " + std::to_string(kind) + " " + std::to_string(value));
    }
    void Hide(int32_t a, const std::string& b) override { Log("hide " + std::to_string(a) + b); }
    void Refresh() override { Log("refresh"); }
    void Prepare(const std::string& placement) override { Log("prepare " + placement); }
    void OfferAction(const std::string& value) override { Log("offer " + value); }

private:
    // The provider id leads each entry, so one log shared by several wrappers shows who was called
    // and in which order.
    void Log(const std::string& text) { log_->push_back(std::to_string(id_) + " " + text); }
    int32_t id_;
    std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

TEST(AdManager, HidingAllWalksTheProgramWideOrder) {
    Log log;
    ZCAdManager manager;
    // Added in an order unlike the expected one. The walk is not by ascending id either, since 2
    // comes last.
    for (int32_t id : {2, 9, 0, 5, 3, 8}) manager.AddWrapper(id, std::make_unique<Recording>(id, &log));
    manager.Hide(10, 1, "b");
    EXPECT_EQ(log, (Log{"0 hide 1b", "3 hide 1b", "5 hide 1b", "8 hide 1b", "9 hide 1b", "2 hide 1b"}));
    log.clear();
    manager.Hide(3, 0, "");
    manager.Hide(4, 0, "");  // no wrapper: nothing
    EXPECT_EQ(log, Log{"3 hide 0"});
}

TEST(AdManager, RequestsReachTheProvidersWrapper) {
    Log log;
    ZCAdManager manager;
    manager.AddWrapper(8, std::make_unique<Recording>(8, &log));
    EXPECT_TRUE(manager.Has(8));
    EXPECT_TRUE(manager.Show(8, 2, "p"));
    // Without a wrapper Show answers false and the log gains no line. Present below is dropped in
    // the same way.
    EXPECT_FALSE(manager.Show(3, 2, "p"));
    manager.Present(8, 0, 7);
    manager.Refresh(8);
    manager.Prepare(8, "q");
    manager.OpenOfferWall(8);
    manager.OfferAction(8, "o");
    manager.Present(3, 0, 7);
    EXPECT_EQ(log, (Log{"8 show 2p", "8 present 0 7", "8 refresh", "8 prepare q", "8 wall", "8 offer o"}));

    // A provider that already has a wrapper is not made again by a list.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<ads><p><key key='name' value='sponsorpay'/></p></ads>"));
    log.clear();
    EXPECT_TRUE(manager.Load(document.document_element()));
    // The name in the list maps to id 8, which is taken. An empty log shows that the existing
    // wrapper was not initialised again.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(manager.Has(8));
}

// OnAdNotice is left out on purpose of this class, as the base has a body for it; the test below
// calls that one.
class Delegate : public ZIAdDelegate {
public:
    void OnReward(int32_t, int32_t) override {}
    void OnAdOpening(int32_t) override {}
    void OnAdOpened(int32_t) override {}
    void OnAdClosed(int32_t) override {}
    void OnAdReady(int32_t, int32_t, int32_t) override {}
    void OnAdFailed(int32_t, int32_t, const std::string&) override {}
    void OnOffer(int32_t, int32_t) override {}
};

TEST(AdManager, KeepsItsDelegate) {
    ZCAdManager manager;
    Delegate delegate;
    EXPECT_EQ(manager.GetDelegate(), nullptr);
    // The manager keeps the bare pointer. The delegate is declared later and so is destroyed
    // before the manager.
    manager.SetDelegate(&delegate);
    EXPECT_EQ(manager.GetDelegate(), &delegate);
    delegate.OnAdNotice(1, 2);  // not needed by the game: does nothing
}

TEST(GameCenter, SignsInAtOnceAndIgnoresScores) {
    ZCGameCenter center;
    EXPECT_TRUE(center.IsEnabled());
    EXPECT_FALSE(center.IsSignedIn());
    EXPECT_EQ(center.GetDelegate(), nullptr);
    // Signing in is complete when the call returns, with no callback to wait for.
    EXPECT_TRUE(center.Authenticate());
    EXPECT_TRUE(center.IsSignedIn());
    center.SetEnabled(false);
    EXPECT_FALSE(center.IsEnabled());
    // An empty id, a negative score and the largest 64-bit value are taken while the centre is
    // switched off.
    center.ReportScore("", -5);
    center.ReportScore("money", INT64_MAX);
    ZCGameCenter_Delegate delegate;
    center.SetDelegate(&delegate);
    EXPECT_EQ(center.GetDelegate(), &delegate);
    EXPECT_EQ(&ZCGameCenter::Instance(), &ZCGameCenter::Instance());
}

TEST(Leaderboards, RowsWithoutAnIdAreSkippedAndTheFirstNameWins) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(
        "<leaderboards><board name='money' leaderboard_id='lb.money'/><board name='score'/>"
        "<board leaderboard_id='lb.none'/><x name='money' leaderboard_id='lb.other'/>"
        "<board name='empty' leaderboard_id=''/></leaderboards>"));
    ZCLeaderboards boards;
    boards.Read(document.document_element());
    EXPECT_EQ(boards.GetId("money"), "lb.money");
    EXPECT_EQ(boards.GetId("score"), "");
    EXPECT_EQ(boards.GetId("empty"), "");
    EXPECT_EQ(boards.GetId("nothing"), "");
    // GetId gives an empty string both for an unknown name and for an empty id, so the number of
    // entries is checked too: two of the five rows stay.
    EXPECT_EQ(boards.GetIds().size(), 2u);
}

TEST(Leaderboards, TheShippedTableNamesMoneyAndScore) {
    test::ResourceScope resources;
    StagedDataLink data;
    ASSERT_EQ(resources.Mount("data/share/main/other"), 1);
    ZCLeaderboards boards;
    // The path is a mounted folder, a blank and a file name, so the Mount above has to succeed
    // first.
    EXPECT_TRUE(boards.Load("data/share/main/other leaderboards.xml"));
    EXPECT_FALSE(boards.GetId("money").empty());
    EXPECT_FALSE(boards.GetId("score").empty());
    EXPECT_NE(boards.GetId("money"), boards.GetId("score"));
}

// Prints to stderr because a death test compares its pattern with the child's stderr, and no box
// waits for a click.
void PrintBox(const char* caption, const char* text) { std::fprintf(stderr, "[box %s|%s]\n", caption, text); }

TEST(LeaderboardsDeathTest, AMissingTableEndsTheProgramNamingIt) {
    // In this style the child starts the test program anew, so the box function and the resources
    // are set up inside the statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetMessageBoxFunction(PrintBox);
            test::ResourceScope resources;
            ZCLeaderboards boards;
            boards.Load("data/share/main/other no_boards.xml");
        },
        testing::ExitedWithCode(255), "no_boards\\.xml");
}

}  // namespace
