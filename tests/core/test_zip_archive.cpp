/*
 * Checks that ZIP entries are listed and read back exactly, or refused with the right code,
 * through ZCFileSystem and through a ZCZipArchive object. The suite setup fills one temporary
 * folder with source files and archives, which the tests share; tests that need other archives
 * write them under new names, so the shared ones stay intact. The expected codes are 1 for
 * delivered content, RESULT_CONSUMED for an entry that is found but whose password or data is bad,
 * and -1 when the archive or the entry cannot be found or used.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "core/support/zip_fixture.h"
#include "engine/core/file_bytes.h"
#include "engine/core/file_system.h"
#include "engine/core/result_codes.h"
#include "engine/core/zip_archive.h"
#include "support/temp_folder.h"

namespace {

// One line is 44 bytes, so the loop stops after 69 copies, at 3036 bytes, and the cut to 3000 ends
// the text inside a line. Such repetition deflates well.
std::string RepeatedText() {
    std::string text;
    while (text.size() < 3000) text += "the quick brown fox jumps over the lazy dog\n";
    return text.substr(0, 3000);
}

// Gives the same bytes on every run, since the seed is fixed and the uint32_t arithmetic wraps
// modulo 2^32. The first state is 0xD3DC167E, so the first byte is 0xD3. Deflate finds next to
// nothing to shorten here, unlike in the repeated text.
std::string NoisyBytes(size_t size) {
    std::string bytes;
    uint32_t state = 12345;
    for (size_t i = 0; i < size; ++i) {
        // The top byte is used below because the low bits of a generator of this kind repeat after
        // short cycles.
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 24);
    }
    return bytes;
}

const std::string kText = RepeatedText();
const std::string kNoise = NoisyBytes(1000);
const std::string kImage = "not really an image";
// The archives are packed in this order, and the listing test spells the same order out again, so
// change both together.
const std::vector<std::string> kFiles = {"text.txt", "noise.bin", "a/b.png", "empty.txt"};

// The content stays empty unless the result is 1, which is why the failing cases can expect "".
struct Outcome {
    int result;
    std::string content;
};

// Archives made at run time: deflated and stored, plain and with a password.
class ZipArchiveTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The source files must be on disk before
    // MakeZip packs them by name.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<TempFolder>();
        folder_->Write("text.txt", kText);
        folder_->Write("noise.bin", kNoise);
        folder_->Write("a/b.png", kImage);
        folder_->Write("empty.txt", "");
        MakeZip(folder_->Path().string(), "plain.zip", kFiles);
        MakeZip(folder_->Path().string(), "stored.zip", kFiles, {"-0"});
        MakeZip(folder_->Path().string(), "secret.zip", kFiles, {"-P", "secret"});
        MakeZip(folder_->Path().string(), "secret_stored.zip", kFiles, {"-0", "-P", "secret"});
        // This archive is built in memory rather than packed from the folder, and its single entry
        // is called note.txt.
        folder_->Write("crc_checked.zip", MakeEncryptedStoredZip("note.txt", kText, "secret"));
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::string File(const std::string& name) { return folder_->File(name); }

    static Outcome Read(const std::string& archive, const std::string& entry,
                        const std::string& password) {
        ZSFileBytes bytes;
        const int result = ZCFileSystem::ReadArchiveEntry(archive, entry, password, bytes);
        Outcome outcome{result, {}};
        if (result == 1) {
            // Reads one position past the content, so the buffer must hold size + 1 bytes, even
            // for an empty entry.
            EXPECT_EQ(bytes.data[bytes.size], 0) << "a 0 byte follows the content";
            // The explicit size keeps content with 0 bytes inside it whole; noise may contain
            // them.
            outcome.content.assign(bytes.data.get(), bytes.size);
        } else {
            EXPECT_FALSE(bytes.data) << "a failed read holds nothing";
        }
        return outcome;
    }

    // A copy of an archive with one change made to its bytes.
    template <typename Change>
    static std::string Damaged(const std::string& archive, const std::string& name, Change change) {
        // The change works on a string in memory and may also resize it. The result goes to a new
        // file whose path is returned, so a test must pick a name that no other archive uses.
        std::string bytes = ReadFileString(File(archive));
        change(bytes);
        return folder_->Write(name, bytes);
    }

    static std::unique_ptr<TempFolder> folder_;
};

std::unique_ptr<TempFolder> ZipArchiveTest::folder_;

TEST_F(ZipArchiveTest, ReadsEntriesOfEveryKind) {
    struct Case {
        std::string archive, entry, password;
        int result;
        std::string content;
    };
    const Case cases[] = {
        {"plain.zip", "text.txt", "", 1, kText},
        {"plain.zip", "text.txt", "secret", 1, kText},  // a plain entry ignores the password
        {"plain.zip", "noise.bin", "", 1, kNoise},
        {"stored.zip", "text.txt", "", 1, kText},
        {"stored.zip", "a/b.png", "secret", 1, kImage},
        {"secret.zip", "text.txt", "secret", 1, kText},
        {"secret.zip", "noise.bin", "secret", 1, kNoise},
        {"secret.zip", "empty.txt", "secret", 1, ""},
        {"secret_stored.zip", "text.txt", "secret", 1, kText},
        {"crc_checked.zip", "note.txt", "secret", 1, kText},
        {"plain.zip", "empty.txt", "", 1, ""},
        // Wrong or missing passwords are refused, never returned as data.
        {"secret.zip", "text.txt", "Secret", RESULT_CONSUMED, ""},
        {"secret.zip", "text.txt", "", RESULT_CONSUMED, ""},
        {"secret_stored.zip", "noise.bin", "secret!", RESULT_CONSUMED, ""},
        {"crc_checked.zip", "note.txt", "wrong", RESULT_CONSUMED, ""},
        // Names match byte for byte, with their inner path.
        {"plain.zip", "a/b.png", "", 1, kImage},
        {"plain.zip", "A/b.png", "", -1, ""},
        {"plain.zip", "b.png", "", -1, ""},
        {"secret.zip", "missing.txt", "secret", -1, ""},
        {"no_such.zip", "text.txt", "", -1, ""},
        {"text.txt", "text.txt", "", -1, ""},  // not an archive
    };
    for (const Case& test : cases) {
        // Names the failing row, since all rows share the same two expectations.
        SCOPED_TRACE(test.archive + " " + test.entry + " password '" + test.password + "'");
        const Outcome outcome = Read(File(test.archive), test.entry, test.password);
        EXPECT_EQ(outcome.result, test.result);
        EXPECT_EQ(outcome.content, test.content);
    }
}

TEST_F(ZipArchiveTest, ListsEveryEntryInArchiveOrder) {
    for (const char* archive : {"plain.zip", "secret.zip", "secret_stored.zip"}) {
        // The entry put in beforehand shows that listing appends to the queue instead of clearing
        // it. No password is passed for the encrypted archives, as their names are stored
        // readable.
        std::deque<std::string> names = {"kept"};
        ZCFileSystem::ListZipEntries(File(archive), names);
        EXPECT_EQ(names, (std::deque<std::string>{"kept", "text.txt", "noise.bin", "a/b.png", "empty.txt"}))
            << archive;
    }
    // One queue serves both failing calls, so a name added by either of them is caught.
    std::deque<std::string> names;
    ZCFileSystem::ListZipEntries(File("text.txt"), names);
    ZCFileSystem::ListZipEntries(File("no_such.zip"), names);
    EXPECT_TRUE(names.empty());
}

TEST_F(ZipArchiveTest, ListsLongNamesWhole) {
    // Over 260 bytes, with a common start longer than that.
    const std::string folder = std::string(200, 'f') + "/" + std::string(100, 'g');
    // Each name is 310 bytes and the two share their first 307, so names cut at 260 would come out
    // equal. The folder parts stay at 200 and 100 bytes because common file systems limit a single
    // part to 255.
    const std::string longName = folder + "/name.txt";
    const std::string otherName = folder + "/name.png";
    folder_->Write(longName, "long");
    folder_->Write(otherName, "other");
    MakeZip(folder_->Path().string(), "long.zip", {longName, otherName});
    std::deque<std::string> names;
    ZCFileSystem::ListZipEntries(File("long.zip"), names);
    EXPECT_EQ(names, (std::deque<std::string>{longName, otherName}));
    // Different contents prove that each long name leads to its own entry.
    EXPECT_EQ(Read(File("long.zip"), longName, "").content, "long");
    EXPECT_EQ(Read(File("long.zip"), otherName, "").content, "other");
}

TEST_F(ZipArchiveTest, DamagedEntriesFail) {
    const auto flipMiddle = [](const std::string& archive, const std::string& entry) {
        return [archive, entry](std::string& bytes) {
            const ZipEntryOffsets at = FindZipEntry(bytes, entry);
            // XOR with a nonzero value is sure to change the byte. In stored.zip noise.bin takes
            // 1000 bytes, so its byte 500 is hit.
            bytes.at(at.data + at.compressedSize / 2) ^= 0x5a;
        };
    };
    // Patches the central directory record only; the local header keeps its old value. The
    // captures are copies because the returned lambda outlives the parameters.
    const auto setCentral32 = [](const std::string& entry, size_t field, uint32_t value) {
        return [entry, field, value](std::string& bytes) {
            PatchLittleEndian32(bytes, FindZipEntry(bytes, entry).central + field, value);
        };
    };
    struct Case {
        std::string label;
        std::string path;
        std::string entry, password;
        int result;
    };
    // All the damaged copies are written while this array is built, before the first read. The
    // true size of text.txt is 3000, so 10 falls short of it and 4000 exceeds it, while 0xfffffff0
    // lies 16 below 2^32.
    const Case cases[] = {
        {"deflated stream damaged", Damaged("plain.zip", "d1.zip", flipMiddle("plain.zip", "text.txt")),
         "text.txt", "", RESULT_CONSUMED},
        {"stored data damaged", Damaged("stored.zip", "d2.zip", flipMiddle("stored.zip", "noise.bin")),
         "noise.bin", "", RESULT_CONSUMED},
        {"encrypted data damaged", Damaged("secret.zip", "d3.zip", flipMiddle("secret.zip", "noise.bin")),
         "noise.bin", "secret", RESULT_CONSUMED},
        {"size far beyond the stream",
         Damaged("secret.zip", "d4.zip", setCentral32("text.txt", kCentralUncompressedSize, 0x7ffffff0u)),
         "text.txt", "secret", RESULT_CONSUMED},
        {"size over what memory may hold",
         Damaged("secret.zip", "d5.zip", setCentral32("text.txt", kCentralUncompressedSize, 0xfffffff0u)),
         "text.txt", "secret", RESULT_CONSUMED},
        {"size smaller than the stream",
         Damaged("secret.zip", "d6.zip", setCentral32("text.txt", kCentralUncompressedSize, 10)),
         "text.txt", "secret", RESULT_CONSUMED},
        {"size larger than the stream",
         Damaged("secret.zip", "d7.zip", setCentral32("text.txt", kCentralUncompressedSize, 4000)),
         "text.txt", "secret", RESULT_CONSUMED},
        {"stream beyond the archive",
         Damaged("secret.zip", "d8.zip", setCentral32("text.txt", kCentralCompressedSize, 0x10000000u)),
         "text.txt", "secret", RESULT_CONSUMED},
        {"unknown method",
         Damaged("plain.zip", "d9.zip",
                 [](std::string& bytes) {
                     // Both records get the same method, so the read fails over the method itself
                     // and not over a mismatch between the two.
                     const ZipEntryOffsets at = FindZipEntry(bytes, "text.txt");
                     PatchLittleEndian16(bytes, at.central + 10, 12);
                     PatchLittleEndian16(bytes, at.local + kLocalMethod, 12);
                 }),
         "text.txt", "", -1},
        {"cut in half",
         Damaged("plain.zip", "d10.zip", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }),
         "text.txt", "", -1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        // Read also checks that each failure leaves the buffer without data.
        EXPECT_EQ(Read(test.path, test.entry, test.password).result, test.result);
    }
    // The damage stays with its entry: the others still read.
    EXPECT_EQ(Read(File("d1.zip"), "noise.bin", "").content, kNoise);
    EXPECT_EQ(Read(File("d3.zip"), "text.txt", "secret").content, kText);
}

TEST_F(ZipArchiveTest, ArchiveObjectReadsSeveralEntriesAndCloses) {
    ZCZipArchive archive;
    EXPECT_FALSE(archive.IsOpen());
    // One buffer serves all the reads below, so each successful read has to replace what the
    // previous one left.
    ZSFileBytes bytes;
    EXPECT_EQ(archive.ReadEntry("text.txt", "", bytes), -1);
    // An ASSERT, because the reads that follow mean nothing without an open archive.
    ASSERT_TRUE(archive.Open(File("secret.zip")));
    EXPECT_EQ(archive.ReadEntry("a/b.png", "secret", bytes), 1);
    EXPECT_EQ(std::string(bytes.data.get(), bytes.size), kImage);
    EXPECT_EQ(archive.ReadEntry("text.txt", "secret", bytes), 1);
    EXPECT_EQ(bytes.size, kText.size());
    archive.Close();
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_FALSE(archive.Open(File("text.txt")));
}

}  // namespace
