/*
 * Checks how the shop catalogue is read into a tree of items and searched. Most tests share a
 * fixture that parses a small catalogue, fills a list through LoadStoreItems and empties it with
 * DestroyStoreItems. FindStoreItem picks the offer that fits the amount already owned, while
 * GetStoreItemProperty reads one attribute by name. Two more tests use the catalogue file itself:
 * one loads the shipped file, the other runs without it and expects the program to end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/property_value.h"
#include "engine/core/resource_entry.h"
#include "engine/platform/app/message_box.h"
#include "game/services/shop/store_item.h"
#include "game/services/shop/store_items.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"

namespace {

// The undo item has its next two price steps as children, with limits 3 and 5 and then none. The
// joker is endless and has no value attribute, and the slots entry has a limit of 4 and a tag
// other than item.
const char* kCatalogue =
    "<shop>"
    "<note name='player_undo_amount' value='99'/>"  // before the first item: not an item
    "<item name='player_undo_amount' price='30' value='3' annotation='undo_a' image='undo.png'>"
    "  <note/>"
    "  <item name='player_undo_amount' price='45' value='5 more'/>"
    "  <extra name='player_undo_amount' price='60' endless='1'/>"
    "</item>"
    "<item name='player_joker_amount' price='50' endless='true'/>"
    "<anything name='player_slots_amount' price='200' value='4'/>"
    "</shop>";

class Store : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may index into items
    // without checking the load again.
    void SetUp() override {
        ASSERT_TRUE(document.load_string(kCatalogue));
        ASSERT_TRUE(LoadStoreItems(items, document.document_element()));
    }
    // Runs after a failed test body as well, so the items are released in either case.
    void TearDown() override { DestroyStoreItems(items); }

    pugi::xml_document document;
    ZCStoreItemList items;
};

TEST_F(Store, ReadsTheTreeFromTheFirstItemOn) {
    ASSERT_EQ(items.size(), 3u);
    const ZCStoreItem* undo = items[0];
    EXPECT_EQ(undo->GetName(), "player_undo_amount");
    EXPECT_EQ(undo->GetPrice(), 30);
    EXPECT_EQ(undo->GetValue(), 3);
    EXPECT_EQ(undo->GetAnnotation(), "undo_a");
    EXPECT_EQ(undo->GetImage(), "undo.png");
    EXPECT_FALSE(undo->IsEndless());
    // The same rule holds one level down: the note before the first nested item is dropped, and
    // the extra element after it counts as a child.
    ASSERT_EQ(undo->GetChildren().size(), 2u);
    EXPECT_EQ(undo->GetChildren()[0]->GetValue(), 5);  // the first word
    EXPECT_TRUE(undo->GetChildren()[1]->IsEndless());
    // Missing attributes: empty texts, 0 and false.
    const ZCStoreItem* joker = items[1];
    EXPECT_TRUE(joker->IsEndless());
    EXPECT_EQ(joker->GetValue(), 0);
    EXPECT_EQ(joker->GetAnnotation(), "");
    EXPECT_EQ(joker->GetImage(), "");
    EXPECT_TRUE(joker->GetChildren().empty());
    EXPECT_EQ(items[2]->GetName(), "player_slots_amount");  // any tag after the first item

    pugi::xml_document empty;
    ASSERT_TRUE(empty.load_string("<shop><note name='x'/></shop>"));
    ZCStoreItemList none;
    // A catalogue without items is not an error: the load returns true and the list stays empty.
    EXPECT_TRUE(LoadStoreItems(none, empty.document_element()));
    EXPECT_TRUE(none.empty());
}

TEST_F(Store, FindSkipsItemsWhoseLimitIsReached) {
    // The three steps of the undo offer in the order the search meets them, parent before
    // children.
    const ZCStoreItem* first = items[0];
    const ZCStoreItem* second = items[0]->GetChildren()[0];
    const ZCStoreItem* endless = items[0]->GetChildren()[1];
    // An item's value is its limit: it is offered while fewer are owned. With 2 undos the first
    // step (3) fits, with 3 or 4 the second (5), and from 5 on only the endless one. The joker's
    // value of 0 does not matter because it is endless. Slots are found at 3 and no longer at 4.
    // Names must match in case too.
    const struct {
        const char* name;
        int32_t owned;
        const ZCStoreItem* found;
    } cases[] = {
        {"player_undo_amount", 0, first},   {"player_undo_amount", 2, first},
        {"player_undo_amount", 3, second},  {"player_undo_amount", 4, second},
        {"player_undo_amount", 5, endless}, {"player_undo_amount", 1000, endless},
        {"player_joker_amount", 0, items[1]}, {"player_joker_amount", 1 << 30, items[1]},
        {"player_slots_amount", 3, items[2]}, {"player_slots_amount", 4, nullptr},
        {"player_shuffle_amount", 0, nullptr}, {"Player_joker_amount", 0, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindStoreItem(items, c.name, c.owned), c.found) << c.name << " " << c.owned;
    }
    // Without the endless step, five owned find nothing.
    pugi::xml_document steps;
    // Here the steps are neighbours instead of parent and child, and the search treats them the
    // same way.
    ASSERT_TRUE(steps.load_string(
        "<shop><item name='player_undo_amount' value='3'/><item name='player_undo_amount' value='5'/></shop>"));
    ZCStoreItemList list;
    LoadStoreItems(list, steps.document_element());
    EXPECT_EQ(FindStoreItem(list, "player_undo_amount", 2), list[0]);
    EXPECT_EQ(FindStoreItem(list, "player_undo_amount", 3), list[1]);
    EXPECT_EQ(FindStoreItem(list, "player_undo_amount", 4), list[1]);
    EXPECT_EQ(FindStoreItem(list, "player_undo_amount", 5), nullptr);
    // This list is local to the test, so TearDown does not reach it. Destroying also empties the
    // list, leaving no stale pointers in it.
    DestroyStoreItems(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(Store, PropertyLinks) {
    // The parts are the item's name and the attribute's name; the case below shows that a third
    // part is ignored.
    const ZCPropertyValue* price = GetStoreItemProperty(items, {"player_joker_amount", "price"});
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetInt(), 50);
    const ZCPropertyValue* annotation = GetStoreItemProperty(items, {"player_undo_amount", "annotation", "extra"});
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(annotation->GetString(), "undo_a");  // the first of the name, whatever its limit
    // Fewer than two parts, an unknown item and an unknown attribute all give null, so callers
    // must check the result before reading it.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"player_joker_amount"},
        {"no_such_item", "price"},
        {"player_joker_amount", "no_such_key"},
        {"", ""},
    };
    for (const auto& parts : bad) EXPECT_EQ(GetStoreItemProperty(items, parts), nullptr) << parts.size();
}

TEST(StoreFile, TheShippedCatalogueLoadsWithSensibleItems) {
    test::ResourceScope resources;
    StagedDataLink data;
    ASSERT_EQ(resources.Mount("data/share/main/other"), 1);
    ZCStoreItemList items;
    ASSERT_TRUE(LoadStoreItemsFile(items));
    ASSERT_FALSE(items.empty());
    for (const char* name : {"player_joker_amount", "player_shuffle_amount", "player_undo_amount",
                             "player_slots_amount"}) {
        // Owning none is the state of a new buyer, so each of the four goods must have an offer at
        // 0.
        const ZCStoreItem* item = FindStoreItem(items, name, 0);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_GT(item->GetPrice(), 0) << name;
        EXPECT_LE(item->GetPrice(), 500) << name;  // a few levels' coins
        EXPECT_FALSE(item->GetAnnotation().empty()) << name;
        EXPECT_FALSE(item->GetImage().empty()) << name;
    }
    // Slots stop at a limit; the price of undos rises in steps.
    EXPECT_EQ(FindStoreItem(items, "player_slots_amount", 1000), nullptr);
    const ZCStoreItem* cheap = FindStoreItem(items, "player_undo_amount", 0);
    // Owning exactly the first step's value is the smallest amount at which that step no longer
    // fits, so the search has to return the next one. The loop above has already made sure that
    // cheap is not null.
    const ZCStoreItem* dearer = FindStoreItem(items, "player_undo_amount", cheap->GetValue());
    ASSERT_NE(dearer, nullptr);
    EXPECT_GT(dearer->GetPrice(), cheap->GetPrice());
    DestroyStoreItems(items);
    // The loader must have released the file it read; a count above 0 would mean the catalogue
    // stays in use after loading.
    EXPECT_EQ(resources.Manager().Lookup(kShopItemsFile)->useCount, 0);
}

// The death test matches its pattern against what the child writes to stderr, so the box's text
// has to go there.
void PrintBox(const char* caption, const char* text) { std::fprintf(stderr, "[box %s|%s]\n", caption, text); }

TEST(StoreFileDeathTest, AMissingCatalogueEndsTheProgramNamingIt) {
    // In this style the test program is started afresh for the child instead of only being forked,
    // which avoids trouble with threads already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No folder is mounted in this block, so the catalogue cannot be found. The message function
    // is replaced inside the block and so only in the child process. The test needs both the exit
    // code and the file's name in the output.
    EXPECT_EXIT(
        {
            SetMessageBoxFunction(PrintBox);
            test::ResourceScope resources;
            ZCStoreItemList items;
            LoadStoreItemsFile(items);
        },
        testing::ExitedWithCode(255), "shop_items\\.xml");
}

}  // namespace
