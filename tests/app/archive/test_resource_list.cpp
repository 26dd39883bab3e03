/*
 * Checks the data staged beside the built program: the resource list, the archive password file
 * and the mounting of what the list names. The tests read the real staged files, so the build must
 * have produced them first. StagedResourceList supplies the entries both to the plain list test
 * and to the StagedMounts fixture, which mounts them and then tries to read pictures with the
 * right password, a wrong one or none.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/resource_entry.h"
#include "game/app/archive/archive_password.h"
#include "services/support/resource_scope.h"
#include "support/staged_data_link.h"
#include "support/temp_folder.h"

namespace {

const std::string kBin = std::string(ZOR_BINARY_DIR) + "/bin/";
const std::string kStaged = kBin + "data/";

// A file that cannot be opened gives an empty string, so callers have to check for that
// themselves.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ListEntry {
    std::string tag;
    std::string value;
};

std::vector<ListEntry> StagedResourceList() {
    pugi::xml_document document;
    // A failed load is recorded but does not stop the function. The document is then empty or
    // incomplete, and the caller may get no entries.
    EXPECT_TRUE(document.load_file((kStaged + "share/main/other/resource_list.xml").c_str()));
    std::vector<ListEntry> entries;
    for (const pugi::xml_node child : document.document_element().children())
        if (child.type() == pugi::node_element && child.attribute("value"))
            entries.push_back({child.name(), child.attribute("value").value()});
    return entries;
}

// The staged list names the game's folders and exactly one archive, and
// neither the language folders nor the packs.
TEST(ResourceList, NamesTheGameFoldersAndOneArchive) {
    const std::vector<ListEntry> entries = StagedResourceList();
    int archives = 0;
    std::vector<std::string> values;
    for (const ListEntry& entry : entries) {
        values.push_back(entry.value);
        // The length check keeps size() - 4 from wrapping around on short values. For
        // "data/share/loading.zip", 22 characters long, the comparison starts at position 18.
        if (entry.value.size() > 4 && entry.value.compare(entry.value.size() - 4, 4, ".zip") == 0) ++archives;
        EXPECT_NE(entry.value, "data/en");
        EXPECT_NE(entry.value, "data/ru");
        EXPECT_EQ(entry.value.find("Pack"), std::string::npos) << entry.value;
    }
    EXPECT_EQ(archives, 1);
    for (const char* folder : {"data/share/font", "data/share/sound", "data/share/fx", "data/share/gui"})
        EXPECT_NE(std::find(values.begin(), values.end(), folder), values.end()) << folder;
}

TEST(ArchivePassword, IsWrittenBesideTheProgramForItsOwnerOnly) {
    const std::string password = ReadArchivePassword(kBin);
    EXPECT_GE(password.size(), 8u);
    // The word struct is needed here because the function stat hides the type of the same name.
    struct stat info {};
    ASSERT_EQ(stat((kBin + kArchivePasswordFile).c_str(), &info), 0);
    // The mask picks the permission bits of group and others: mode 0600 leaves 0, while 0644 would
    // leave 044 and fail.
    EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(ArchivePassword, ReadWithoutLineBreakAndBounded) {
    TempFolder folder;
    const std::string base = folder.Path().string() + "/";
    EXPECT_EQ(ReadArchivePassword(base), "");  // no file
    WriteFileString(base + kArchivePasswordFile, "secret\n");
    EXPECT_EQ(ReadArchivePassword(base), "secret");
    // An overlong file must give an empty password, not one cut to the limit.
    WriteFileString(base + kArchivePasswordFile, std::string(300, 'x'));
    EXPECT_EQ(ReadArchivePassword(base), "");  // longer than any password
}

// Mounts the staged list's entries in order, the way the game does, and reads
// a picture from inside the archive with the password from its file.
class StagedMounts : public ::testing::Test {
protected:
    // 1 or -1 per entry, in list order.
    std::vector<int> MountAll(const std::string& password) {
        scope.Manager().SetArchivePassword(password);
        std::vector<int> results;
        for (const ListEntry& entry : StagedResourceList()) results.push_back(scope.Mount(entry.value));
        return results;
    }

    // Members are destroyed in reverse order, so the link goes before the scope that holds the
    // mounts.
    test::ResourceScope scope;
    StagedDataLink link;
};

TEST_F(StagedMounts, EveryPresentEntryMountsAndTheArchiveReadsWithThePassword) {
    const std::vector<ListEntry> entries = StagedResourceList();
    const std::vector<int> results = MountAll(ReadArchivePassword(kBin));
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(results.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Drops the leading "data/", which kStaged already ends with: "data/share/font" is looked
        // up as "share/font" below the staged folder.
        const bool present = std::filesystem::exists(kStaged + entries[i].value.substr(5));
        EXPECT_EQ(results[i], present ? 1 : -1) << entries[i].value;
        // A listed folder may be absent and then has to report -1, but a listed archive must
        // exist.
        if (entries[i].tag == "archive") {
            EXPECT_TRUE(present) << entries[i].value << " was not made";
        }
    }
    // The picture inside the archive is the generated one, byte for byte.
    const std::string original = ReadWhole(std::string(ZOR_BINARY_DIR) + "/archive/loading/loading_background.png");
    // Without this, an unreadable original would leave nothing to compare against.
    ASSERT_FALSE(original.empty());
    const uint8_t* bytes = scope.Manager().GetData("loading_background.png");
    ASSERT_NE(bytes, nullptr);
    const ZCResourceEntry* entry = scope.Manager().Lookup("loading_background.png");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->repositoryName, "data/share/loading.zip");
    // The sizes must agree before memcmp, which reads original.size() bytes from both buffers.
    ASSERT_EQ(static_cast<size_t>(entry->GetContentSize()), original.size());
    EXPECT_EQ(std::memcmp(bytes, original.data(), original.size()), 0);
    scope.Manager().Release("loading_background.png");
}

// The shipped archive is always encrypted: neither a wrong password nor
// none reads its pictures.
TEST_F(StagedMounts, AWrongPasswordReadsNothing) {
    // The mount results are ignored on purpose, since this test is about reading and not about
    // mounting.
    MountAll("not the password");
    EXPECT_EQ(scope.Manager().GetData("loading_logo.png"), nullptr);
}

// An empty password is a case of its own, apart from a wrong one.
TEST_F(StagedMounts, NoPasswordReadsNothing) {
    MountAll("");
    EXPECT_EQ(scope.Manager().GetData("loading_logo.png"), nullptr);
}

}  // namespace
