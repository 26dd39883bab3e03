/*
 * Checks how text commands become purchases. OnCommand passes those beginning with \"level_\" to
 * the level and tries the others as buys; a buy finds the item, compares its price with the
 * profile's coins, changes the counters and saves. The command's first word decides only which
 * window follows. FindShopItem needs a current profile too, because an item at its limit is no
 * longer offered, and store links give access to an item's properties by a dotted name.
 */
#include <gtest/gtest.h>

#include "app/support/game_fixture.h"
#include "engine/core/property_value.h"
#include "game/services/app/game_app.h"
#include "game/services/shop/store_item.h"

namespace {

// The value of 5 is the limit on the item's counter and not the amount sold: one purchase adds 1,
// and at 5 the item is no longer found. The endless item has no such value.
constexpr const char* kItems =
    "<item name=\"player_undo_amount\" price=\"10\" value=\"5\"/>"
    "<item name=\"player_joker_amount\" price=\"20\" value=\"5\"/>"
    "<item name=\"player_back_id\" price=\"30\" endless=\"true\"/>";

class GameShop : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* name : {"money_not_enough", "shop_money", "purchase_success"}) AddWindow(name);
        LoadShop(kItems);
        player = AddPlayer(L"Ann");
        gcApp::Instance().SetPlayer(player);
    }

    gPlayer_Solitaire* player = nullptr;
};

// One row of the table: the command and the coins before it, then what must be found afterwards.
struct BuyCase {
    const char* command;
    int32_t money;
    // Counters afterwards.
    int32_t moneyAfter;
    int32_t undo;
    // An undo purchase raises this together with player_undo_amount.
    int32_t undoBought;
    int32_t joker;
    // The window shown or queued, "" for none.
    const char* window;
    bool saved;
};

TEST_F(GameShop, TheBuyWordsTable) {
    // The prices are 10 for an undo and 20 for a joker, so 100 coins leave 90 or 80, while 19 is
    // one short of a joker. The words must match in full: buy_failX and buy_forced open no window
    // even though they begin like words that do.
    const BuyCase cases[] = {
        {"buy player_undo_amount", 100, 90, 1, 1, 0, "", true},
        {"buy_thanks player_joker_amount", 100, 80, 0, 0, 1, "purchase_success", true},
        // With coins enough every word buys; only "buy_thanks" thanks.
        {"buy_fail player_joker_amount", 100, 80, 0, 0, 1, "", true},
        {"buy_failX player_joker_amount", 100, 80, 0, 0, 1, "", true},
        // Too few coins: nothing changes and nothing is saved.
        {"buy player_joker_amount", 19, 19, 0, 0, 0, "", false},
        {"buy_thanks player_joker_amount", 19, 19, 0, 0, 0, "", false},
        {"buy_fail player_joker_amount", 19, 19, 0, 0, 0, "money_not_enough", false},
        {"buy_force player_joker_amount", 19, 19, 0, 0, 0, "shop_money", false},
        {"buy_failX player_joker_amount", 19, 19, 0, 0, 0, "", false},
        {"buy_forced player_joker_amount", 19, 19, 0, 0, 0, "", false},
        // Too few parts, an unknown item.
        {"buy", 100, 100, 0, 0, 0, "", false},
        {"buy_fail", 100, 100, 0, 0, 0, "", false},
        {"buy player_nothing", 100, 100, 0, 0, 0, "", false},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.command);
        // The rows share one profile, so the counters are reset each time; otherwise purchases
        // would add up from row to row and move towards the limit of 5.
        for (const char* key : {"player_undo_amount", "player_undo_bought", "player_joker_amount"})
            player->SetCounter(key, 0);
        player->SetCounter("player_money", c.money);
        // A window left up or queued by the row before would pass for this row's result.
        windows->HideAll(true);
        windows->Update();
        ForgetSave();

        game->OnCommand(c.command);
        EXPECT_EQ(player->GetCounter("player_money"), c.moneyAfter);
        EXPECT_EQ(player->GetCounter("player_undo_amount"), c.undo);
        EXPECT_EQ(player->GetCounter("player_undo_bought"), c.undoBought);
        EXPECT_EQ(player->GetCounter("player_joker_amount"), c.joker);
        // All three windows are compared, so a wrong one fails as well as a missing one; a row
        // without a window expects none of them.
        for (const char* name : {"money_not_enough", "shop_money", "purchase_success"})
            EXPECT_EQ(IsShownOrQueued(name), std::string(name) == c.window) << name;
        EXPECT_EQ(Saved(), c.saved);
    }
}

TEST_F(GameShop, ABuyRaisesTheItemsCounterAndTheCoinsEarnedStay) {
    player->SetCounter("player_money", 50);
    player->SetCounter("player_money_counter", 50);
    // The back costs 30, so 50 coins become 20 while the count of earned coins stays at 50.
    game->BuyShopItem("buy player_back_id");
    EXPECT_EQ(player->GetCounter("player_back_id"), 1);
    EXPECT_EQ(player->GetCounter("player_money"), 20);
    EXPECT_EQ(player->GetCounter("player_money_counter"), 50) << "spending is not earning";
}

TEST_F(GameShop, TheLimitSkipsAnItemBoughtOut) {
    player->SetCounter("player_money", 1000);
    // One below the limit of 5: the first purchase is allowed and reaches it, and the second is
    // refused. The coins show that only one was paid for, 1000 - 10 = 990.
    player->SetCounter("player_undo_amount", 4);
    ASSERT_NE(game->FindShopItem("player_undo_amount"), nullptr);
    game->BuyShopItem("buy player_undo_amount");
    EXPECT_EQ(player->GetCounter("player_undo_amount"), 5);
    EXPECT_EQ(game->FindShopItem("player_undo_amount"), nullptr);
    game->BuyShopItem("buy player_undo_amount");
    EXPECT_EQ(player->GetCounter("player_undo_amount"), 5);
    EXPECT_EQ(player->GetCounter("player_money"), 990);
}

TEST_F(GameShop, NoProfileBuysNothing) {
    player->SetCounter("player_money", 100);
    gcApp::Instance().SetPlayer(nullptr);
    EXPECT_EQ(game->FindShopItem("player_joker_amount"), nullptr);
    game->OnCommand("buy_thanks player_joker_amount");
    // With a profile that is short of coins this word opens shop_money; with no profile it opens
    // nothing.
    game->OnCommand("buy_force player_joker_amount");
    EXPECT_EQ(player->GetCounter("player_money"), 100);
    EXPECT_EQ(player->GetCounter("player_joker_amount"), 0);
    EXPECT_FALSE(IsShownOrQueued("purchase_success"));
    EXPECT_FALSE(IsShownOrQueued("shop_money"));
    EXPECT_FALSE(Saved());
}

TEST_F(GameShop, EachCounterChangeIsSentAsAPropertyChange) {
    player->SetCounter("player_money", 100);
    // The selection connects the profile's counters to the game, which SetUp does not do. The log
    // is cleared afterwards to drop what the selection itself sent.
    game->SelectPlayer(player);
    log.clear();
    game->OnCommand("buy player_undo_amount");
    // The order is part of the check: the item's counters go out first and the coins last, 100 -
    // 10 = 90.
    EXPECT_EQ(Entries("changed"),
              (std::vector<std::string>{"changed player_undo_bought 1", "changed player_undo_amount 1",
                                        "changed player_money 90"}));
}

TEST_F(GameShop, StoreLinks) {
    // A link has three parts: the word store, the item's name and the property. This one reads the
    // 20 from the item list above.
    const ZCPropertyValue* price = game->ResolveStoreLink("store.player_joker_amount.price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetInt(), 20);
    // Each of these breaks one rule: the first word must match exactly, capitals included, all
    // three parts must be there, and the item must exist.
    for (const char* link : {"Store.player_joker_amount.price", "stores.player_joker_amount.price",
                             "store.player_joker_amount", "store", "", "store.player_nothing.price"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(game->ResolveStoreLink(link), nullptr);
    }
    EXPECT_EQ(game->ResolveStoreLink(nullptr), nullptr);
}

TEST_F(GameShop, LevelCommandsGoOnlyToTheLevel) {
    player->SetCounter("player_money", 100);
    game->OnCommand("level_use_joker");
    game->OnCommand("level_buy player_joker_amount");
    EXPECT_EQ(Entries("action"),
              (std::vector<std::string>{"action level_use_joker", "action level_buy player_joker_amount"}));
    // The level gets the whole text, and the test's level only logs it. A joker here would mean
    // that the game had also run the buy inside the command.
    EXPECT_EQ(player->GetCounter("player_joker_amount"), 0);

    // Without a level they do nothing, and are not tried as buys.
    game->SetLevelControl(nullptr);
    log.clear();
    game->OnCommand("level_buy player_joker_amount");
    game->OnCommand("something else");
    // An unknown word and a null command are both ignored.
    game->OnCommand(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(player->GetCounter("player_joker_amount"), 0);
    EXPECT_EQ(player->GetCounter("player_money"), 100);

    // Buying does not depend on a level: the same profile buys its joker with no level controller
    // set.
    game->OnCommand("buy player_joker_amount");
    EXPECT_EQ(player->GetCounter("player_joker_amount"), 1);
}

}  // namespace
