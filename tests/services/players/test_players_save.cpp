/*
 * Tests the binary save file of the player list, from exact bytes to recovery from bad input.
 * Saved lists are compared with a stored golden file and with an image assembled field by field,
 * so a layout change shows up even if saving and loading still agree with each other. Loading is
 * tested for order, the current profile, duplicate names and merging into a filled list. A file
 * that cannot be accepted is renamed and reported, while a missing one is passed over silently.
 */
#include <gtest/gtest.h>

#include "engine/core/plist.h"
#include "game/services/players/player_list.h"
#include "services/support/message_log.h"
#include "services/support/save_bytes.h"
#include "services/support/save_folder.h"
#include "support/temp_folder.h"

namespace {

gPlayer_Solitaire* Named(const wchar_t* name) {
    auto* player = new gPlayer_Solitaire;
    player->SetName(name);
    return player;
}

// Ann with an item, a changed volume and progress in the easy list; Bob,
// current, in hard mode with progress in the hard list.
void FillGoldenList(ZCPlayerList& list) {
    gPlayer_Solitaire* ann = Named(L"Ann");
    ann->GetItems()["hint"] = 3;
    ann->SetSoundVolume(0.8f);
    ann->OpenPack("pack_a", PACKS_EASY);
    ann->GetPacks(PACKS_EASY)[0].GetLevel(0)->GetProgress() = {7, 3};
    // OpenPack already gave the pack one open level; this appends a default one, which is closed
    // and has no scores, so the file holds both kinds of level.
    ann->GetPacks(PACKS_EASY)[0].GetLevels().push_back(gLevelInfo());
    gPlayer_Solitaire* bob = Named(L"Bob");
    bob->SetDifficulty(1);
    bob->OpenPack("pack_b", PACKS_HARD);
    // SetLastLevel works on the hard list only, so pack_b has to be opened there first.
    bob->SetLastLevel("pack_b", 2);
    list.Add(ann);
    list.Add(bob);
    // Ann became current by being added first, so Bob has to be selected explicitly.
    list.SelectByName(L"Bob");
}

std::string GoldenPath() { return std::string(ZOR_SOURCE_DIR) + "/tests/services/golden/two_players.save"; }

// The golden file as the layout gives it, field by field; only the counters
// documents come from the engine's writer (their layout is checked below).
std::string HandBuiltGolden() {
    const std::string counters = test::DefaultCountersDocument();
    // A record holds the name, sound and music volume, the tutorial and cursor flags, the item
    // count and items, the counters' byte length and document, the difficulty, then the easy and
    // the hard list. Each list starts with its pack count; a pack is its name, last level and
    // level count, and a level is an open flag, a score count and the scores. Ann's pack has last
    // level -1 and 2 levels, the first with scores 7 and 3.
    const std::string ann = test::SaveBytes()
                                .Text("Ann").Real(0.8f).Real(50.0f).Flag(0).Flag(1)
                                .Int(1).Text("hint").Int(3)
                                .Int(static_cast<int32_t>(counters.size())).Raw(counters)
                                .Int(0)
                                .Int(1).Text("pack_a").Int(-1).Int(2)
                                .Flag(1).Int(2).Int(7).Int(3)
                                .Flag(0).Int(0)
                                .Int(0)
                                .bytes;
    const std::string bob = test::SaveBytes()
                                .Text("Bob").Real(50.0f).Real(50.0f).Flag(0).Flag(1)
                                .Int(0)
                                .Int(static_cast<int32_t>(counters.size())).Raw(counters)
                                .Int(1)
                                .Int(0)
                                .Int(1).Text("pack_b").Int(2).Int(1)
                                .Flag(1).Int(0)
                                .bytes;
    const std::string current = "Bob";
    return test::SaveFileImage(&current, {ann, bob});
}

TEST(PlayersSave, TwoProfilesSaveByteForByteAsTheGoldenFile) {
    test::SaveFolder folder;
    ZCPlayerList list;
    FillGoldenList(list);
    EXPECT_EQ(list.Save(folder.Path()), "");
    EXPECT_TRUE(list.LastSaveSucceeded());
    const std::string saved = ReadFileString(folder.File());
    EXPECT_EQ(saved, ReadFileString(GoldenPath()));
    EXPECT_EQ(saved, HandBuiltGolden());
    // Nothing is left beside the file.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"players.save"}));
}

TEST(PlayersSave, CountersOfANewProfileAreABinaryListOfTwentyNineObjects) {
    const std::string document = test::DefaultCountersDocument();
    // A binary property list has an 8-byte header and a 32-byte trailer, so 40 is the least
    // possible size; the check also keeps the unsigned subtraction below from wrapping.
    ASSERT_GE(document.size(), 40u);
    EXPECT_EQ(document.substr(0, 8), "bplist00");
    // The trailer's object count: eight big-endian bytes 24 from the end.
    uint64_t objects = 0;
    for (size_t i = document.size() - 24; i < document.size() - 16; ++i)
        objects = objects << 8 | static_cast<uint8_t>(document[i]);
    // One dictionary, 14 keys and 14 integers make 29, so equal values are written separately:
    // sharing the repeated zeros would give a smaller count and different bytes.
    EXPECT_EQ(objects, 29u);
    ZOR::gPlist back;
    back.LoadMemory(document.data(), document.size());
    EXPECT_EQ(back.Entries().size(), 14u);
    EXPECT_EQ(back.GetInt("player_slots_amount"), 2);
}

TEST(PlayersSave, GoldenFileLoadsInOrderWithTheSecondCurrent) {
    test::SaveFolder folder;
    WriteFileString(folder.File(), ReadFileString(GoldenPath()));
    ZCPlayerList list;
    ASSERT_TRUE(list.Load(folder.Path(), ""));
    EXPECT_EQ(list.GetNames(), (std::deque<std::wstring>{L"Ann", L"Bob"}));
    ASSERT_NE(list.GetCurrent(), nullptr);
    EXPECT_EQ(list.GetCurrent()->GetName(), L"Bob");
    const gPlayer_Solitaire* bob = list.GetCurrent();
    EXPECT_EQ(bob->GetDifficulty(), 1);
    // Equal addresses show that loading a difficulty of 1 also switches the current list to the
    // hard one.
    EXPECT_EQ(&const_cast<gPlayer_Solitaire*>(bob)->GetCurrentPacks(),
              &const_cast<gPlayer_Solitaire*>(bob)->GetPacks(PACKS_HARD));
    EXPECT_EQ(bob->FindPackProgress("pack_b", PACKS_HARD)->GetLastLevel(), 2);
    const gPlayer_Solitaire* ann = list.FindByName(L"Ann");
    EXPECT_FLOAT_EQ(ann->GetSoundVolume(), 0.8f);
    EXPECT_EQ(ann->GetItems().at("hint"), 3);
    EXPECT_EQ(ann->FindPackProgress("pack_a", PACKS_EASY)->GetLevel(0)->GetProgress(), (std::vector<int32_t>{7, 3}));
    EXPECT_FALSE(ann->FindPackProgress("pack_a", PACKS_EASY)->GetLevel(1)->IsOpen());
    EXPECT_EQ(ann->GetCounter("player_slots_amount"), 2);
}

TEST(PlayersSave, SeveralProfilesWithPacksInBothListsRoundTrip) {
    test::SaveFolder folder;
    ZCPlayerList list;
    for (int i = 0; i < 5; ++i) {
        gPlayer_Solitaire* player = Named((L"Player " + std::to_wstring(i) + L" \u00e9\u4e2d").c_str());
        player->SetCounter("player_money", 100 * i);
        // Multiples of 0.25 are exact in a float, and the binary file keeps the value unrounded,
        // so the comparison below can demand equality.
        player->SetMusicVolume(0.25f * static_cast<float>(i));
        player->SetPassedTutorial(i % 2 == 0);
        player->SetGameCursor(i % 3 == 0);
        player->SetDifficulty(i % 2);
        for (int p = 0; p <= i; ++p) {
            const std::string name = "pack_" + std::to_string(p);
            player->OpenPack(name, PACKS_EASY);
            player->OpenPack(name, PACKS_HARD);
            player->AddOpenLevel(name, PACKS_EASY);
            // Index 1 is the level just added by AddOpenLevel, since OpenPack made index 0. The -5
            // checks that negative scores keep their sign.
            player->GetLevelInfo(name, 1, PACKS_EASY)->GetProgress() = {p, i, -5};
            player->SetLastLevel(name, p);
        }
        list.Add(player);
    }
    // Profile 3 is not the first one, so a load that ignored the current flag and fell back to the
    // first would be caught.
    list.SelectByName(list.GetPlayer(3)->GetName());
    list.Save(folder.Path());
    ASSERT_TRUE(list.LastSaveSucceeded());

    ZCPlayerList back;
    ASSERT_TRUE(back.Load(folder.Path(), ""));
    ASSERT_EQ(back.GetCount(), 5);
    EXPECT_EQ(back.GetCurrent(), back.GetPlayer(3));
    for (int i = 0; i < 5; ++i) {
        const gPlayer_Solitaire* a = list.GetPlayer(i);
        const gPlayer_Solitaire* b = back.GetPlayer(i);
        EXPECT_EQ(a->GetName(), b->GetName());
        EXPECT_EQ(a->GetMusicVolume(), b->GetMusicVolume());
        EXPECT_EQ(a->GetPassedTutorial(), b->GetPassedTutorial());
        EXPECT_EQ(a->GetGameCursor(), b->GetGameCursor());
        EXPECT_EQ(a->GetDifficulty(), b->GetDifficulty());
        EXPECT_EQ(a->GetCounter("player_money"), b->GetCounter("player_money"));
        for (int selector : {PACKS_EASY, PACKS_HARD}) {
            ASSERT_EQ(a->GetPacks(selector).size(), b->GetPacks(selector).size());
            for (size_t p = 0; p < a->GetPacks(selector).size(); ++p) {
                const gPackProgress& x = a->GetPacks(selector)[p];
                const gPackProgress& y = b->GetPacks(selector)[p];
                EXPECT_EQ(x.GetName(), y.GetName());
                EXPECT_EQ(x.GetLastLevel(), y.GetLastLevel());
                ASSERT_EQ(x.GetLevelCount(), y.GetLevelCount());
                for (int32_t l = 0; l < x.GetLevelCount(); ++l) {
                    EXPECT_EQ(x.GetLevel(l)->IsOpen(), y.GetLevel(l)->IsOpen());
                    EXPECT_EQ(x.GetLevel(l)->GetProgress(), y.GetLevel(l)->GetProgress());
                }
            }
        }
    }
    // Saving what was read gives the same bytes.
    const std::string first = ReadFileString(folder.File());
    // Starting from loaded profiles, this also catches state that a load drops or reorders without
    // the field checks noticing.
    back.Save(folder.Path());
    EXPECT_EQ(ReadFileString(folder.File()), first);
}

TEST(PlayersSave, WithoutACurrentFlagTheFirstProfileBecomesCurrent) {
    test::SaveFolder folder;
    const std::string counters = test::DefaultCountersDocument();
    WriteFileString(folder.File(),
                    test::SaveFileImage(nullptr, {test::PlainRecord("Ann", counters), test::PlainRecord("Bob", counters)}));
    ZCPlayerList list;
    ASSERT_TRUE(list.Load(folder.Path(), ""));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetCurrent(), list.FindByName(L"Ann"));
}

TEST(PlayersSave, OnlyTheFirstOfTwoProfilesOfOneNameLoads) {
    test::SaveFolder folder;
    const std::string counters = test::DefaultCountersDocument();
    std::string second = test::PlainRecord("Ann", counters);
    // The offset skips the name's 4-byte length and 3 letters, two 4-byte volumes and the tutorial
    // flag: 4 + 3 + 4 + 4 + 1 = 16, the cursor flag. It depends on the name having three letters.
    // The changed flag is what tells the two Anns apart after loading.
    second[4 + 3 + 4 + 4 + 1] = 0;  // the second Ann draws no cursor
    const std::string current = "Ann";
    WriteFileString(folder.File(), test::SaveFileImage(&current, {test::PlainRecord("Ann", counters), second}));
    ZCPlayerList list;
    ASSERT_TRUE(list.Load(folder.Path(), ""));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.GetPlayer(0)->GetGameCursor());
}

TEST(PlayersSave, LoadAddsToTheProfilesAlreadyListed) {
    test::SaveFolder folder;
    WriteFileString(folder.File(), ReadFileString(GoldenPath()));
    ZCPlayerList list;
    list.Add(Named(L"Ann"));
    list.Add(Named(L"Zed"));
    // The file's Ann is refused because the name is taken, and Bob is appended after Zed. Bob is
    // also marked current in the file, which overrides the Ann who was current before the load.
    ASSERT_TRUE(list.Load(folder.Path(), ""));
    EXPECT_EQ(list.GetNames(), (std::deque<std::wstring>{L"Ann", L"Zed", L"Bob"}));
    EXPECT_EQ(list.GetCurrent(), list.FindByName(L"Bob"));
    EXPECT_FLOAT_EQ(list.FindByName(L"Ann")->GetSoundVolume(), 50.0f);  // the listed Ann stays
}

TEST(PlayersSave, AMissingFileIsNotDamage) {
    test::MessageLog log;
    test::SaveFolder folder;
    ZCPlayerList list;
    EXPECT_FALSE(list.Load(folder.Path(), ""));
    EXPECT_FALSE(list.Load("", ""));
    // An absent file is the normal state before a first save, so it must neither log a message nor
    // create anything in the folder.
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(folder.Names().empty());
}

TEST(PlayersSave, ANonEmptyStampIsRefusedAndTheFileSetAside) {
    test::MessageLog log;
    test::SaveFolder folder;
    const std::string golden = ReadFileString(GoldenPath());
    WriteFileString(folder.File(), golden);
    ZCPlayerList list;
    EXPECT_FALSE(list.Load(folder.Path(), "some stamp"));
    EXPECT_EQ(list.GetCount(), 0);
    const std::vector<std::string> aside = folder.Starting("players.save.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The set-aside file is the only one left, so the original was moved, not copied, and its
    // content stays available unchanged.
    EXPECT_EQ(folder.Names(), aside);
    EXPECT_EQ(ReadFileString(folder.Path() + aside[0]), golden);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("stamp"), std::string::npos) << log.Messages()[0];
    EXPECT_NE(log.Messages()[0].find(aside[0]), std::string::npos) << log.Messages()[0];
}

TEST(PlayersSave, AnEarlierSetAsideFileIsNeverReplaced) {
    test::MessageLog log;
    test::SaveFolder folder;
    for (int round = 0; round < 3; ++round) {
        WriteFileString(folder.File(), "damaged " + std::to_string(round));
        // Each round fails on a fresh file of the same name, so every set-aside name has to differ
        // from the ones before it.
        ZCPlayerList list;
        EXPECT_FALSE(list.Load(folder.Path(), ""));
    }
    const std::vector<std::string> aside = folder.Starting("players.save.damaged-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const std::string& name : aside) contents.push_back(ReadFileString(folder.Path() + name));
    // Sorting makes the comparison independent of the order in which the set-aside names are
    // listed.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"damaged 0", "damaged 1", "damaged 2"}));
    EXPECT_EQ(log.Messages().size(), 3u);
}

TEST(PlayersSave, ProfilesWithoutPacksWriteZeroCounts) {
    test::SaveFolder folder;
    ZCPlayerList list;
    list.Add(Named(L"A"));
    gPlayer_Solitaire* b = Named(L"B");
    // The pack is pushed directly because OpenPack would also give it an open first level, and
    // this case needs a pack with none.
    b->GetPacks(PACKS_EASY).push_back(gPackProgress("empty"));
    list.Add(b);
    list.Save(folder.Path());
    const std::string counters = test::DefaultCountersDocument();
    const std::string a = test::PlainRecord("A", counters);
    std::string bRecord = test::PlainRecord("B", counters);
    // B's easy count 1 and a pack record with no levels, then hard count 0.
    bRecord.resize(bRecord.size() - 8);
    bRecord += test::SaveBytes().Int(1).Text("empty").Int(-1).Int(0).Int(0).bytes;
    const std::string current = "A";
    EXPECT_EQ(ReadFileString(folder.File()), test::SaveFileImage(&current, {a, bRecord}));
}

}  // namespace
