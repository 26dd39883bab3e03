// The data set's HUD: both window lists load through the edition's key into
// the HUD window set, name sounds and effects the data set has, keep to the
// top bar, and are drawn over a dealt level for a person to look at
// ("test-images/ShippedHud.*.png").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <set>

#include "engine/graphics/animation.h"
#include "engine/graphics/font_manager.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/graphics/localization.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/gameplay/hud/gameplay_windows.h"
#include "game/gameplay/hud/hud_counter.h"
#include "game/gameplay/hud/hud_level_progress.h"
#include "game/gameplay/hud/hud_level_progress_bonus.h"
#include "game/gameplay/hud/hud_level_progress_bowling.h"
#include "game/gameplay/hud/hud_multipler.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/hud_fixture.h"
#include "gameplay/support/sheet_images.h"
#include "gameplay/support/shipped_hud_data.h"
#include "support/file_system_root.h"
#include "support/staged_data_link.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kClear = 0xFF102030u;

// The argument is a path inside the staged data folder and takes no leading slash:
// "share/fx/fx.xml" becomes ZOR_BINARY_DIR/bin/data/share/fx/fx.xml.
std::string Staged(const std::string& path) { return std::string(ZOR_BINARY_DIR) + "/bin/data/" + path; }

// Runs the HUD windows on the staged data. SetUp loads the packs and keeps the edition list as
// text. A test then calls SetupEdition, which picks one edition and builds its windows, and
// PlayALittle, which drives them through level properties, counters and events. DrawHud and
// DrawOverALevel come last, because they draw whatever state the updates have left and advance
// nothing themselves.
class ShippedHud : public test::HudFixture {
protected:
    void SetUp() override {
        test::HudFixture::SetUp();
        // A fatal assertion inside a helper only leaves that helper, so the macro passes the
        // failure on and ends SetUp here.
        ASSERT_NO_FATAL_FAILURE(test::LoadShippedHudData(
            manager, {"data/share/main/other", "data/share/font", "data/share/fx", "Pack01"}, fonts, editions));
        // Every SetupEdition call parses this text again to select its edition, so an empty list
        // ends the test before any window is built.
        ASSERT_FALSE(editions.empty());
    }
    void TearDown() override {
        // The windows go first, while the strings, fonts and services they were set up with are
        // still in place; the base fixture comes down last.
        windows.ShutdownGameplayWindows();
        // A list whose single edition "none" has no settings. Loading it replaces the selection in
        // the shared application object, so the edition of this test does not carry over into the
        // next one.
        const std::string empty = "<plist version=\"1.0\"><dict><key>none</key><dict/></dict></plist>";
        gcApp::Instance().GetEditions().LoadMemory(empty.data(), empty.size(), "none");
        // Removes one directory entry and not a tree: a link goes without its target, and a folder
        // that still has content makes the call throw.
        fs::remove(FileSystemInTempRoot()->GetResourceFolder() + "Pack01");
        test::HudFixture::TearDown();
    }
    // The services the HUD reads, the edition selected and its HUD set up.
    void SetupEdition(const char* edition, const char* language) {
        // The edition has to be selected before the windows are set up, since it decides which
        // window list is loaded: "classic" brings hud_level_progress, "bowling" brings
        // hud_level_progress_bowling.
        ASSERT_TRUE(gcApp::Instance().GetEditions().LoadMemory(editions.data(), editions.size(), edition));
        // Held by the fixture because the services get only a plain pointer to it, which has to
        // stay valid after this function returns.
        strings = std::make_unique<ZCLocalization>();
        pugi::xml_document table;
        // The language is a folder name of the data set, so "ru" reads ru/strings.xml.
        ASSERT_TRUE(table.load_file(Staged(std::string(language) + "/strings.xml").c_str()));
        ASSERT_TRUE(strings->Load(&table, 0, 0));
        // Takes the current set, changes two entries and writes it back, so the services installed
        // earlier stay as they are.
        gcAppServices services = gcApp::Instance().GetServices();
        services.strings = strings.get();
        services.fonts = &fonts;
        gcApp::Instance().SetServices(services);
        // Needs the edition, strings and fonts from the steps above, so it comes last.
        ASSERT_TRUE(windows.SetupGameplayWindows(&level, 0, nullptr));
    }
    // A level in play: counters and level properties as the gameplay sends
    // them at a level start, then a few matches.
    void PlayALittle(const std::string& levelName, const std::string& packName) {
        // The tests check numbers that follow from this script. Four mixed pairs and one pair of
        // two special cards hold 4 + 2 = 6 special cards, the progress count expected later. Five
        // pairs are removed in all, matching the 5 bonus points. The empty stock falls between the
        // two groups, so the bowling window reads them as the rolls 4 and 2.
        UsePlayer();
        windows.OpenAllGameplayWindows();
        windows.ShowAllGameplayWindows();
        level.SetString("name_pack", packName.c_str());
        level.SetString("name_level", levelName.c_str());
        level.SetInt("actions", 3);
        level.SetInt("multipler_value", 1);
        // No jokers but two shuffles and three undos: the classic test expects the joker button
        // disabled and the other two enabled.
        SetCounter("player_joker_amount", 0);
        SetCounter("player_shuffle_amount", 2);
        SetCounter("player_slots_amount", 1);
        SetCounter("player_money", 1250);
        SetCounter("player_undo_amount", 3);
        hub().Send(GAME_EVENT_LEVEL_STARTED, false);
        // Two seconds of HUD time (40 steps of 0.05 s) pass between the level start and the first
        // match.
        for (int i = 0; i < 40; ++i) Update(0.05f);
        gcCard* special = Card(true);
        gcCard* plain = Card(false);
        for (int i = 0; i < 4; ++i) hub().Send(GAME_EVENT_PAIR_REMOVED, special, plain);
        hub().Send(GAME_EVENT_STOCK_EMPTY, false);
        hub().Send(GAME_EVENT_PAIR_REMOVED, special, special);
        level.SetInt("multipler_value", 2);
        // At 0.65 the classic test expects the multiplier's animation on frame 6.
        level.SetFloat("multipler_percent", 0.65f);
        // 40 more than the 1250 set above, which the coin window shows as "+40".
        SetCounter("player_money", 1290);
        // Only 0.3 s, short enough that the gain text is still there when the test reads it.
        for (int i = 0; i < 6; ++i) Update(0.05f);  // the bar settles, the gain starts to float
    }
    void Update(float delta) {
        // The frame time is a global and not an argument of the update, so it has to be set before
        // the manager runs.
        gFrameDelta = delta;
        windows.GetManager()->Update();
    }
    // The HUD alone over a plain colour.
    test::TestImage DrawHud(const std::string& name) {
        fixture.render.SetClearColor(kClear);
        fixture.render.BeginFrame();
        fixture.render.Clear();
        windows.GetManager()->Draw();
        // Sprites are collected in a batch; without the flush the last ones could be absent from
        // the pixels read next.
        fixture.render.FlushBatch();
        // Read before EndFrame, while the finished picture is still in the back buffer.
        test::TestImage image = test::ReadBackBuffer(fixture.render.GetBackBufferWidth(),
                                                     fixture.render.GetBackBufferHeight());
        // An empty name skips the file and only returns the pixels.
        if (!name.empty()) test::SaveTestImage(image, name);
        fixture.render.EndFrame();
        return image;
    }
    // The HUD over the table and a dealt level, saved for a person to look at.
    void DrawOverALevel(const std::string& name) {
        ZOR::G_SPRITE table("pack01_background.png");
        table.SetHotSpot(0);
        table.transform->SetPosition(0.0f, 0.0f, 0.0f);
        table.LoadTexture();
        const std::vector<test::FaceEntry> sets = test::ListedFaceSets();
        // Without a listed face set there is no sheet to load, and sets[0] below would read past
        // the end of the vector.
        ASSERT_FALSE(sets.empty());
        // Declared before the cards, so it is destroyed after them; each card is built with a
        // pointer to this sheet.
        gcCardSheet faces;
        faces.SetTexture(fixture.render.LoadTextureFromFile(test::StagedResourcePath(sets[0].file).c_str()));
        // Each card has its own allocation, so its address stays the same while the vector grows;
        // the draw order below relies on that.
        std::vector<std::unique_ptr<gcCard>> dealt;
        auto deal = [&](int value, float x, float y, bool free) {
            dealt.push_back(std::make_unique<gcCard>(&faces, nullptr));
            gCardInfo info;
            info.Clear();
            // The card is already in the vector, so ids count from 1 in dealing order.
            info.id = static_cast<int>(dealt.size());
            info.position.Set(x, y);
            info.free = free;
            dealt.back()->SetInfo(info);
            dealt.back()->SetValue(value);
        };
        // Three peaks of a pyramid over the board, free cards in the front row.
        for (int peak = 0; peak < 3; ++peak) {
            // Centres at x 232, 512 and 792. Each peak has rows of one, two and three cards, 88
            // apart and centred on cx.
            const float cx = 232.0f + peak * 280.0f;
            // The multipliers only spread the values over the sheet, and the remainder keeps each
            // within 0 to 51. The three tips get 3, 10 and 17.
            deal((peak * 7 + 3) % 52, cx, 150.0f, false);
            for (int i = 0; i < 2; ++i) deal((peak * 11 + i * 5) % 52, cx - 44.0f + i * 88.0f, 230.0f, false);
            for (int i = 0; i < 3; ++i) deal((peak * 13 + i * 17 + 8) % 52, cx - 88.0f + i * 88.0f, 310.0f, false);
        }
        // Ten cards from x 116 to x 908, centred on 512 like the middle peak.
        for (int i = 0; i < 10; ++i) deal((i * 19 + 4) % 52, 116.0f + i * 88.0f, 400.0f, true);
        // The stock and the open card below the board.
        for (int i = 0; i < 5; ++i) deal(0, 120.0f + i * 4.0f, 690.0f, false);
        // Placed well to the right of the five stacked backs, which span x 120 to 136.
        deal(38, 420.0f, 690.0f, true);
        std::vector<gcCard*> order;
        for (auto& card : dealt) order.push_back(card.get());
        // Works on plain pointers; the cards stay owned by the vector above, which keeps the
        // dealing order.
        gcCard::SortForDrawing(order);

        fixture.render.SetClearColor(0xFF1E5A34u);
        fixture.render.BeginFrame();
        fixture.render.Clear();
        table.Draw();
        for (gcCard* card : order) card->Draw();
        // Drawn after the table and the cards, so the HUD lies on top of them as in play.
        windows.GetManager()->Draw();
        fixture.render.FlushBatch();
        const test::TestImage image = test::ReadBackBuffer(fixture.render.GetBackBufferWidth(),
                                                           fixture.render.GetBackBufferHeight());
        test::SaveTestImage(image, name);
        fixture.render.EndFrame();
        table.ReleaseTexture();
    }

    // Members are destroyed from the last to the first: the windows go before the strings and
    // fonts they use, and the data link goes last of these.
    StagedDataLink data;
    ZCFontManager fonts;
    std::unique_ptr<ZCLocalization> strings;
    std::string editions;
    gcGameplayWindows windows;
};

// The names of every "sound" of the HUD descriptions, every effect of the
// bonus bars and every shop item of a store link are in the data set.
TEST_F(ShippedHud, SoundsAndEffectsTheHudNamesAreShipped) {
    std::set<std::string> sounds, effects;
    pugi::xml_document soundList, fxList;
    ASSERT_TRUE(soundList.load_file(Staged("share/main/other/sound.xml").c_str()));
    ASSERT_TRUE(fxList.load_file(Staged("share/fx/fx.xml").c_str()));
    // The list has two levels. Group names do not matter here; the sounds of all groups go into
    // one set.
    for (pugi::xml_node group : soundList.document_element().children()) {
        for (pugi::xml_node sound : group.children()) {
            sounds.insert(sound.attribute("name").value());
            // The file name is derived from the sound's name, so a listed sound without an .ogg of
            // the same name fails.
            EXPECT_TRUE(fs::exists(Staged(std::string("share/sound/") + sound.attribute("name").value() + ".ogg")))
                << sound.attribute("name").value();
        }
    }
    for (pugi::xml_node effect : fxList.document_element().children()) effects.insert(effect.attribute("name").value());
    // These names are fixed in the test; the ones written in the window descriptions are checked
    // further down.
    for (const char* name : {"card_match", "card_fly", "multiplier", "joker_click", "btnclick"}) {
        EXPECT_TRUE(sounds.count(name)) << name;
    }
    for (const char* name : {"pair_font", "pair_sprite", "particle_win"}) EXPECT_TRUE(effects.count(name)) << name;
    pugi::xml_document shop;
    ASSERT_TRUE(shop.load_file(Staged("share/main/other/shop_items.xml").c_str()));
    // Counts the links that were really checked. Without it the test would also pass if the loops
    // below matched nothing.
    int storeLinks = 0;
    for (const char* list : {"gameplay_windows.xml", "gameplay_windows_bowling.xml"}) {
        pugi::xml_document windowList;
        ASSERT_TRUE(windowList.load_file(Staged(std::string("share/main/other/") + list).c_str())) << list;
        for (pugi::xml_node entry : windowList.document_element().children()) {
            std::string file = entry.attribute("file").value();
            // Keeps what follows the first space, so "a b.xml" gives "b.xml". With no space, find
            // returns npos, npos + 1 wraps to 0 and the whole text stays.
            file = file.substr(file.find(' ') + 1);
            pugi::xml_document description;
            ASSERT_TRUE(description.load_file(Staged("share/main/other/" + file).c_str())) << file;
            // A description without this section is fine: pugixml returns an empty node and the
            // loop runs zero times.
            for (pugi::xml_node item : description.document_element().child("sounds").children()) {
                EXPECT_TRUE(sounds.count(item.attribute("sound").value())) << file;
            }
            for (pugi::xml_node item : description.document_element().child("settings").children()) {
                if (std::string(item.attribute("key").value()) == "particle_win") {
                    EXPECT_TRUE(effects.count(item.attribute("value").value())) << file;
                }
            }
            // A store link names an item of the shop and one of its attributes.
            for (pugi::xml_node element : description.document_element().child("settings").child("elements").children()) {
                for (pugi::xml_node rule : element.children()) {
                    const std::string value = rule.attribute("value").value();
                    // "store." has six characters, hence the 6 here and in the cuts below. Links
                    // of other kinds are skipped.
                    if (std::string(rule.attribute("key").value()) != "link" || value.compare(0, 6, "store.") != 0) {
                        continue;
                    }
                    // For "store.player_joker_amount.price" the search starts behind the prefix
                    // and finds the dot at 25. The item is then the 19 characters from 6, and the
                    // attribute is "price".
                    const size_t dot = value.find('.', 6);
                    ASSERT_NE(dot, std::string::npos) << value;
                    const pugi::xml_node shopItem = shop.document_element().find_child_by_attribute(
                        "item", "name", value.substr(6, dot - 6).c_str());
                    // An unknown item gives an empty node and an unknown attribute an empty
                    // attribute; both count as false, so either one fails with the link's text.
                    EXPECT_TRUE(shopItem && shopItem.attribute(value.substr(dot + 1).c_str())) << value;
                    ++storeLinks;
                }
            }
        }
    }
    EXPECT_EQ(storeLinks, 2);  // the joker's price, in both lists
}

TEST_F(ShippedHud, ClassicHudFollowsTheLevelAndKeepsToTheTopBar) {
    SetupEdition("classic", "en");
    ZCWindowManager* hud = windows.GetManager();
    ASSERT_EQ(hud->GetLoadedWindows().size(), 5u);
    // The casts check each window's class as well as its name; a wrong class gives null and fails
    // the assertion below.
    auto* base = dynamic_cast<gcHUD_Base*>(hud->FindWindow("hud_base"));
    auto* progress = dynamic_cast<gcHUD_LevelProgress*>(hud->FindWindow("hud_level_progress"));
    auto* bonus = dynamic_cast<gcHUD_LevelProgress_Bonus*>(hud->FindWindow("hud_bonus"));
    auto* multiplier = dynamic_cast<gcHUD_Multipler*>(hud->FindWindow("hud_multiplier"));
    auto* coins = dynamic_cast<gcHUD_Counter*>(hud->FindWindow("hud_coins"));
    ASSERT_TRUE(base && progress && bonus && multiplier && coins);
    EXPECT_TRUE(progress->GetScoreFont().HasFont());
    // Looked up before any play, so the price link must have been followed while the windows were
    // being set up.
    EXPECT_NE(std::find(game.calls.begin(), game.calls.end(), "link store.player_joker_amount.price"), game.calls.end());
    PlayALittle("Level 3", "Green Meadow");

    ZCGuiTree* tree = base->GetGuiTree();
    EXPECT_FALSE(tree->FindById(4)->IsEnabled());   // no jokers
    EXPECT_TRUE(tree->FindById(3)->IsEnabled());    // two shuffles
    EXPECT_TRUE(tree->FindById(2)->IsEnabled());    // undos and a move
    EXPECT_FALSE(tree->FindById(24)->IsVisible());  // the joker count gives way to its price
    EXPECT_TRUE(tree->FindById(34)->IsVisible());
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(31))->GetText(), L"Level 3");
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(23))->GetText(), L"2");
    EXPECT_EQ(progress->GetCount(), 6);
    EXPECT_EQ(bonus->GetTotalPoints(), 5u);
    // Follows from the multiplier_percent-like value 0.65 sent by PlayALittle.
    EXPECT_EQ(multiplier->GetAnimation()->GetFrame(), 6);
    EXPECT_EQ(coins->GetLabel()->GetText(), L"+40");
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(bonus->GetGuiTree()->FindById(10))->GetText(), L"Bonus");

    // Everything the panels draw lies in the top bar, clear of the board;
    // only the floating gains pass below it, and they leave no widget there.
    const test::TestImage image = DrawHud("ShippedHud.classic_alone");
    // The bar is rows 0 to 63. Only the three colour bytes are compared, so the alpha left in the
    // buffer does not matter.
    int drawnBelow = 0, drawnInBar = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool drawn = (image.At(x, y) & 0xFFFFFFu) != (kClear & 0xFFFFFFu);
            if (drawn && y >= 64) ++drawnBelow;
            if (drawn && y < 64) ++drawnInBar;
        }
    }
    // 40000 pixels equal 625 full columns of the 64 rows, so a HUD that draws only a few small
    // widgets fails.
    EXPECT_GT(drawnInBar, 40000);
    // The floating texts (at most two small ones) are the only pixels below.
    EXPECT_LT(drawnBelow, 600);
    // From row 100 down nothing may be drawn at all. Every fourth column is sampled, and the
    // assertion stops at the first hit instead of reporting thousands.
    for (int y = 100; y < image.height; ++y) {
        for (int x = 0; x < image.width; x += 4) ASSERT_EQ(image.At(x, y) & 0xFFFFFFu, kClear & 0xFFFFFFu) << x << "," << y;
    }
    // A plate, a button face and the gold coin where they are described.
    EXPECT_NE(image.At(300, 58) & 0xFFFFFFu, kClear & 0xFFFFFFu);
    const uint32_t pause = image.At(40, 44);
    EXPECT_GT(pause & 0xFF, (pause >> 16) & 0xFF);  // blue face
    // Beside the coin's darker middle stroke (at x 928).
    const uint32_t coin = image.At(922, 30);
    EXPECT_GT((coin >> 16) & 0xFF, 0xC0u);  // gold: strong red and green, little blue
    EXPECT_LT(coin & 0xFF, 0x90u);
    // No update runs between the two drawings, so both pictures show the HUD in the same state.
    DrawOverALevel("ShippedHud.classic");
}

TEST_F(ShippedHud, BowlingHudShowsTheFrameInRussian) {
    SetupEdition("bowling", "ru");
    ZCWindowManager* hud = windows.GetManager();
    ASSERT_EQ(hud->GetLoadedWindows().size(), 5u);
    auto* bowling = dynamic_cast<gcHUD_LevelProgress_Bowling*>(hud->FindWindow("hud_level_progress_bowling"));
    ASSERT_NE(bowling, nullptr);
    // The bowling list has its own progress window in place of the classic one, and both lists
    // hold five windows.
    EXPECT_EQ(hud->FindWindow("hud_level_progress"), nullptr);
    EXPECT_FLOAT_EQ(bowling->GetBoxStep().x, 32.0f);
    PlayALittle("Уровень 12", "Зелёный луг");
    // The empty stock closes the first roll at 4 special cards, and the last pair opens the next
    // roll with 2.
    EXPECT_EQ(bowling->GetRolls(), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(bowling->GetAnimation()->GetFrame(), 6);
    auto* bonus = dynamic_cast<gcHUD_LevelProgress_Bonus*>(hud->FindWindow("hud_bonus"));
    ASSERT_NE(bonus, nullptr);
    // The same widget 10 reads "Bonus" in the classic test, so this also shows that the text
    // follows the language folder.
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(bonus->GetGuiTree()->FindById(10))->GetText(), L"Бонус");
    DrawHud("ShippedHud.bowling_alone");
    DrawOverALevel("ShippedHud.bowling_ru");
}

}  // namespace
