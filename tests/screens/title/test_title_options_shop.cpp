/*
 * Drives the title, options, shop and offer wall screens and checks what becomes visible, what the
 * profile stores and which events are sent. The fixture puts a menu game object and fonts into the
 * application's services and ties a recording listener to the event hub and the sound groups. A
 * test then presses buttons through OnButton or moves the pointer through the window manager, and
 * lets Frames run transitions to their end before it looks at visibility. An option change travels
 * from the window to the profile and through the hub to the listener, which logs the event id and
 * copies the volumes onward. A last suite repeats the setup for two languages and looks for
 * widgets without their image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/graphics/font_manager.h"
#include "engine/graphics/localization.h"
#include "engine/gui/pages/pages_item.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include "engine/gui/widgets/gui_linebox.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_simple_slider.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_class_registry.h"
#include "engine/gui/windows/window_editbox.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/system_services.h"
#include "engine/platform/sound/sound_library.h"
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
#include "game/services/options/options_listener.h"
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
    // The base call is recorded first, then the two windows are asked for. The bar and the logo
    // are not requested here, yet the tests expect them after a few frames, so they have to come
    // with the title itself. Without a manager the call stops at the base.
    void ShowTitle(bool first) override {
        ScreensGame::ShowTitle(first);
        if (windows != nullptr) {
            windows->Show("window_background", false);
            windows->Show("title", false);
        }
    }
    // The base selects first, because a listener such as RecordingListener reads the application's
    // current profile when an event arrives. The order is sound, music, card back, card faces,
    // full screen, cursor, and the options cancel test compares against exactly this sequence. The
    // events go out for a null profile too.
    void SelectPlayer(gPlayer_Solitaire* player) override {
        ScreensGame::SelectPlayer(player);
        if (gListenerList* hub = gcApp::Instance().GetListeners()) {
            for (int32_t id : {0, 1, 4, 5, 2, 3}) hub->Send(id, false);
        }
    }
    // An item is found while the profile's counter of the same name is below the item's value, or
    // at any count if it is endless. With value 1, a counter of 0 gives the item and a counter of
    // 1 gives null, which the shop test relies on for a sold out tile. With no profile the answer
    // is null as well.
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

    // Borrowed from the fixture. A test that builds a new manager has to set this again before
    // ShowTitle is used.
    ZCWindowManager* windows = nullptr;
    // Held by pointer, so an address handed out by FindShopItem stays good when a later AddItem
    // makes the vector grow.
    std::vector<std::unique_ptr<ZCStoreItem>> items;
    bool levelLoaded = false;
};

// Records every option event the hub sends, in order, and follows the
// volumes into the sound groups the way the game object does: the current
// profile's values become the gains of "sounds" and "music".
class RecordingListener : public gOptionsListener {
public:
    void OnSoundVolumeChanged() override { Follow(GAME_EVENT_SOUND_VOLUME_CHANGED, "sounds", true); }
    void OnMusicVolumeChanged() override { Follow(GAME_EVENT_MUSIC_VOLUME_CHANGED, "music", false); }
    void OnFullscreenChanged() override { sent.push_back(GAME_EVENT_FULLSCREEN_CHANGED); }
    void OnGameCursorChanged() override { sent.push_back(GAME_EVENT_GAME_CURSOR_CHANGED); }
    void OnCardFacesChanged() override { sent.push_back(GAME_EVENT_CARD_FACES_CHANGED); }
    void OnCardBackChanged() override { sent.push_back(GAME_EVENT_CARD_BACK_CHANGED); }

    std::vector<int32_t> sent;
    // Borrowed and null until SetUpMenus sets it. Until then the volume events are recorded but
    // change no group.
    ZCSoundLibrary* sounds = nullptr;

private:
    // The id is logged before the checks, so the record stays complete even with no profile
    // selected or no library set. The gain is read from the current profile at that moment, so a
    // volume has to be stored before its event is sent.
    void Follow(int32_t id, const char* group, bool sound) {
        sent.push_back(id);
        const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
        if (sounds == nullptr || player == nullptr) return;
        sounds->SetGroupVolume(group, sound ? player->GetSoundVolume() : player->GetMusicVolume());
    }
};

// Fixture for the menu tests. SetUpMenus is kept apart from SetUp so that a derived fixture can
// choose another language without first building the English screens.
class MenuScreens : public ScreenFixture {
protected:
    void SetUp() override {
        SetUpMenus("en");
        ASSERT_NE(title, nullptr);
    }
    // The screens in that language on a 1920 x 1080 desktop, with the menu's
    // game object, the fonts of "fonts.xml" and the recording listener.
    void SetUpMenus(const std::string& lang) {
        // Desktop size and window mode belong to the process, not to the fixture, so both are kept
        // before the first change and put back in TearDown.
        savedDesktop = GetScreenSize();
        savedFullscreen = gcApp::Instance().IsFullscreen();
        SetDesktop(1920, 1080);
        SetUpLanguage(lang);
        // A failed ASSERT inside SetUpLanguage leaves that function alone, so the failure has to
        // be asked for here. Otherwise the lines below would go on with a half built fixture.
        if (HasFatalFailure()) return;
        menuGame.windows = windows.get();
        // The fixture's services are taken as they stand and just the game and the fonts are
        // replaced, so the other entries stay installed.
        gcAppServices services = gcApp::Instance().GetServices();
        services.game = &menuGame;
        pugi::xml_document* list = manager.GetXml("fonts.xml");
        ASSERT_NE(list, nullptr);
        fonts.Load(list->document_element());
        services.fonts = &fonts;
        gcApp::Instance().SetServices(services);
        pugi::xml_document groups;
        ASSERT_TRUE(groups.load_string("<sound><group name=\"sounds\"/><group name=\"music\"/></sound>"));
        sounds.Load(groups.document_element());
        recorder.sounds = &sounds;
        hub.AddListener(&recorder);
        title = FindAs<SG_WINDOW_TITLE>("title");
    }
    void TearDown() override {
        // The windows go first, while the fonts, the services and the game object they may refer
        // to still exist. The font textures are released next, before the base fixture takes down
        // what lies beneath.
        windows.reset();
        fonts.ReleaseTextures();
        ScreenFixture::TearDown();
        gcApp::Instance().SetFullscreen(savedFullscreen);
        // SetDesktop captures the saved size again, and the override set to 0 x 0 afterwards is
        // not captured. GetScreenSize therefore goes on answering the saved desktop after the
        // test.
        if (savedDesktop.x > 0 && savedDesktop.y > 0) SetDesktop(savedDesktop.x, savedDesktop.y);
        SetScreenSizeOverride(ZS_POINT(0, 0));
    }
    // The desktop the screens see. GetScreenSize answers what the latest
    // capture read; the override only decides what a capture reads, so the
    // capture must follow it.
    static void SetDesktop(int width, int height) {
        SetScreenSizeOverride(ZS_POINT(width, height));
        CaptureScreenSize();
    }
    bool Visible(const std::string& name) { return windows->FindVisibleWindow(name) != nullptr; }
    ZCWindow_Editbox* Entry() { return FindAs<ZCWindow_Editbox>("player_enter_name"); }
    void Type(const std::wstring& text) { Entry()->GetLineBox()->SetText(text); }
    void AddItem(const char* xml) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml));
        menuGame.items.push_back(std::make_unique<ZCStoreItem>(document.document_element()));
    }
    // Gives null both for an id that is not in the tree and for a widget of another type, as does
    // Slider below. The window itself must not be null.
    static ZOR::ZC_GUI_CHECKBOX5* Checkbox(ZCWindow* window, int32_t id) {
        return dynamic_cast<ZOR::ZC_GUI_CHECKBOX5*>(window->GetGuiTree()->FindById(id));
    }
    static ZOR::ZC_GUI_SIMPLE_SLIDER* Slider(ZCWindow* window, int32_t id) {
        return dynamic_cast<ZOR::ZC_GUI_SIMPLE_SLIDER*>(window->GetGuiTree()->FindById(id));
    }
    // Clicks the checkbox of the item of that index through the manager.
    bool ClickItem(gOptionsPages* pages, int32_t index) {
        for (ZCPagesItem* item : pages->GetItems()) {
            auto* option = dynamic_cast<gOptionsPagesItem*>(item);
            if (option == nullptr || option->GetIndex() != index || option->GetCheckbox() == nullptr) continue;
            ZS_TRANSFORM global;
            option->GetCheckbox()->GetTransform()->GetGlobal(global);
            ClickAt(static_cast<int>(global.position.x), static_cast<int>(global.position.y));
            return true;
        }
        return false;
    }
    // Matches the start of a recorded call and not its middle, since rfind with position 0 can
    // succeed at the first character alone. The word "select" therefore counts calls that begin
    // with it, whatever arguments follow.
    std::vector<std::string> Calls(const std::string& word) {
        std::vector<std::string> out;
        for (const std::string& call : menuGame.calls)
            if (call.rfind(word, 0) == 0) out.push_back(call);
        return out;
    }

    MenuGame menuGame;
    ZCFontManager fonts;
    ZCSoundLibrary sounds;
    RecordingListener recorder;
    // Found once in SetUpMenus and borrowed from the manager of that moment. After a test replaces
    // the manager this pointer must not be used.
    SG_WINDOW_TITLE* title = nullptr;
    ZS_POINT savedDesktop;
    bool savedFullscreen = false;
};

TEST(MenuFactory, TheTitleOptionsAndShopRowsAndTheOfferWallClass) {
    std::vector<std::string> types;
    for (size_t i = 0; i < GetGameWindowTypeCount(); ++i) types.push_back(GetGameWindowType(i));
    // A name that is not in the list gets the number of types as its position, one past the last.
    // A missing score or shop row therefore fails its less-than check instead of passing
    // unnoticed.
    auto at = [&](const char* name) { return std::find(types.begin(), types.end(), name) - types.begin(); };
    EXPECT_EQ(at("SG_WINDOW_TITLE_TOP"), 0);
    EXPECT_EQ(at("SG_WINDOW_TITLE"), 1);
    EXPECT_EQ(at("SG_WINDOW_OPTIONS"), 2);
    EXPECT_LT(at("SG_WINDOW_LEVEL_SCORE"), at("SG_WINDOW_SHOP"));
    EXPECT_LT(at("SG_WINDOW_SHOP"), at("gcWindow_TrophyGet"));
    // The offer wall is made by its class name through the registry, so the classes have to be
    // registered before the lookup. The window made is owned by the test.
    RegisterGameWindowClasses();
    std::unique_ptr<ZCWindow> wall(CreateRegisteredWindow("GG_WINDOW_OFFERWALL"));
    EXPECT_NE(dynamic_cast<gcWindow_Offerwall*>(wall.get()), nullptr);
}

// Each case starts with no selected profile, presses one title button and answers the name entry.
// Only a confirmed, unused name creates a profile, saves once and goes on to the target screen. A
// cancel or a taken name leads back to the title, with its bar and logo.
TEST_F(MenuScreens, FirstRunPathsFromTheTitle) {
    struct Case {
        int button;
        // Whether the entry is answered with OK, as against cancel.
        bool ok;
        // Whether a profile called Ann is in the list before the title is shown. It is added but
        // not selected, so the title still asks for a name.
        bool taken;
        const char* target;  // shown after the answer, or null
        bool titleShown;     // the title group visible after the answer
    };
    // Three answers for each of three buttons. The third, OK with a taken name, ends like the
    // cancel on screen but leaves one profile in the list, where the cancel leaves none.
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
        // This goes through the fixture's own game object and not menuGame, so the option events
        // of MenuGame::SelectPlayer are not sent by the reset.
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
        // Asked before the answer is given, because a successful OK puts Ann in the list and the
        // same question would then be answered the other way. In the cancel cases nothing was
        // typed, but the name is still free.
        EXPECT_EQ(SG_WINDOW_TITLE::IsNewPlayerName(0, L"Ann"), !c.taken);
        Entry()->OnButton(c.ok ? ZCWindow_Editbox::ID_OK : ZCWindow_Editbox::ID_CANCEL);
        Frames(10);
        EXPECT_FALSE(Visible("player_enter_name"));
        const bool made = c.ok && !c.taken;
        // One profile is expected in two different ways: the one that was there before, or the one
        // just made. The next line tells them apart, since the old one is not selected by the
        // refused answer.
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

// Takes both ways to the exit question, the title's button and the bar's. Button 4 of the dialog
// declines and leaves the loop running, button 3 accepts and clears the flag. The application is a
// local one put in the global pointer, so the pointer has to be set back before the test returns.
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
    // The pointer is placed first and the move reported after it, because the colour is read
    // following OnPointerMove and that call has to see the new position.
    auto colourAt = [&](int x, int y) {
        input.Place(x, y);
        top->OnPointerMove();
        return top->GetCurrentColor();
    };
    // The centre and the point one pixel in from the corner are highlighted. The left edge itself
    // and the bottom edge are not, though the latter point is well inside from left to right, so
    // the borders do not belong to the hover area.
    EXPECT_EQ(colourAt((left + right) / 2, (t + bottom) / 2), top->GetHighlightColor());
    EXPECT_EQ(colourAt(left + 1, t + 1), top->GetHighlightColor());
    EXPECT_EQ(colourAt(left, (t + bottom) / 2), top->GetTextColor());
    EXPECT_EQ(colourAt(right - 1, bottom), top->GetTextColor());
    top->OnDeactivated();
    EXPECT_EQ(top->GetCurrentColor(), top->GetTextColor());
}

TEST_F(MenuScreens, TheGreetingFollowsTheSlideAtItsShift) {
    auto* top = FindAs<SG_WINDOW_TITLE_TOP>("title_top");
    ASSERT_NE(top, nullptr);
    pugi::xml_document settings;
    // The shift moves the greeting 40 up from the window's root: with the root at y 100 the text
    // belongs at y 60. The horizontal shift is zero, so x has to equal the root's x.
    ASSERT_TRUE(settings.load_string("<settings shift_x=\"0\" shift_y=\"-40\"/>"));
    top->OnSettings(settings.document_element());
    ASSERT_NE(windows->Show("title_top", false), nullptr);
    std::vector<float> heights;
    // The limit of 40 steps keeps a transition that does not end from hanging the test, and the
    // check after the loop then reports it. The position is compared in each frame, not just at
    // rest, so a greeting that stays behind during the slide is caught.
    for (int i = 0; i < 40 && top->IsInTransition(); ++i) {
        Frames(1, 0.05f);
        const ZS_VECTOR3& root = top->GetRootTransform().position;
        const ZS_VECTOR2 at = top->GetGreetingPosition();
        EXPECT_FLOAT_EQ(at.x, root.x);
        EXPECT_FLOAT_EQ(at.y, root.y - 40.0f);
        // A height is kept when it differs from the one before. Three or more entries show that
        // the window really moved, as a window that jumped straight to its place would satisfy the
        // position checks too.
        if (heights.empty() || heights.back() != root.y) heights.push_back(root.y);
    }
    EXPECT_FALSE(top->IsInTransition());
    EXPECT_GE(heights.size(), 3u) << "the window slides in over several frames";
    Frames(2);
    const ZS_VECTOR3& rest = top->GetRootTransform().position;
    EXPECT_FLOAT_EQ(top->GetGreetingPosition().y, rest.y - 40.0f);
    EXPECT_FLOAT_EQ(top->GetGreetingPosition().x, rest.x);
}

TEST_F(MenuScreens, AGreetingThatDoesNotTakeOneTextIsShownAsItStands) {
    auto* top = FindAs<SG_WINDOW_TITLE_TOP>("title_top");
    ASSERT_NE(top, nullptr);
    game.SelectPlayer(AddPlayer(L"Ann"));
    menuGame.ShowTitle(false);
    Frames(10);
    struct Case {
        const char* format;
        const wchar_t* shown;
    };
    // The name is put in for the text with a single %s. A %d would take the name for a number, and
    // a second %s would ask for an argument that is not there, so these two are expected back
    // unchanged, as is the text without a placeholder.
    const Case cases[] = {
        {"Welcome back!", L"Welcome back!"},
        {"Hello, %s!", L"Hello, Ann!"},
        {"%d wins", L"%d wins"},
        {"%s and %s", L"%s and %s"},
    };
    const gcAppServices installed = gcApp::Instance().GetServices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The text goes into the XML as it is, so a new case must not contain an ampersand or a
        // less-than sign unless it is written escaped.
        const std::string table = std::string(
                                      "<Workbook><Worksheet><Table><Row><Cell><Data>title_txt_hello_player</Data></Cell>"
                                      "<Cell><Data>") +
                                  c.format + "</Data></Cell></Row></Table></Worksheet></Workbook>";
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(table.c_str()));
        ZCLocalization greeting;
        ASSERT_TRUE(greeting.Load(&document, 0, 0));
        gcAppServices services = installed;
        services.strings = &greeting;
        gcApp::Instance().SetServices(services);
        // The greeting is expected to change with the refresh, so this has to follow the switch of
        // the string table.
        windows->Refresh("title_top");
        EXPECT_EQ(top->GetGreetingText(), c.shown);
        // Drawn as it stands: no argument is read for it.
        top->Draw();
        // The table lives for one round of the loop, so the installed services return before it is
        // destroyed and no pointer to it stays behind.
        gcApp::Instance().SetServices(installed);
    }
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
    // Each value set here differs from the one chosen later, so a value that cancel failed to
    // restore would show. They are set before the window is shown, since cancel goes back to the
    // state at that time.
    ann->SetSoundVolume(0.2f);
    ann->SetMusicVolume(0.7f);
    ann->SetCounter("player_faces_id", 1);
    ann->SetCounter("player_back_id", 3);
    ann->SetGameCursor(true);
    game.SelectPlayer(ann);
    gcApp::Instance().SetFullscreen(false);
    ShowAndSettle("options");
    EXPECT_EQ(options->GetFacesPages()->GetSelectedIndex(), 1);
    EXPECT_EQ(options->GetBacksPages()->GetSelectedIndex(), 3);

    // Every change as the window makes it, each announced at once.
    recorder.sent.clear();
    ASSERT_TRUE(ClickItem(options->GetFacesPages(), 0));
    ASSERT_TRUE(ClickItem(options->GetBacksPages(), 5));
    // Setting the widget's state from code and then calling OnButton with its id does by hand what
    // the two clicks above do through the pointer. The window reads the new value from the widget
    // in OnButton.
    Checkbox(options, SG_WINDOW_OPTIONS::ID_FULLSCREEN)->SetChecked(true, true);
    options->OnButton(SG_WINDOW_OPTIONS::ID_FULLSCREEN);
    Checkbox(options, SG_WINDOW_OPTIONS::ID_GAME_CURSOR)->SetChecked(false, true);
    options->OnButton(SG_WINDOW_OPTIONS::ID_GAME_CURSOR);
    Slider(options, SG_WINDOW_OPTIONS::ID_SOUND)->SetValue(0.9f);
    options->OnButton(SG_WINDOW_OPTIONS::ID_SOUND);
    Slider(options, SG_WINDOW_OPTIONS::ID_MUSIC)->SetValue(0.1f);
    options->OnButton(SG_WINDOW_OPTIONS::ID_MUSIC);
    // In the order of the changes: faces 5, back 4, full screen 2, cursor 3, sound 0, music 1.
    // Comparing the whole list also catches an event sent twice.
    EXPECT_EQ(recorder.sent, (std::vector<int32_t>{5, 4, 2, 3, 0, 1}));
    EXPECT_EQ(ann->GetCounter("player_faces_id"), 0);
    EXPECT_EQ(ann->GetCounter("player_back_id"), 5);
    EXPECT_TRUE(gcApp::Instance().IsFullscreen());
    EXPECT_FALSE(ann->GetGameCursor());
    EXPECT_NEAR(ann->GetMusicVolume(), 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(sounds.FindGroup("music")->volume, ann->GetMusicVolume());
    EXPECT_FLOAT_EQ(sounds.FindGroup("sounds")->volume, ann->GetSoundVolume());

    // Cancel puts the values of the show back and re-selects the profile,
    // whose events alone tell the listeners (the window mode sends nothing
    // of its own here).
    recorder.sent.clear();
    menuGame.calls.clear();
    options->OnButton(SG_WINDOW_OPTIONS::ID_CANCEL);
    Frames(10);
    EXPECT_FLOAT_EQ(ann->GetMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(ann->GetSoundVolume(), 0.2f);
    EXPECT_EQ(ann->GetCounter("player_faces_id"), 1);
    EXPECT_EQ(ann->GetCounter("player_back_id"), 3);
    EXPECT_TRUE(ann->GetGameCursor());
    EXPECT_FALSE(gcApp::Instance().IsFullscreen());
    // This is the order of MenuGame::SelectPlayer and nothing more. An event for each restored
    // value would lengthen the list. The group volumes below can be right only if the profile was
    // restored before it was selected, since the listener reads it during the events.
    EXPECT_EQ(recorder.sent, (std::vector<int32_t>{0, 1, 4, 5, 2, 3}));
    EXPECT_FLOAT_EQ(sounds.FindGroup("music")->volume, 0.7f);
    EXPECT_FLOAT_EQ(sounds.FindGroup("sounds")->volume, 0.2f);
    EXPECT_EQ(Calls("select").size(), 1u);
    EXPECT_EQ(gcApp::Instance().GetPlayer(), ann) << "the profile itself, not its snapshot";
    EXPECT_FALSE(Visible("options"));
}

TEST_F(MenuScreens, OptionsMusicDragSendsOneEventPerMoveAndTheGroupFollows) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    ASSERT_NE(options, nullptr);
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetMusicVolume(0.7f);
    game.SelectPlayer(ann);
    ShowAndSettle("options");
    ZOR::ZC_GUI_SIMPLE_SLIDER* music = Slider(options, SG_WINDOW_OPTIONS::ID_MUSIC);
    ASSERT_NE(music, nullptr);
    const float length = music->GetTrackLength();
    ASSERT_GT(length, 50.0f);
    ZS_TRANSFORM knob;
    music->GetRunner()->transform->GetGlobal(knob);
    const int x0 = static_cast<int>(knob.position.x);
    const int y = static_cast<int>(knob.position.y);
    const float start = music->value;
    EXPECT_NEAR(start, 0.7f, 0.01f);

    recorder.sent.clear();
    // The states are aged before each new input, so that a press or release from the step before
    // no longer counts as new. The button's state is set as well as reported through the manager,
    // because the two are separate.
    input.Get().AgeStates();
    input.Place(x0, y);
    windows->OnPointerMove();
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kPressedNow;
    windows->OnPointerDown(1);
    ASSERT_TRUE(music->IsDragging());
    EXPECT_TRUE(recorder.sent.empty()) << "the press changes nothing yet";
    // Offsets from the point of the press, not from the step before, as parts of the track's
    // length. From a start of 0.7 they ask for 0.5, 0.3, 0.1, 0.9 and 1.3, the last of which is
    // held at 1.
    const float steps[] = {-0.2f, -0.4f, -0.6f, 0.2f, 0.6f};
    size_t moves = 0;
    for (float step : steps) {
        SCOPED_TRACE(step);
        input.Get().AgeStates();
        input.Place(x0 + static_cast<int>(step * length), y);
        windows->OnPointerMove();
        ++moves;
        const float expected = std::clamp(start + step, 0.0f, 1.0f);
        // The pointer moves in whole pixels, so the value may be off by up to two of them. On a
        // track 200 long that allows 0.01.
        EXPECT_NEAR(music->value, expected, 2.0f / length);
        EXPECT_FLOAT_EQ(ann->GetMusicVolume(), music->value);
        EXPECT_FLOAT_EQ(sounds.FindGroup("music")->volume, music->value);
        // The list has to grow by one music event per move, so both a missed and a doubled event
        // fail at the step where they happen.
        EXPECT_EQ(recorder.sent, std::vector<int32_t>(moves, GAME_EVENT_MUSIC_VOLUME_CHANGED));
    }
    EXPECT_FLOAT_EQ(ann->GetMusicVolume(), 1.0f) << "a move past the end stops at 1";
    input.Get().AgeStates();
    input.Get().keyStates[1] = ZCInput::kReleasedNow;
    windows->OnPointerUp(1);
    EXPECT_FALSE(music->IsDragging());

    // Cancel afterwards: the volume of the show, told again by the selection.
    recorder.sent.clear();
    // No frames are run before the checks, so the restoring and the event have to happen within
    // the button call itself.
    options->OnButton(SG_WINDOW_OPTIONS::ID_CANCEL);
    EXPECT_FLOAT_EQ(ann->GetMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(sounds.FindGroup("music")->volume, 0.7f);
    EXPECT_EQ(std::count(recorder.sent.begin(), recorder.sent.end(), GAME_EVENT_MUSIC_VOLUME_CHANGED), 1);
}

TEST_F(MenuScreens, OptionsTheSelectedFaceClickedAgainStaysSelected) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    ASSERT_NE(options, nullptr);
    gOptionsPages* faces = options->GetFacesPages();
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetCounter("player_faces_id", 1);
    game.SelectPlayer(ann);
    ShowAndSettle("options");
    ASSERT_EQ(faces->GetSelectedIndex(), 1);
    // Collects the indices of the ticked checkboxes, so that no tick at all and two ticks at once
    // both show as a wrong list, which the selected index alone would not reveal.
    auto checked = [&]() {
        std::vector<int32_t> on;
        for (ZCPagesItem* item : faces->GetItems())
            if (static_cast<gOptionsPagesItem*>(item)->GetCheckbox()->IsChecked()) on.push_back(item->GetIndex());
        return on;
    };
    EXPECT_EQ(checked(), std::vector<int32_t>{1});
    // The click toggles its checkbox off, which counts as a change; the
    // pages check it again and the same index is stored and announced.
    recorder.sent.clear();
    ASSERT_TRUE(ClickItem(faces, 1));
    Frames(4);
    EXPECT_EQ(faces->GetSelectedIndex(), 1);
    EXPECT_EQ(checked(), std::vector<int32_t>{1});
    EXPECT_EQ(ann->GetCounter("player_faces_id"), 1);
    EXPECT_EQ(recorder.sent, std::vector<int32_t>{GAME_EVENT_CARD_FACES_CHANGED});
    // The other face takes the selection from it.
    recorder.sent.clear();
    ASSERT_TRUE(ClickItem(faces, 0));
    Frames(4);
    EXPECT_EQ(faces->GetSelectedIndex(), 0);
    EXPECT_EQ(checked(), std::vector<int32_t>{0});
    EXPECT_EQ(ann->GetCounter("player_faces_id"), 0);
    EXPECT_EQ(recorder.sent, std::vector<int32_t>{GAME_EVENT_CARD_FACES_CHANGED});
}

// Cancel selects the profile again, and that must not restart or finish the tutorial it is in the
// middle of. Step 0 stays current and the last finished index stays at -1. The music is changed
// first so that cancel has something to undo.
TEST_F(MenuScreens, OptionsCancelMidTutorialKeepsTheStep) {
    pugi::xml_document steps;
    ASSERT_TRUE(steps.load_string("<t><step open=\"a\" compleat=\"b\"/><step open=\"c\"/></t>"));
    ASSERT_TRUE(tutorial.Load(steps.document_element(), &strings));
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    game.SelectPlayer(ann);
    tutorial.StartStep(0);
    ASSERT_EQ(tutorial.GetCurrentIndex(), 0);
    ShowAndSettle("options");
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    Slider(options, SG_WINDOW_OPTIONS::ID_MUSIC)->SetValue(0.0f);
    options->OnButton(SG_WINDOW_OPTIONS::ID_MUSIC);
    options->OnButton(SG_WINDOW_OPTIONS::ID_CANCEL);
    Frames(10);
    EXPECT_EQ(tutorial.GetPlayer(), ann);
    EXPECT_EQ(tutorial.GetCurrentIndex(), 0);
    EXPECT_EQ(tutorial.GetCurrentStep(), tutorial.GetStep(0));
    EXPECT_EQ(tutorial.GetLastFinished(), -1);
}

TEST_F(MenuScreens, OptionsFullScreenChoiceFollowsTheDesktopSize) {
    struct Case {
        int width, height;
        bool shown;
    };
    // Width and height both count: 1024 x 768 is just enough, 1024 x 600 fails by its height and
    // 800 x 1080 by its width.
    const Case cases[] = {{1920, 1080, true}, {1024, 768, true}, {1024, 600, false}, {800, 1080, false}};
    game.SelectPlayer(AddPlayer(L"Ann"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A fresh window each time: once hidden, the choice stays hidden.
        windows.reset();
        windows = std::make_unique<ZCWindowManager>(&CreateGameWindow, &strings);
        // The game object and the services both hold the manager's address, so both are pointed at
        // the new one before any window is loaded or shown.
        menuGame.windows = windows.get();
        gcAppServices services = gcApp::Instance().GetServices();
        services.windows = windows.get();
        gcApp::Instance().SetServices(services);
        ASSERT_TRUE(windows->LoadWindowList("scenes.xml"));
        // Set before the window is shown, because the choice is made from the desktop size known
        // at that time.
        SetDesktop(c.width, c.height);
        ShowAndSettle("options");
        auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->GetGuiTree()->FindById(SG_WINDOW_OPTIONS::ID_FULLSCREEN)->IsVisible(), c.shown);
        EXPECT_EQ(options->GetGuiTree()->FindById(SG_WINDOW_OPTIONS::ID_FULLSCREEN)->IsEnabled(), c.shown);
        EXPECT_EQ(options->GetGuiTree()->FindById(SG_WINDOW_OPTIONS::ID_FULLSCREEN_CAPTION)->IsVisible(), c.shown);
    }
}

TEST_F(MenuScreens, OptionsOutOfRangeFacesAndASmallDesktop) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    ASSERT_NE(options, nullptr);
    // With two faces, 7 is out of range. The call returns the index it was asked for while the
    // selection itself falls back to 0, so the return value must not be taken for the selection. A
    // stored face of 9 ends at 0 in the same way when the window is shown.
    EXPECT_EQ(options->GetFacesPages()->SelectByIndex(7), 7);
    EXPECT_EQ(options->GetFacesPages()->GetSelectedIndex(), 0);
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetCounter("player_faces_id", 9);
    game.SelectPlayer(ann);
    SetDesktop(1024, 600);
    ShowAndSettle("options");
    EXPECT_EQ(options->GetFacesPages()->GetSelectedIndex(), 0);
    EXPECT_FALSE(options->GetGuiTree()->FindById(11)->IsVisible());
    EXPECT_FALSE(options->GetGuiTree()->FindById(7)->IsVisible());
    EXPECT_FALSE(options->GetGuiTree()->FindById(7)->IsEnabled());
}

TEST_F(MenuScreens, HelpFromOptionsReturnsThereButNotLaterFromTheTitle) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    game.SelectPlayer(AddPlayer(L"Ann"));
    ShowAndSettle("options");
    // The window was opened directly and not by the title's button, so the way back is added by
    // hand. The trip to help must leave it in place, and saving then uses it up, which brings the
    // count from 1 to 0.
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
    // Help is opened on its own this time. Its earlier way back to the options served once, so
    // closing it must not bring them up again.
    ShowAndSettle("help");
    windows->FindWindow("help")->OnButton(2);
    Frames(10);
    EXPECT_FALSE(Visible("options"));
}

// Buying needs at least the price: 90 coins against 100 leave the button off, exactly 100 turn it
// on. The item is added before the shop is shown so that the first tile has something to offer.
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
    // Writing the counter announces nothing in this test, so the event is sent by hand. The label
    // and the buy button have to follow from it without a refresh call.
    hub.Send(GAME_EVENT_PROPERTY_CHANGED, "player_money", &ann->GetCounters());
    EXPECT_EQ(FindLabel(shop->GetGuiTree(), 2)->GetText(), L"100");
    EXPECT_TRUE(tile->GetGuiTree()->FindById(1)->IsEnabled());
    // The last unit bought: sold out.
    ann->SetCounter("player_joker_amount", 1);
    // The counter is now 1 with a value of 1, so FindShopItem answers null and the tile loses its
    // item. No event was sent for this change, hence the direct refresh.
    shop->RefreshTiles();
    EXPECT_EQ(tile->GetItem(), nullptr);
    EXPECT_TRUE(tile->GetGuiTree()->FindById(6)->IsVisible());
    EXPECT_FALSE(tile->GetGuiTree()->FindById(1)->IsEnabled());
    // Two pages of tiles: only next on the first.
    EXPECT_TRUE(shop->GetGuiTree()->FindById(7)->IsEnabled());
    EXPECT_FALSE(shop->GetGuiTree()->FindById(6)->IsEnabled());
}

// The shop and the coin shop are two windows of one class, and each pauses the level when opened
// and resumes it when closed. The record is not cleared in between, so the totals of two pauses
// and two resumes show that they pair up.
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

// Newest means added last: after 3 and then 9, opening takes 9 out and leaves 3.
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

// Runs the image checks once for each language given as the parameter.
class MenuScreenImages : public MenuScreens, public testing::WithParamInterface<const char*> {
protected:
    // Replaces the base's SetUp instead of extending it, since calling both would build the
    // screens twice, the first time in English.
    void SetUp() override { SetUpMenus(GetParam()); }
    // A failed ASSERT ends this helper but not the test that called it. The message names the
    // first widget found, or 0 when the list is empty, so that the list is not read past its end.
    void ExpectAllImages(const std::string& name) {
        ZCWindow* window = Find(name);
        ASSERT_NE(window, nullptr);
        std::vector<int32_t> missing;
        CollectMissing(window->GetGuiTree()->GetRoot(), fixture.render.GetDefaultTexture(), missing);
        EXPECT_TRUE(missing.empty()) << name << ": widget " << (missing.empty() ? 0 : missing[0]);
    }
};

// Walks through the screens one after another, hiding the previous ones between most of them. With
// 100 coins the item at 120 is out of reach and the one at 40 is not, so the shop's tiles are
// checked with both kinds of offer.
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
    // A 1920 x 1080 desktop lets the window mode be chosen.
    EXPECT_TRUE(Find("options")->GetGuiTree()->FindById(SG_WINDOW_OPTIONS::ID_FULLSCREEN)->IsVisible());
    EXPECT_TRUE(Find("options")->GetGuiTree()->FindById(SG_WINDOW_OPTIONS::ID_FULLSCREEN_CAPTION)->IsVisible());
    // The items of the pages have GUI trees of their own, which are searched one by one in
    // addition to the window's tree.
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
