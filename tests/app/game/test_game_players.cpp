/*
 * Covers the life of a player profile: made from the game's template, selected, rewarded, judged
 * for trophies and dropped again. SelectPlayer is the centre: it puts the profile into the
 * application, the player list and the tutorial, sends the option events, takes the card faces,
 * recomputes the trophies and saves. Since so many calls save, the tests forget the earlier save
 * just before the step they check. The trophy pop-up goes through a hook function, which the
 * program can also set for games made by gcGame::Create.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "app/support/game_fixture.h"
#include "engine/platform/app/resource_registration.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/services/app/game_app.h"
#include "game/services/trophies/trophy.h"
#include "platform/support/render_fixture.h"

namespace {

// A 2 x 2 RGBA image.
const char kPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

using GamePlayers = test::GameFixture;

TEST_F(GamePlayers, CreatePlayerCopiesTheTemplate) {
    // The template is changed before the profile is made, so finding 77 and 0.25 in Ann shows that
    // she took the template's values and not built-in ones.
    game->GetTemplate().SetCounter("player_money", 77);
    game->GetTemplate().SetSoundVolume(0.25f);
    gPlayer_Solitaire* ann = game->CreatePlayer(L"Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->GetName(), L"Ann");
    EXPECT_EQ(ann->GetCounter("player_money"), 77);
    EXPECT_FLOAT_EQ(ann->GetSoundVolume(), 0.25f);
    EXPECT_EQ(players->FindByName(L"Ann"), ann);
    // A refused name gives null and adds no profile, which is why the list still counts one at the
    // end.
    EXPECT_EQ(game->CreatePlayer(L"Ann"), nullptr) << "a taken name";
    EXPECT_EQ(game->CreatePlayer(L""), nullptr);
    EXPECT_EQ(players->GetCount(), 1);
}

TEST_F(GamePlayers, SelectPlayerSendsTheOptionEventsInOrderAndSaves) {
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    ann->SetCounter("player_back_id", 3);
    ForgetSave();
    game->SelectPlayer(ann);
    EXPECT_EQ(gcApp::Instance().GetPlayer(), ann);
    EXPECT_EQ(players->GetCurrent(), ann);
    EXPECT_EQ(tutorial->GetPlayer(), ann);
    // The order is fixed but not numeric: 4 and 5 go before 2 and 3. No Update has run, so unlike
    // an event sent through the hub's queue these have arrived by the time SelectPlayer returns.
    EXPECT_EQ(Entries("event"), (std::vector<std::string>{"event 0", "event 1", "event 4", "event 5", "event 2",
                                                          "event 3"}));
    EXPECT_EQ(game->GetCardSheet()->GetBackIndex(), 3) << "the card back followed";
    EXPECT_TRUE(Saved());

    // The counters now report their changes.
    log.clear();
    ann->AddCounter("player_joker_amount", 2);
    EXPECT_EQ(log, (std::vector<std::string>{"changed player_joker_amount 2"}));
}

TEST_F(GamePlayers, SelectingNoneClearsTheTutorialsProfile) {
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    game->SelectPlayer(ann);
    ASSERT_EQ(tutorial->GetPlayer(), ann);
    log.clear();
    ForgetSave();
    // Selecting none is a full selection: the same six events go out and the profiles are saved.
    game->SelectPlayer(nullptr);
    EXPECT_EQ(gcApp::Instance().GetPlayer(), nullptr);
    EXPECT_EQ(tutorial->GetPlayer(), nullptr) << "a deleted profile must not stay in the tutorial";
    EXPECT_EQ(Entries("event").size(), 6u);
    EXPECT_TRUE(Saved());
    // The profile can now go without leaving a pointer behind.
    EXPECT_TRUE(players->RemoveByName(L"Ann"));
    // Runs with no current profile and Ann already removed; it only has to return without reaching
    // for her.
    game->UpdateTrophyProgress();
}

TEST_F(GamePlayers, TheSameProfileKeepsItsFacesTexture) {
    test::RenderFixture render;
    RegisterResourceConverters();
    // The length is passed because the image holds zero bytes, at which a plain C string would
    // end. The 1 taken off is the terminator that the literal adds.
    resources->Write("FacesGame", "faces_one.png", std::string(kPng, sizeof kPng - 1));
    resources->Write("FacesGame", "faces_two.png", std::string(kPng, sizeof kPng - 1));
    ASSERT_EQ(resources->Mount("FacesGame"), 1);
    gcApp& app = gcApp::Instance();
    // The number is the one a profile keeps in player_faces_id, and the text names the resource by
    // its folder and file.
    app.SetCardFaceFile(1, "FacesGame faces_one.png");
    app.SetCardFaceFile(2, "FacesGame faces_two.png");
    // The entries are kept for their use counts, which show whether a selection takes a texture
    // twice or forgets to give one back.
    const ZCResourceEntry* one = resources->Manager().Lookup("FacesGame faces_one.png");
    const ZCResourceEntry* two = resources->Manager().Lookup("FacesGame faces_two.png");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);

    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    gPlayer_Solitaire* bob = AddPlayer(L"Bob");
    ann->SetCounter("player_faces_id", 1);
    bob->SetCounter("player_faces_id", 2);
    game->SelectPlayer(ann);
    ZCTexture* annFaces = ann->GetFacesTexture();
    // A profile without loaded faces returns the default texture, as Ann does after the switch to
    // Bob, so a different pointer means that her own image was loaded.
    ASSERT_NE(annFaces, render.render.GetDefaultTexture());
    EXPECT_EQ(game->GetCardSheet()->GetTexture(), annFaces) << "the sheet took the faces";
    EXPECT_EQ(one->useCount, 1);

    log.clear();
    ForgetSave();
    // Selecting the current profile again must leave the count at 1: 2 would mean a second hold
    // that nothing gives back, and 0 that the faces were dropped while still in use.
    game->SelectPlayer(ann);
    EXPECT_NE(ann->GetFacesTexture(), render.render.GetDefaultTexture());
    EXPECT_EQ(one->useCount, 1);
    EXPECT_EQ(Entries("event").size(), 6u) << "the events still go";
    EXPECT_TRUE(Saved());

    game->SelectPlayer(bob);
    EXPECT_EQ(one->useCount, 0) << "the old profile gave its faces back";
    EXPECT_EQ(two->useCount, 1);
    EXPECT_EQ(ann->GetFacesTexture(), render.render.GetDefaultTexture());
    EXPECT_EQ(game->GetCardSheet()->GetTexture(), bob->GetFacesTexture());

    // Lets go of the textures while the local render fixture still exists: no current profile, no
    // texture on the sheet, Bob's faces released. The face files are cleared because they are kept
    // in the application, which outlives the test.
    game->SelectPlayer(nullptr);
    game->GetCardSheet()->SetTexture(nullptr);
    bob->ReleaseFacesTexture();
    app.ClearCardFaceFiles();
}

TEST_F(GamePlayers, TrophyProgressIsRecomputedFromTheProfile) {
    pugi::xml_document document;
    document.load_string(
        "<trophies>"
        "<trophy name=\"achievements_txt_joker01_name\"><condition value_type=\"int\" value=\"5\" operator=\"&gt;=\"/></trophy>"
        "<trophy name=\"trophy_slots\"><condition value_type=\"int\" value=\"3\" operator=\"&gt;=\"/></trophy>"
        "<trophy name=\"achievements_txt_easy_all_levels_name\"><condition value_type=\"bool\" value=\"true\" operator=\"==\"/></trophy>"
        "<trophy name=\"achievements_txt_score01_name\"><condition value_type=\"int\" value=\"100\" operator=\"&gt;=\"/></trophy>"
        "</trophies>");
    ASSERT_TRUE(trophies->Load(document.document_element()));
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    gPlayer_Solitaire* bob = AddPlayer(L"Bob");
    // Ann meets the joker trophy at exactly 5 of 5 and the score trophy with 150 against 100. Her
    // slots counter is unset, so that trophy stays open; Bob has the 3 it asks for and neither of
    // the others.
    ann->SetCounter("player_joker_counter", 5);
    ann->SetCounter("player_money", 150);
    bob->SetCounter("player_slots_amount", 3);

    game->SelectPlayer(ann);
    EXPECT_TRUE(trophies->Find("achievements_txt_joker01_name")->IsAchieved());
    EXPECT_TRUE(trophies->Find("achievements_txt_score01_name")->IsAchieved());
    EXPECT_FALSE(trophies->Find("trophy_slots")->IsAchieved());
    // An empty catalogue has no packs to win; the trophy is not given for nothing.
    EXPECT_EQ(trophies->Find("achievements_txt_easy_all_levels_name")->IsAchieved(), levels->AreAllPacksWon(PACKS_EASY));

    // The change to Bob takes back what Ann had achieved, so the result is replaced at each
    // selection and not added up over the profiles.
    game->SelectPlayer(bob);
    EXPECT_FALSE(trophies->Find("achievements_txt_joker01_name")->IsAchieved()) << "not earned by this profile";
    EXPECT_FALSE(trophies->Find("achievements_txt_score01_name")->IsAchieved());
    EXPECT_TRUE(trophies->Find("trophy_slots")->IsAchieved());
}

// The hook is a plain function without a context argument, so its answer and the record of its
// calls have to be globals.
bool gTookTrophy = true;
std::vector<ZOR::G_TROPHY*> gQueued;
bool QueueTrophy(ZOR::G_TROPHY* trophy) {
    gQueued.push_back(trophy);
    return gTookTrophy;
}

TEST_F(GamePlayers, ShowTrophyGetQueuesThePopUpWhenItTakesTheTrophy) {
    AddWindow("trophy_get");
    pugi::xml_document document;
    document.load_string("<trophies><trophy name=\"t\"/></trophies>");
    ASSERT_TRUE(trophies->Load(document.document_element()));
    ZOR::G_TROPHY* trophy = trophies->Find("t");
    // The globals keep their values from one test to the next, so the record starts empty here.
    gQueued.clear();

    game->ShowTrophyGet(trophy);  // no hook
    EXPECT_FALSE(IsShownOrQueued("trophy_get"));

    gcGameHooks hooks;
    hooks.queueTrophy = &QueueTrophy;
    game->SetHooks(hooks);
    // The hook is called but declines the trophy, and then no window may appear.
    gTookTrophy = false;
    game->ShowTrophyGet(trophy);
    EXPECT_FALSE(IsShownOrQueued("trophy_get")) << "not a pop-up";
    gTookTrophy = true;
    game->ShowTrophyGet(trophy);
    EXPECT_TRUE(IsShownOrQueued("trophy_get"));
    game->ShowTrophyGet(nullptr);
    // Two entries: the declined call and the accepted one. The call before the hook was set could
    // not be recorded, and the null trophy was not passed on.
    EXPECT_EQ(gQueued, (std::vector<ZOR::G_TROPHY*>{trophy, trophy}));
}

TEST_F(GamePlayers, OnRewardAddsTheCoinsAndSavesTheProfiles) {
    gPlayer_Solitaire* ann = AddPlayer(L"Ann");
    game->SelectPlayer(ann);
    ForgetSave();
    game->OnReward(25, 0);
    // A reward raises both the coins to spend and the count of coins earned; a purchase lowers
    // only the first.
    EXPECT_EQ(ann->GetCounter("player_money"), 25);
    EXPECT_EQ(ann->GetCounter("player_money_counter"), 25);
    ASSERT_TRUE(Saved()) << "the coins are written with the profiles";

    // What was written holds the coins.
    ZCPlayerList reread;
    // A second list loaded from the save folder shows what is on disk, where Ann's live object
    // would show 25 even if the file lacked it.
    ASSERT_TRUE(reread.Load(gcApp::Instance().GetSaveFolder(), ""));
    ASSERT_NE(reread.FindByName(L"Ann"), nullptr);
    EXPECT_EQ(reread.FindByName(L"Ann")->GetCounter("player_money"), 25);
}

}  // namespace

namespace {

TEST_F(GamePlayers, TheProgramsMakerGivesAGameWithItsHooksThatServesTheGameCentre) {
    gcGameHooks hooks;
    hooks.queueTrophy = &QueueTrophy;
    gcGame::SetProgramHooks(hooks);
    std::unique_ptr<gcGameInterface> made(gcGame::Create());
    // Create picks up the hooks that are set on the class at that moment. They are cleared
    // straight after, so that games made later do not get them, while the one just made keeps its
    // copy.
    gcGame::SetProgramHooks(gcGameHooks());
    auto* madeGame = dynamic_cast<gcGame*>(made.get());
    ASSERT_NE(madeGame, nullptr);
    EXPECT_EQ(madeGame->GetHooks().queueTrophy, &QueueTrophy);
    // The pointer type only knows gcGameInterface, so these casts check at run time that the made
    // object also has the delegate bases.
    EXPECT_NE(dynamic_cast<ZCGameCenter_Delegate*>(made.get()), nullptr) << "the start-up hands it to the game centre";
    EXPECT_NE(dynamic_cast<ZIAdDelegate*>(made.get()), nullptr);
    // The fixture's game was made without the program's hooks, and setting them on the class does
    // not reach it.
    EXPECT_EQ(game->GetHooks().queueTrophy, nullptr);
}

}  // namespace
