/*
 * Exercises the list of player profiles: adding, removing and selecting by exact, case-sensitive
 * name, and which profile is current after each change. The list takes over a profile that Add
 * accepts, so the tests hand it heap objects and delete only refused ones. One test also ties the
 * list to the app's player pointer, which must not outlast the profile it points to.
 */
#include <gtest/gtest.h>

#include "game/services/app/game_app.h"
#include "game/services/players/player_list.h"

namespace {

gPlayer_Solitaire* Named(const wchar_t* name) {
    auto* player = new gPlayer_Solitaire;
    player->SetName(name);
    return player;
}

TEST(PlayerList, AddKeepsNamesUniqueAndTheFirstCurrent) {
    ZCPlayerList list;
    const struct {
        const wchar_t* name;
        bool added;
        int count;
        const wchar_t* current;
    } steps[] = {
        {L"Ann", true, 1, L"Ann"},
        {L"Bob", true, 2, L"Ann"},
        {L"Ann", false, 2, L"Ann"},
        {L"ann", true, 3, L"Ann"},  // case counts
    };
    for (const auto& step : steps) {
        gPlayer_Solitaire* player = Named(step.name);
        const bool added = list.Add(player);
        EXPECT_EQ(added, step.added) << step.count;
        if (!added) delete player;  // a refused profile stays the caller's
        EXPECT_EQ(list.GetCount(), step.count);
        ASSERT_NE(list.GetCurrent(), nullptr);
        EXPECT_EQ(list.GetCurrent()->GetName(), step.current);
    }
    EXPECT_EQ(list.GetNames(), (std::deque<std::wstring>{L"Ann", L"Bob", L"ann"}));
    EXPECT_EQ(list.FindByName(L"ann"), list.GetPlayer(2));
    EXPECT_EQ(list.FindByName(L"ANN"), nullptr);
    EXPECT_FALSE(list.Add(nullptr));
}

TEST(PlayerList, RemovingTheCurrentLeavesNoneAndOthersKeepIt) {
    ZCPlayerList list;
    list.Add(Named(L"Ann"));
    list.Add(Named(L"Bob"));
    list.Add(Named(L"Cid"));
    EXPECT_TRUE(list.RemoveByName(L"Bob"));
    EXPECT_EQ(list.GetCurrent()->GetName(), L"Ann");
    EXPECT_FALSE(list.RemoveByName(L"Bob"));
    // Ann is current because she was added first; after her removal the list does not promote Cid,
    // so callers must expect a null current.
    EXPECT_TRUE(list.RemoveByName(L"Ann"));
    EXPECT_EQ(list.GetCurrent(), nullptr);
    EXPECT_EQ(list.GetNames(), (std::deque<std::wstring>{L"Cid"}));
}

TEST(PlayerList, RemovingTheLocatorsPlayerTakesItOutFirst) {
    ZCPlayerList list;
    list.Add(Named(L"Ann"));
    list.Add(Named(L"Bob"));
    gcApp& app = gcApp::Instance();
    app.SetPlayer(list.FindByName(L"Bob"));
    // Removing Ann must leave the app's player alone; only removing the very profile the app
    // points to resets it to null.
    list.RemoveByName(L"Ann");
    EXPECT_EQ(app.GetPlayer(), list.FindByName(L"Bob"));
    list.RemoveByName(L"Bob");
    EXPECT_EQ(app.GetPlayer(), nullptr);
}

TEST(PlayerList, SelectByAnotherObjectOfTheSameName) {
    ZCPlayerList list;
    list.Add(Named(L"Ann"));
    list.Add(Named(L"Bob"));
    gPlayer_Solitaire stranger;
    stranger.SetName(L"Bob");
    // The stranger lives on the stack and was never added, so a true result shows that Select
    // matches by name, not by address.
    EXPECT_TRUE(list.Select(&stranger));
    EXPECT_EQ(list.GetCurrent(), list.FindByName(L"Bob"));
    stranger.SetName(L"Eve");
    EXPECT_FALSE(list.Select(&stranger));
    EXPECT_FALSE(list.Select(nullptr));
    EXPECT_FALSE(list.SelectByName(L"bob"));
    EXPECT_EQ(list.GetCurrent(), list.FindByName(L"Bob"));
    EXPECT_TRUE(list.SelectByName(L"Ann"));
    EXPECT_EQ(list.GetCurrent(), list.FindByName(L"Ann"));
}

}  // namespace
