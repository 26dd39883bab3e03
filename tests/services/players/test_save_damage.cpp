/*
 * Feeds damaged save bytes to ZCPlayerList::Load and checks that it refuses them without harm to
 * the list or loss of the file. Most cases go through ExpectRefused, which writes the bytes, loads
 * them into a list that already holds a profile and then inspects the list, the folder, the
 * message log and the largest allocation. The bytes are cut or patched copies of a stored good
 * file, or are built field by field so that a single count or length is wrong. The last test
 * checks the allocation watch itself, because the bound in ExpectRefused rests on it.
 */
#include <gtest/gtest.h>

#include "game/services/players/player_list.h"
#include "services/support/allocation_watch.h"
#include "services/support/message_log.h"
#include "services/support/save_bytes.h"
#include "services/support/save_folder.h"
#include "support/temp_folder.h"

namespace {

// The largest int32_t is a positive number, so a check for negative counts alone would let it
// through. Reserving room for that many entries would break the allocation bound in ExpectRefused.
constexpr int32_t kHuge = 0x7FFFFFFF;

// Returns a fresh copy on each call, so a test can patch its bytes without affecting the next
// case.
std::string Golden() {
    return ReadFileString(std::string(ZOR_SOURCE_DIR) + "/tests/services/golden/two_players.save");
}

// Loads the bytes into a list that already holds one profile and checks
// everything a damaged file must give: false, the list unchanged, the file
// set aside byte for byte, one message, no allocation anywhere near a
// damaged count.
void ExpectRefused(const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    test::MessageLog log;
    test::SaveFolder folder;
    WriteFileString(folder.File(), bytes);
    ZCPlayerList list;
    // The pointer is kept beside the list so that the check of GetCurrent can prove it is still
    // the same object, not an equal one read from somewhere else.
    auto* kept = new gPlayer_Solitaire;
    kept->SetName(L"Kept");
    list.Add(kept);
    // Both results start at values that fail the checks or say nothing, and are declared outside
    // the block because they are read after the watch has ended.
    size_t largest = 0;
    bool loaded = true;
    {
        // The watch lives only around Load, so allocations made by the checks and the file reads
        // below do not count.
        test::AllocationWatch watch;
        loaded = list.Load(folder.Path(), "");
        largest = watch.Largest();
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(list.GetNames(), (std::deque<std::wstring>{L"Kept"}));
    EXPECT_EQ(list.GetCurrent(), kept);
    const std::vector<std::string> aside = folder.Starting("players.save.damaged-");
    // This must stop the function on a mismatch, since aside[0] is read two lines further down.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder.Names(), aside) << "nothing else is left, players.save is gone";
    EXPECT_EQ(ReadFileString(folder.Path() + aside[0]), bytes);
    EXPECT_EQ(log.Messages().size(), 1u);
    // The bound grows with the input: a file of 100 bytes may cause single allocations below 65636
    // bytes. Ordinary buffers fit in that, while room reserved for kHuge entries does not.
    EXPECT_LT(largest, bytes.size() + (1u << 16)) << "largest allocation";
}

TEST(SaveDamage, EveryCutBeforeTheEndMarkIsRefused) {
    const std::string golden = Golden();
    // The end mark itself is never read: only cuts before it are damage.
    for (size_t length = 0; length + 1 < golden.size(); ++length)
        ExpectRefused(golden.substr(0, length), "cut at " + std::to_string(length));
}

TEST(SaveDamage, TheEndMarkIsNeverRead) {
    test::SaveFolder folder;
    const std::string golden = Golden();
    // Dropping one byte gives the one length that the loop in the test above leaves out. For a
    // file of 100 bytes that loop cuts to 0 through 98, and this is the cut to 99.
    WriteFileString(folder.File(), golden.substr(0, golden.size() - 1));
    ZCPlayerList list;
    EXPECT_TRUE(list.Load(folder.Path(), ""));
    EXPECT_EQ(list.GetCount(), 2);
    // Loading stops before the end mark, so bytes added behind it change nothing either.
    WriteFileString(folder.File(), golden + "trailing bytes");
    ZCPlayerList more;
    EXPECT_TRUE(more.Load(folder.Path(), ""));
    EXPECT_EQ(more.GetCount(), 2);
}

TEST(SaveDamage, ContentThatIsNotASaveFileIsRefused) {
    std::string noMagic = Golden();
    // The offset is searched for, not written down, so the test keeps working when the fields
    // before the counters document change length. The assertion guards the replace and the index
    // below, which need a real position.
    const size_t magic = noMagic.find("bplist00");
    ASSERT_NE(magic, std::string::npos);
    // The replacement has the same eight characters' length, so the stored counters length still
    // fits and only the magic is wrong.
    noMagic.replace(magic, 8, "xplist00");
    ExpectRefused(noMagic, "no bplist00 magic");

    // Starts again from an intact copy, so the magic is right here and the refusal has to come
    // from the content behind it.
    std::string brokenCounters = Golden();
    brokenCounters[magic + 8] = static_cast<char>(0xFF);  // the root object is no dictionary
    ExpectRefused(brokenCounters, "damaged counters document");

    ExpectRefused("<?xml version=\"1.0\"?>\n<players>\n  <player name=\"Ann\"/>\n</players>\n", "a text file");
    ExpectRefused(std::string(64, '\xFF'), "all bits set");
}

TEST(SaveDamage, NegativeAndHugeCountsAndLengthsAreRefused) {
    const std::string counters = test::DefaultCountersDocument();
    using test::SaveBytes;
    // A record of "Ann" up to and including its item count.
    auto head = [](int32_t items) {
        // The item count comes last, so a caller can append items or, with a bad count, simply
        // stop there. The fields before it are well formed and let the reader get as far as the
        // count.
        return SaveBytes().Text("Ann").Real(1).Real(1).Flag(0).Flag(1).Int(items);
    };
    auto withCounters = [&](int32_t length) {
        // The announced length is a parameter separate from the bytes that follow, which lets a
        // case make the two disagree.
        return head(0).Int(length).Raw(counters);
    };
    auto withPacks = [&](int32_t easy) {
        // Here the length matches the document, so reading gets past the counters and the pack
        // count is the value under test.
        return head(0).Int(static_cast<int32_t>(counters.size())).Raw(counters).Int(0).Int(easy);
    };
    auto pack = [&](int32_t levels) {
        // Announces one pack and ends at its level count. The callers append a level's flag and
        // result count to reach one step deeper.
        return withPacks(1).Text("p").Int(-1).Int(levels);
    };
    // Each case is valid up to one bad value. Many have 64 zero bytes behind that value, so the
    // file does not simply end there and the refusal cannot rest on running out of bytes at once.
    // The case about the counters length announces three bytes fewer than the document has, with
    // 40 zero bytes following.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"negative profile count", SaveBytes().Flag(0).Int(-1).Raw(std::string(64, '\0')).bytes},
        {"huge profile count", SaveBytes().Flag(0).Int(kHuge).Raw(std::string(64, '\0')).bytes},
        {"negative current name length", SaveBytes().Flag(1).Int(-5).Int(0).bytes},
        {"huge current name length", SaveBytes().Flag(1).Int(kHuge).Raw("Ann").bytes},
        {"negative name length", SaveBytes().Flag(0).Int(1).Int(-1).Raw(std::string(64, '\0')).bytes},
        {"huge name length", SaveBytes().Flag(0).Int(1).Int(kHuge).Raw(std::string(64, '\0')).bytes},
        {"negative item count", SaveBytes().Flag(0).Int(1).Raw(head(-1).bytes).Raw(std::string(64, '\0')).bytes},
        {"huge item count", SaveBytes().Flag(0).Int(1).Raw(head(kHuge).bytes).Raw(std::string(64, '\0')).bytes},
        {"huge item key", SaveBytes().Flag(0).Int(1).Raw(head(1).Int(kHuge).bytes).Raw(std::string(64, '\0')).bytes},
        {"negative counters length", SaveBytes().Flag(0).Int(1).Raw(withCounters(-1).bytes).bytes},
        {"huge counters length", SaveBytes().Flag(0).Int(1).Raw(withCounters(kHuge).bytes).bytes},
        {"counters length past the document",
         SaveBytes().Flag(0).Int(1).Raw(withCounters(static_cast<int32_t>(counters.size()) - 3).bytes)
             .Raw(std::string(40, '\0')).bytes},
        {"negative pack count", SaveBytes().Flag(0).Int(1).Raw(withPacks(-1).bytes).Int(0).bytes},
        {"huge pack count", SaveBytes().Flag(0).Int(1).Raw(withPacks(kHuge).bytes).Int(0).bytes},
        {"negative level count", SaveBytes().Flag(0).Int(1).Raw(pack(-1).bytes).Int(0).bytes},
        {"huge level count", SaveBytes().Flag(0).Int(1).Raw(pack(kHuge).bytes).Int(0).bytes},
        {"huge result count", SaveBytes().Flag(0).Int(1).Raw(pack(1).Flag(1).Int(kHuge).bytes).Int(0).bytes},
        {"negative result count", SaveBytes().Flag(0).Int(1).Raw(pack(1).Flag(1).Int(-2).bytes).Int(0).bytes},
        {"huge pack name", SaveBytes().Flag(0).Int(1).Raw(withPacks(1).Int(kHuge).bytes).Int(0).bytes},
    };
    for (const auto& c : cases) ExpectRefused(c.bytes, c.what);
}

TEST(SaveDamage, AFolderInPlaceOfTheFileIsSetAside) {
    test::MessageLog log;
    test::SaveFolder folder;
    // ExpectRefused cannot be used for this case, as it writes and reads back a regular file. A
    // folder has no bytes to read but can be renamed like a file.
    std::filesystem::create_directory(folder.File());
    ZCPlayerList list;
    EXPECT_FALSE(list.Load(folder.Path(), ""));
    EXPECT_EQ(folder.Starting("players.save.damaged-").size(), 1u);
    EXPECT_EQ(log.Messages().size(), 1u);
    // The next save writes a fresh file.
    list.Add(new gPlayer_Solitaire);
    // This can only work because Load moved the folder away; a file cannot be renamed over a
    // folder.
    list.Save(folder.Path());
    EXPECT_TRUE(list.LastSaveSucceeded());
}

}  // namespace

namespace {

// The bound above means something only when the watch sees allocations.
TEST(SaveDamage, TheAllocationWatchSeesLargeRequests) {
    // The watch has to exist before the vector is made. The request of 3 << 20, or 3145728 bytes,
    // is far above the 65536 bytes of slack in ExpectRefused.
    test::AllocationWatch watch;
    std::vector<char> big(3u << 20);
    EXPECT_GE(watch.Largest(), big.size());
}

}  // namespace
