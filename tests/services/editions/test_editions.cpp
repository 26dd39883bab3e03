/*
 * Loads edition lists from property list files and selects one edition by name, first on small
 * written files and then on the shipped list. A load replaces the full list, and a selection
 * copies one edition out of it; when either fails, the earlier content must stay usable. Resources
 * are addressed as folder, space, file name, and the folder has to be mounted before a load.
 */
#include <gtest/gtest.h>

#include "engine/core/binary_plist.h"
#include "game/services/app/game_app.h"
#include "game/services/editions/editions.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"

namespace {

// The two editions have different keys on purpose: classic has no chain, and chain has neither
// bowling nor company. A key left over from an earlier selection would show up.
const char kEditions[] =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
    "<key>classic</key><dict><key>company</key><string>zorvane</string><key>product</key><string>one</string>"
    "<key>bowling</key><true/></dict>"
    "<key>chain</key><dict><key>chain</key><true/><key>product</key><string>two</string></dict>"
    "</dict></plist>";

class Editions : public testing::Test {
protected:
    void SetUp() override {
        // The test's own name goes into the folder name, so no two tests of this fixture share
        // files.
        folder = "Editions_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    std::string Name(const std::string& file) const { return folder + " " + file; }
    // Writing comes before mounting so that the file is there when the folder is read. The
    // assertion leaves only this helper on failure, not the calling test.
    void WriteAndMount(const std::string& file, const std::string& bytes) {
        resources.Write(folder, file, bytes);
        ASSERT_EQ(resources.Mount(folder), 1);
    }

    test::ResourceScope resources;
    std::string folder;
};

TEST_F(Editions, NamesMatchExactly) {
    WriteAndMount("editions.plist", kEditions);
    ZCEditions editions;
    EXPECT_TRUE(editions.Load(Name("editions.plist").c_str(), nullptr));
    // A null edition name loads the list without selecting anything.
    EXPECT_TRUE(editions.GetSelected().Entries().empty());
    EXPECT_FALSE(editions.Select("Classic"));
    // Neither letter case nor a trailing space is forgiven.
    EXPECT_FALSE(editions.Select("classic "));
    EXPECT_FALSE(editions.Select(nullptr));
    EXPECT_TRUE(editions.GetSelected().Entries().empty());
    EXPECT_TRUE(editions.Select("classic"));
    EXPECT_EQ(editions.GetSelected().GetString("product"), "one");
    EXPECT_FALSE(editions.Select("unknown"));
    EXPECT_EQ(editions.GetSelected().GetString("product"), "one") << "a failed selection changes nothing";
}

TEST_F(Editions, ReselectingReplacesTheWholeCopy) {
    WriteAndMount("editions.plist", kEditions);
    ZCEditions editions;
    ASSERT_TRUE(editions.Load(Name("editions.plist").c_str(), "classic"));
    EXPECT_TRUE(editions.GetSelected().GetBool("bowling"));
    EXPECT_FALSE(editions.GetSelected().GetBool("chain")) << "an edition without chain plays pairs";
    ASSERT_TRUE(editions.Select("chain"));
    EXPECT_TRUE(editions.GetSelected().GetBool("chain"));
    // Selecting replaces the copy and does not merge into it, so keys that only classic has are
    // gone.
    EXPECT_FALSE(editions.GetSelected().HasKey("bowling"));
    EXPECT_FALSE(editions.GetSelected().HasKey("company"));
    EXPECT_EQ(editions.GetSelected().GetString("product"), "two");
}

TEST_F(Editions, TheBinaryFormReadsWithTheFilesOwnSize) {
    ZOR::gPlist text;
    // The size leaves out the terminating zero of the array, which is not part of the document.
    text.LoadMemory(kEditions, sizeof kEditions - 1);
    const std::vector<uint8_t> binary = WriteBinaryPlist(text.Entries());
    // Binary data may contain zero bytes, so the string is built from the range and not from a C
    // string. A binary property list is read starting from a trailer at its very end, which makes
    // the exact file size essential.
    WriteAndMount("editions.plist", std::string(binary.begin(), binary.end()));
    ZCEditions editions;
    ASSERT_TRUE(editions.Load(Name("editions.plist").c_str(), "chain")) << editions.GetLoadError();
    EXPECT_TRUE(editions.GetSelected().GetBool("chain"));
    EXPECT_EQ(resources.Manager().Lookup(Name("editions.plist").c_str())->useCount, 0) << "released";
}

TEST_F(Editions, ADamagedOrMissingFileKeepsTheOldContentAndTellsWhy) {
    WriteAndMount("editions.plist", kEditions);
    resources.Write(folder, "broken.plist", "<plist version=\"1.0\"><dict><key>x</key>");
    // The explicit length covers 8 characters of signature, 2 control bytes and 7 letters, 17 in
    // all. The valid signature marks the content as binary, so this case fails in a different form
    // from the broken XML.
    resources.Write(folder, "binary.plist", std::string("bplist00\x01\x02garbage", 17));
    resources.Write(folder, "empty.plist", "");
    // These files were written after the mount, so the folder is loaded again before they are
    // looked up.
    ASSERT_EQ(resources.Manager().Load(folder.c_str()), 1);
    ZCEditions editions;
    ASSERT_TRUE(editions.Load(Name("editions.plist").c_str(), "classic"));
    // The last name was never written and covers the case of an absent file. The error text has to
    // contain the name of the file that failed.
    for (const char* file : {"broken.plist", "binary.plist", "empty.plist", "missing.plist"}) {
        EXPECT_FALSE(editions.Load(Name(file).c_str(), "classic")) << file;
        EXPECT_NE(editions.GetLoadError().find(file), std::string::npos) << editions.GetLoadError();
        // Both halves are checked after each failure: the full list still has chain, and the
        // selected copy is still classic.
        EXPECT_TRUE(editions.GetAll().HasKey("chain")) << file;
        EXPECT_EQ(editions.GetSelected().GetString("product"), "one") << file;
    }
}

TEST(ShippedEditions, AllThreeLoadWithEveryKey) {
    test::ResourceScope resources;
    StagedDataLink data;
    ASSERT_EQ(resources.Mount("data/share/main/other"), 1);
    ZCEditions editions;
    ASSERT_TRUE(editions.Load("data/share/main/other editions.plist", nullptr)) << editions.GetLoadError();
    EXPECT_EQ(editions.GetAll().Entries().size(), 3u);
    // Holds just the values that differ between editions. Chain has its own tutorial, bowling its
    // own gameplay windows, and each sets at most one of the two mode flags.
    const struct {
        const char* name;
        const char* product;
        bool chain;
        bool bowling;
        const char* tutorial;
        const char* windows;
    } expected[] = {
        {"classic", "solitaire", false, false, "tutorial.xml", "gameplay_windows.xml"},
        {"chain", "solitaire-chain", true, false, "tutorial_chain.xml", "gameplay_windows.xml"},
        {"bowling", "solitaire-bowling", false, true, "tutorial.xml", "gameplay_windows_bowling.xml"},
    };
    const std::string other = "data/share/main/other ";
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(editions.Select(e.name));
        const ZOR::gPlist& edition = editions.GetSelected();
        // The checks below name 18 different keys, so the count rules out extra ones. It also
        // matters for the flags expected to be false, since GetBool answers false for an absent
        // key as well.
        EXPECT_EQ(edition.Entries().size(), 18u);
        EXPECT_EQ(edition.GetString("company"), "zorvane");
        EXPECT_EQ(edition.GetString("product"), e.product);
        EXPECT_EQ(edition.GetBool("chain"), e.chain);
        EXPECT_EQ(edition.GetBool("bowling"), e.bowling);
        EXPECT_FALSE(edition.GetBool("default_player"));
        EXPECT_FALSE(edition.GetBool("f2p"));
        EXPECT_FALSE(edition.GetBool("free"));
        // These three keys must be present with an empty text, so presence is checked separately
        // from the value.
        EXPECT_TRUE(edition.HasKey("ad") && edition.GetString("ad").empty());
        EXPECT_TRUE(edition.HasKey("url_file") && edition.GetString("url_file").empty());
        EXPECT_TRUE(edition.HasKey("exe_file") && edition.GetString("exe_file").empty());
        // The file entries hold complete resource names, folder included, and can be passed on
        // without adding a prefix.
        EXPECT_EQ(edition.GetString("player"), other + "player.xml");
        EXPECT_EQ(edition.GetString("trophies"), other + "trophies.xml");
        EXPECT_EQ(edition.GetString("leaderboard"), other + "leaderboards.xml");
        EXPECT_EQ(edition.GetString("scenes"), other + "scenes.xml");
        EXPECT_EQ(edition.GetString("gameplay_settings"), other + "gameplay_settings.xml");
        EXPECT_EQ(edition.GetString("tutorial"), other + e.tutorial);
        EXPECT_EQ(edition.GetString("gameplay_windows"), other + e.windows);
        EXPECT_EQ(edition.GetString("window_title"), std::string("edition_title_") + e.name);
    }
}

}  // namespace
