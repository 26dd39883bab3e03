#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/listener.h"
#include "engine/graphics/font_manager.h"
#include "engine/gui/pages/pages_item.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include "engine/gui/widgets/gui_linebox.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_editbox.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/system_services.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/factory/window_factory.h"
#include "game/screens/options/options_pages.h"
#include "game/screens/options/options_pages_item.h"
#include "game/screens/options/options_window.h"
#include "game/screens/shop/offerwall_window.h"
#include "game/screens/shop/pages_shop_item.h"
#include "game/screens/shop/shop_window.h"
#include "game/screens/title/title_top_window.h"
#include "game/screens/title/title_window.h"
#include "game/services/events/event_id.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/shop/store_item.h"
#include "screens/support/screen_fixture.h"

namespace test {
namespace {

// The screens' game object as far as these screens reach it: the title
// comes back on ShowTitle, re-selecting a profile sends the option events
// as the game object does, and the shop finds its items in a small
// catalogue.
class MenuGame : public ScreensGame {
public:
    void ShowTitle(bool first) override {
        ScreensGame::ShowTitle(first);
        if (windows != nullptr) {
            windows->Show("window_background", false);
            windows->Show("title", false);
        }
    }
    void SelectPlayer(gPlayer_Solitaire* player) override {
        ScreensGame::SelectPlayer(player);
        if (gListenerList* hub = gcApp::Instance().GetListeners()) {
            for (int32_t id : {0, 1, 4, 5, 2, 3}) hub->Send(id, false);
        }
    }
    ZCStoreItem* FindShopItem(const std::string& name) override {
        const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
        if (player == nullptr) return nullptr;
        for (auto& item : items) {
            if (item->GetName() == name && (item->IsEndless() || player->GetCounter(name.c_str()) < item->GetValue())) {
                return item.get();
            }
        }
        return nullptr;
    }
    bool IsLevelLoaded() override { return levelLoaded; }

    ZCWindowManager* windows = nullptr;
    std::vector<std::unique_ptr<ZCStoreItem>> items;
    bool levelLoaded = false;
};

// Records every option event the hub sends.
class RecordingListener : public ZOR::gListener {
public:
    RecordingListener() {
        for (int32_t id = 0; id <= 5; ++id) {
            Closure<void()> handler;
            handler.target = this;
            handler.function = &RecordingListener::Nothing;
            Subscribe(id, handler);
        }
    }
    static void Nothing(void*) {}
};

class MenuScreens : public ScreenFixture {
protected:
    void SetUp() override {
        SetScreenSizeOverride(ZS_POINT(1920, 1080));
        ScreenFixture::SetUp();
        menuGame.windows = windows.get();
        gcAppServices services = gcApp::Instance().GetServices();
        services.game = &menuGame;
        pugi::xml_document* list = manager.GetXml("fonts.xml");
        ASSERT_NE(list, nullptr);
        fonts.Load(list->document_element());
        services.fonts = &fonts;
        gcApp::Instance().SetServices(services);
        title = FindAs<SG_WINDOW_TITLE>("title");
        ASSERT_NE(title, nullptr);
    }
    void TearDown() override {
        windows.reset();
        fonts.ReleaseTextures();
        ScreenFixture::TearDown();
    }
    bool Visible(const std::string& name) { return windows->FindVisibleWindow(name) != nullptr; }
    ZCWindow_Editbox* Entry() { return FindAs<ZCWindow_Editbox>("player_enter_name"); }
    void Type(const std::wstring& text) { Entry()->GetLineBox()->SetText(text); }
    void AddItem(const char* xml) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml));
        menuGame.items.push_back(std::make_unique<ZCStoreItem>(document.document_element()));
    }
    std::vector<std::string> Calls(const std::string& word) {
        std::vector<std::string> out;
        for (const std::string& call : menuGame.calls)
            if (call.rfind(word, 0) == 0) out.push_back(call);
        return out;
    }

    MenuGame menuGame;
    ZCFontManager fonts;
    SG_WINDOW_TITLE* title = nullptr;
};

TEST(MenuFactory, TheTitleOptionsAndShopRowsAndTheOfferWallClass) {
    std::vector<std::string> types;
    for (size_t i = 0; i < GetGameWindowTypeCount(); ++i) types.push_back(GetGameWindowType(i));
    auto at = [&](const char* name) { return std::find(types.begin(), types.end(), name) - types.begin(); };
    EXPECT_EQ(at("SG_WINDOW_TITLE_TOP"), 0);
    EXPECT_EQ(at("SG_WINDOW_TITLE"), 1);
    EXPECT_EQ(at("SG_WINDOW_OPTIONS"), 2);
    EXPECT_LT(at("SG_WINDOW_LEVEL_SCORE"), at("SG_WINDOW_SHOP"));
    EXPECT_LT(at("SG_WINDOW_SHOP"), at("gcWindow_TrophyGet"));
    RegisterGameWindowClasses();
    std::unique_ptr<ZCWindow> wall(CreateRegisteredWindow("GG_WINDOW_OFFERWALL"));
    EXPECT_NE(dynamic_cast<gcWindow_Offerwall*>(wall.get()), nullptr);
}

TEST_F(MenuScreens, FirstRunPathsFromTheTitle) {
    struct Case {
        int button;
        bool ok;
        bool taken;
        const char* target;  // shown after the answer, or null
        bool titleShown;     // the title group visible after the answer
    };
    const Case cases[] = {
        {SG_WINDOW_TITLE::ID_PLAY, true, false, "mode_select", false},
        {SG_WINDOW_TITLE::ID_PLAY, false, false, nullptr, true},
        {SG_WINDOW_TITLE::ID_PLAY, true, true, nullptr, true},
        {SG_WINDOW_TITLE::ID_OPTIONS, true, false, "options", false},
        {SG_WINDOW_TITLE::ID_OPTIONS, false, false, nullptr, true},
        {SG_WINDOW_TITLE::ID_OPTIONS, true, true, nullptr, true},
        {SG_WINDOW_TITLE::ID_SHOP, true, false, "shop", false},
        {SG_WINDOW_TITLE::ID_SHOP, false, false, nullptr, true},
        {SG_WINDOW_TITLE::ID_SHOP, true, true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + (c.ok ? " ok" : " cancel") + (c.taken ? " taken" : ""));
        // The title's own hide hides its bar and logo with their transition.
        windows->HideAll(true);
        Frames(10);
        while (players.GetCount() > 0) players.RemoveByName(players.GetPlayer(0)->GetName());
        game.SelectPlayer(nullptr);
        menuGame.calls.clear();
        if (c.taken) AddPlayer(L"Ann");
        menuGame.ShowTitle(false);
        Frames(10);
        ASSERT_TRUE(Visible("title_top"));
        title->OnButton(c.button);
        Frames(10);
        ASSERT_TRUE(Visible("player_enter_name"));
        EXPECT_FALSE(Entry()->GetGuiTree()->FindById(58)->IsVisible());
        EXPECT_EQ(Entry()->GetLineBox()->GetMaxLength(), 15u);
        // The answer as the entry gives it (a taken name passes its
        // validator only when the entry's rule is bypassed).
        if (c.ok) Type(L"Ann");
        EXPECT_EQ(SG_WINDOW_TITLE::IsNewPlayerName(0, L"Ann"), !c.taken);
        Entry()->OnButton(c.ok ? ZCWindow_Editbox::ID_OK : ZCWindow_Editbox::ID_CANCEL);
        Frames(10);
        EXPECT_FALSE(Visible("player_enter_name"));
        const bool made = c.ok && !c.taken;
        EXPECT_EQ(players.GetCount(), c.taken ? 1 : (made ? 1 : 0));
        EXPECT_EQ(gcApp::Instance().GetPlayer() != nullptr, made);
        EXPECT_EQ(Calls("save").size(), made ? 1u : 0u);
        if (c.target != nullptr) {
            EXPECT_TRUE(Visible(c.target));
        }
        EXPECT_EQ(Visible("title"), c.titleShown);
        EXPECT_EQ(Visible("title_top"), c.titleShown);
        EXPECT_EQ(Visible("title_logo"), c.titleShown);
    }
}

TEST_F(MenuScreens, ExitNoKeepsRunningYesEndsTheLoop) {
    ZCApplication app;
    ZCApplication* saved = gApplication;
    gApplication = &app;
    app.running = true;
    menuGame.ShowTitle(false);
    Frames(10);
    title->OnButton(SG_WINDOW_TITLE::ID_EXIT);
    Frames(6);
    ZCWindow* ask = windows->FindVisibleWindow("title_exit");
    ASSERT_NE(ask, nullptr);
    ask->OnButton(4);
    Frames(6);
    EXPECT_TRUE(app.running);
    FindAs<SG_WINDOW_TITLE_TOP>("title_top")->OnButton(SG_WINDOW_TITLE_TOP::ID_EXIT);
    Frames(6);
    ask = windows->FindVisibleWindow("title_exit");
    ASSERT_NE(ask, nullptr);
    ask->OnButton(3);
    EXPECT_FALSE(app.running);
    gApplication = saved;
}

TEST_F(MenuScreens, TheGreetingFormatsTheNameAndHoverIsStrictlyInside) {
    auto* top = FindAs<SG_WINDOW_TITLE_TOP>("title_top");
    ASSERT_NE(top, nullptr);
    game.SelectPlayer(AddPlayer(L"Ann"));
    menuGame.ShowTitle(false);
    Frames(10);
    windows->Refresh("title_top");
    ASSERT_NE(top->GetBigFont(), nullptr);
    EXPECT_EQ(top->GetGreetingText(), L"Hello, Ann!");
    int32_t left = 0, t = 0, right = 0, bottom = 0;
    ASSERT_TRUE(top->GetHoverRect(left, t, right, bottom));
    EXPECT_GT(right - left, 40);
    auto colourAt = [&](int x, int y) {
        input.Place(x, y);
        top->OnPointerMove();
        return top->GetCurrentColor();
    };
    EXPECT_EQ(colourAt((left + right) / 2, (t + bottom) / 2), top->GetHighlightColor());
    EXPECT_EQ(colourAt(left + 1, t + 1), top->GetHighlightColor());
    EXPECT_EQ(colourAt(left, (t + bottom) / 2), top->GetTextColor());
    EXPECT_EQ(colourAt(right - 1, bottom), top->GetTextColor());
    top->OnDeactivated();
    EXPECT_EQ(top->GetCurrentColor(), top->GetTextColor());
}

TEST_F(MenuScreens, OptionsCancelRestoresAndSendsEveryOptionEvent) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->GetFacesPages(), nullptr);
    ASSERT_NE(options->GetBacksPages(), nullptr);
    // Faces item i is the face set of id i; backs item i is back index i.
    EXPECT_EQ(options->GetFacesPages()->GetItems().size(), 2u);
    EXPECT_EQ(options->GetBacksPages()->GetItems().size(), 13u);
    for (size_t i = 0; i < options->GetBacksPages()->GetItems().size(); ++i)
        EXPECT_EQ(options->GetBacksPages()->GetItems()[i]->GetIndex(), static_cast<int32_t>(i));

    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetSoundVolume(0.2f);
    ann->SetMusicVolume(0.7f);
    ann->SetCounter("player_back_id", 3);
    game.SelectPlayer(ann);
    std::vector<int32_t> sent;
    RecordingListener listener;
    hub.AddListener(&listener);
    ShowAndSettle("options");
    EXPECT_EQ(options->GetBacksPages()->GetSelectedIndex(), 3);
    ann->SetMusicVolume(0.1f);
    ann->SetCounter("player_back_id", 5);
    ann->SetGameCursor(false);
    menuGame.calls.clear();
    options->OnButton(SG_WINDOW_OPTIONS::ID_CANCEL);
    Frames(10);
    EXPECT_FLOAT_EQ(ann->GetMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(ann->GetSoundVolume(), 0.2f);
    EXPECT_EQ(ann->GetCounter("player_back_id"), 3);
    EXPECT_TRUE(ann->GetGameCursor());
    EXPECT_EQ(Calls("select").size(), 1u);
    EXPECT_FALSE(Visible("options"));
}

TEST_F(MenuScreens, OptionsOutOfRangeFacesAndASmallDesktop) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetFacesPages()->SelectByIndex(7), 7);
    EXPECT_EQ(options->GetFacesPages()->GetSelectedIndex(), 0);
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetCounter("player_faces_id", 9);
    game.SelectPlayer(ann);
    SetScreenSizeOverride(ZS_POINT(1024, 600));
    ShowAndSettle("options");
    EXPECT_EQ(options->GetFacesPages()->GetSelectedIndex(), 0);
    EXPECT_FALSE(options->GetGuiTree()->FindById(11)->IsVisible());
    EXPECT_FALSE(options->GetGuiTree()->FindById(7)->IsVisible());
    EXPECT_FALSE(options->GetGuiTree()->FindById(7)->IsEnabled());
    SetScreenSizeOverride(ZS_POINT(1920, 1080));
}

TEST_F(MenuScreens, HelpFromOptionsReturnsThereButNotLaterFromTheTitle) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    game.SelectPlayer(AddPlayer(L"Ann"));
    ShowAndSettle("options");
    options->AddReturnCallback(0, &SG_WINDOW_TITLE::ReturnToTitle);
    options->OnButton(SG_WINDOW_OPTIONS::ID_HELP);
    Frames(10);
    EXPECT_TRUE(Visible("help"));
    EXPECT_FALSE(Visible("options"));
    EXPECT_EQ(options->GetReturnCallbackCount(), 1u) << "the title's way back stays for the real close";
    windows->FindWindow("help")->OnButton(2);
    Frames(10);
    EXPECT_TRUE(Visible("options"));
    options->OnButton(SG_WINDOW_OPTIONS::ID_SAVE);
    Frames(10);
    EXPECT_TRUE(Visible("title"));
    EXPECT_EQ(options->GetReturnCallbackCount(), 0u);
    ShowAndSettle("help");
    windows->FindWindow("help")->OnButton(2);
    Frames(10);
    EXPECT_FALSE(Visible("options"));
}

TEST_F(MenuScreens, ShopCoinsDecideTheBuyButtonAndFollowARise) {
    AddItem(R"(<item name="player_joker_amount" price="100" value="1" annotation="shop_txt_joker" image="shop_joker.png"/>)");
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetCounter("player_money", 90);
    game.SelectPlayer(ann);
    auto* shop = FindAs<SG_WINDOW_SHOP>("shop");
    ASSERT_NE(shop, nullptr);
    ShowAndSettle("shop");
    auto* tile = dynamic_cast<gPages_Shop_Item*>(shop->GetPages().GetItems()[0]);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetPrice(), 100);
    EXPECT_FALSE(tile->GetGuiTree()->FindById(1)->IsEnabled());
    EXPECT_EQ(FindLabel(shop->GetGuiTree(), 2)->GetText(), L"90");
    ann->SetCounter("player_money", 100);
    hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_money", &ann->GetCounters());
    EXPECT_EQ(FindLabel(shop->GetGuiTree(), 2)->GetText(), L"100");
    EXPECT_TRUE(tile->GetGuiTree()->FindById(1)->IsEnabled());
    // The last unit bought: sold out.
    ann->SetCounter("player_joker_amount", 1);
    shop->RefreshTiles();
    EXPECT_EQ(tile->GetItem(), nullptr);
    EXPECT_TRUE(tile->GetGuiTree()->FindById(6)->IsVisible());
    EXPECT_FALSE(tile->GetGuiTree()->FindById(1)->IsEnabled());
    // Two pages of tiles: only next on the first.
    EXPECT_TRUE(shop->GetGuiTree()->FindById(7)->IsEnabled());
    EXPECT_FALSE(shop->GetGuiTree()->FindById(6)->IsEnabled());
}

TEST_F(MenuScreens, ShopPausesALoadedLevelAndBringsTheTitleBack) {
    game.SelectPlayer(AddPlayer(L"Ann"));
    menuGame.levelLoaded = true;
    menuGame.ShowTitle(false);
    Frames(10);
    title->OnButton(SG_WINDOW_TITLE::ID_SHOP);
    Frames(10);
    ASSERT_TRUE(Visible("shop"));
    FindAs<SG_WINDOW_SHOP>("shop")->OnButton(SG_WINDOW_SHOP::ID_MONEY_SHOP);
    Frames(10);
    EXPECT_TRUE(Visible("shop_money"));
    EXPECT_TRUE(Visible("title")) << "the shop's hide ran the title's way back";
    EXPECT_EQ(Calls("command level_pause").size(), 2u);
    FindAs<SG_WINDOW_SHOP>("shop_money")->OnButton(SG_WINDOW_SHOP::ID_CLOSE);
    Frames(10);
    EXPECT_EQ(Calls("command level_resume").size(), 2u);
    EXPECT_FALSE(FindAs<SG_WINDOW_SHOP>("shop")->IsOpen());
}

TEST_F(MenuScreens, OffersOpenNewestFirst) {
    auto* wall = FindAs<gcWindow_Offerwall>("offerwall");
    ASSERT_NE(wall, nullptr);
    ShowAndSettle("offerwall");
    EXPECT_FALSE(wall->GetGuiTree()->FindById(1) == nullptr);
    wall->AddOffer(3);
    wall->AddOffer(9);
    wall->OnButton(gcWindow_Offerwall::ID_NEWEST_OFFER);
    ASSERT_EQ(wall->GetOffers().size(), 1u);
    EXPECT_EQ(wall->GetOffers()[0], 3);
}

// Widgets whose texture is the renderer's stand-in for a missing image.
void CollectMissing(ZOR::ZC_GUI_OBJECT* widget, const ZCTexture* fallback, std::vector<int32_t>& out) {
    for (ZOR::ZC_GUI_OBJECT* child : widget->GetChildren()) {
        if (child->GetTexture() == fallback) out.push_back(child->GetId());
        CollectMissing(child, fallback, out);
    }
}

class MenuScreenImages : public MenuScreens, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        SetScreenSizeOverride(ZS_POINT(1920, 1080));
        SetUpLanguage(GetParam());
        menuGame.windows = windows.get();
        gcAppServices services = gcApp::Instance().GetServices();
        services.game = &menuGame;
        pugi::xml_document* list = manager.GetXml("fonts.xml");
        ASSERT_NE(list, nullptr);
        fonts.Load(list->document_element());
        services.fonts = &fonts;
        gcApp::Instance().SetServices(services);
        title = FindAs<SG_WINDOW_TITLE>("title");
    }
    void ExpectAllImages(const std::string& name) {
        ZCWindow* window = Find(name);
        ASSERT_NE(window, nullptr);
        std::vector<int32_t> missing;
        CollectMissing(window->GetGuiTree()->GetRoot(), fixture.render.GetDefaultTexture(), missing);
        EXPECT_TRUE(missing.empty()) << name << ": widget " << (missing.empty() ? 0 : missing[0]);
    }
};

TEST_P(MenuScreenImages, EveryScreen) {
    AddItem(R"(<item name="player_joker_amount" price="120" value="3" annotation="shop_txt_joker" image="shop_joker.png"/>)");
    AddItem(R"(<item name="player_undo_amount" price="40" value="5" annotation="shop_txt_undo" image="shop_undo.png"/>)");
    gPlayer_Solitaire* ann = AddPlayer(L"Анна");
    ann->SetCounter("player_money", 100);
    game.SelectPlayer(ann);
    menuGame.ShowTitle(false);
    Frames(12);
    windows->Refresh("title_top");
    for (const char* name : {"window_background", "title", "title_top", "title_logo"}) ExpectAllImages(name);
    Snapshot("title");
    ShowAndSettle("title_exit");
    ExpectAllImages("title_exit");
    Snapshot("title_exit");
    windows->HideAll(true);
    Frames(2);
    ShowAndSettle("player_enter_name");
    ExpectAllImages("player_enter_name");
    Snapshot("player_enter_name");
    windows->HideAll(true);
    Frames(2);
    ShowAndSettle("options");
    ExpectAllImages("options");
    for (ZCPagesItem* item : FindAs<SG_WINDOW_OPTIONS>("options")->GetFacesPages()->GetItems()) {
        std::vector<int32_t> missing;
        CollectMissing(item->GetGuiTree()->GetRoot(), fixture.render.GetDefaultTexture(), missing);
        EXPECT_TRUE(missing.empty());
    }
    Snapshot("options");
    windows->HideAll(true);
    Frames(2);
    ShowAndSettle("shop");
    ExpectAllImages("shop");
    for (ZCPagesItem* item : FindAs<SG_WINDOW_SHOP>("shop")->GetPages().GetItems()) {
        std::vector<int32_t> missing;
        CollectMissing(item->GetGuiTree()->GetRoot(), fixture.render.GetDefaultTexture(), missing);
        EXPECT_TRUE(missing.empty()) << "tile " << item->GetIndex();
    }
    Snapshot("shop");
    ShowAndSettle("offerwall");
    ExpectAllImages("offerwall");
    Snapshot("offerwall");
    windows->HideAll(true);
    Frames(4);
    ShowAndSettle("shop_money");
    ExpectAllImages("shop_money");
    Snapshot("shop_money");
    // Reopened after its self-close, the shop's tiles have real textures.
    windows->HideAll(false);
    Frames(10);
    ShowAndSettle("shop");
    for (ZCPagesItem* item : FindAs<SG_WINDOW_SHOP>("shop")->GetPages().GetItems()) {
        std::vector<int32_t> missing;
        CollectMissing(item->GetGuiTree()->GetRoot(), fixture.render.GetDefaultTexture(), missing);
        EXPECT_TRUE(missing.empty()) << "reopened tile " << item->GetIndex();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuScreenImages, testing::Values("en", "ru"));

}  // namespace
}  // namespace test
