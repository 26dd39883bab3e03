/*
 * Runs the zpack program as a child process and checks its exit status, output and error text.
 * Each test starts in a temporary folder that SetUp fills with a sample, a password file, and one
 * plain and one encrypted archive made by the system's zip command. The tests then pack and print
 * files, read from each kind of container, and go through the failures. The zip command must be
 * installed, since SetUp fails without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_folder.h"

namespace {

// Joined by the compiler as adjacent literals, so ZOR_BINARY_DIR must be a string literal and not
// a variable.
const std::string kZpack = ZOR_BINARY_DIR "/bin/zpack";
const std::string kPassword = "tr0ub4dor&3-horse";

ProgramResult Zpack(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {kZpack};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command);
}

// Builds repetitive lines, which pack well, and a binary tail. The explicit length of 15 keeps the
// tail whole; without it the string would end at the leading zero byte. The result has 5019 bytes:
// 5004 of lines and the 15.
std::string Sample() {
    std::string text;
    for (int i = 0; text.size() < 5000; ++i) text += "line " + std::to_string(i % 37) + "\n";
    text += std::string("\0\x01\xff binary tail", 15);
    return text;
}

class ZpackTest : public testing::Test {
protected:
    void SetUp() override {
        folder_.Write("sample.txt", Sample());
        folder_.Write("sub/inner.txt", "inner");
        // The file ends in a newline that is not part of the password, so reading the encrypted
        // archive with it also proves that the newline is dropped.
        folder_.Write("password", kPassword + "\n");
        // Run inside the folder so that the entries get relative names such as "sub/inner.txt",
        // which the tests ask for later.
        ASSERT_EQ(RunProgram({"zip", "-q", "-X", "-P", kPassword, "secret.zip", "sample.txt", "sub/inner.txt"},
                             folder_.Path().string())
                      .status,
                  0);
        ASSERT_EQ(RunProgram({"zip", "-q", "-X", "plain.zip", "sample.txt"}, folder_.Path().string()).status, 0);
    }
    std::string File(const std::string& name) const { return folder_.File(name); }

    TempFolder folder_;
};

TEST_F(ZpackTest, LzoWritesAZorlzoFileThatCatReadsBack) {
    const ProgramResult packed = Zpack({"lzo", File("sample.txt"), File("sample.dat")});
    ASSERT_EQ(packed.status, 0) << packed.err;
    const std::string file = ReadFileString(File("sample.dat"));
    const uint32_t size = static_cast<uint32_t>(Sample().size());
    // The header is the name followed by the unpacked size in four bytes, lowest first: 5019 is
    // 0x139B, so 9B 13 00 00. The two upper bytes are written as fixed zeros, so this check holds
    // only for samples under 65536 bytes.
    EXPECT_EQ(file.substr(0, 10), std::string("zorlzo") + static_cast<char>(size & 0xff) +
                                      static_cast<char>(size >> 8) + std::string(2, '\0'));
    EXPECT_LT(file.size(), Sample().size());

    const ProgramResult shown = Zpack({"cat", File("sample.dat")});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, Sample());

    // Empty input is a case of its own: it must still produce a file that cat accepts and turns
    // back into nothing.
    folder_.Write("empty", "");
    ASSERT_EQ(Zpack({"lzo", File("empty"), File("empty.dat")}).status, 0);
    EXPECT_EQ(Zpack({"cat", File("empty.dat")}).out, "");
}

// One argument after cat means a file printed whole; two mean a container, folder or archive, and
// an entry in it. The last case gives a password for an archive that needs none, which must do no
// harm.
TEST_F(ZpackTest, CatReadsFromEveryContainer) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const std::string passwordFile = File("password");
    const Case cases[] = {
        {{"cat", File("sample.txt")}, Sample()},
        {{"cat", folder_.Path().string(), "sub/inner.txt"}, "inner"},
        {{"cat", File("plain.zip"), "sample.txt"}, Sample()},
        {{"cat", "--password-file", passwordFile, File("secret.zip"), "sub/inner.txt"}, "inner"},
        {{"cat", "--password-file", passwordFile, File("secret.zip"), "sample.txt"}, Sample()},
        {{"cat", "--password-file", passwordFile, File("plain.zip"), "sample.txt"}, Sample()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments.back());
        const ProgramResult result = Zpack(test.arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, test.out);
        // A successful run must leave stderr empty as well, so that stray warnings are noticed.
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(ZpackTest, ErrorsExitWithAMessageAndNeverShowThePassword) {
    folder_.Write("wrong", "not the password\n");
    // A correct name and a size of 16, followed by bytes that do not unpack to that size. The
    // length of 10 is needed to keep the zero bytes of the size.
    folder_.Write("broken.dat", std::string("zorlzo\x10\0\0\0", 10) + "garbage");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;  // part of what stderr says
    };
    // The rows run from wrong usage through unreadable files to password problems. The last one
    // puts the password itself on the command line, which is refused with the usage text and is
    // the likeliest place for it to be echoed.
    const Case cases[] = {
        {{}, "usage"},
        {{"unpack", File("sample.txt")}, "usage"},
        {{"lzo", File("sample.txt")}, "usage"},
        {{"lzo", File("absent"), File("out.dat")}, "cannot read"},
        {{"lzo", File("sample.txt"), File("no/such/folder/out.dat")}, "cannot write"},
        {{"cat"}, "usage"},
        {{"cat", File("absent")}, "no such file"},
        {{"cat", folder_.Path().string()}, "is a folder"},
        {{"cat", File("secret.zip")}, "name an entry"},
        {{"cat", File("broken.dat")}, "damaged"},
        {{"cat", folder_.Path().string(), "absent.txt"}, "cannot open"},
        {{"cat", File("sample.txt"), "entry"}, "not a zip archive"},
        {{"cat", File("secret.zip"), "missing.txt"}, "no readable entry"},
        {{"cat", File("secret.zip"), "sample.txt"}, "wrong or missing password"},
        {{"cat", "--password-file", File("wrong"), File("secret.zip"), "sample.txt"}, "wrong or missing password"},
        {{"cat", "--password-file", File("absent"), File("secret.zip"), "sample.txt"}, "cannot read the password file"},
        {{"cat", "--password-file", File("password")}, "usage"},
        {{"cat", "--password", kPassword, File("secret.zip"), "sample.txt"}, "usage"},
    };
    for (const Case& test : cases) {
        std::string label;
        for (const std::string& argument : test.arguments) label += argument + " ";
        // The whole command becomes the label, because many rows share the same last argument or
        // message.
        SCOPED_TRACE(label);
        const ProgramResult result = Zpack(test.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(test.message), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(kPassword), std::string::npos) << "the password was printed";
    }
    // The one row that could have written out.dat has an input that cannot be read, so nothing may
    // have been stored there.
    EXPECT_FALSE(ReadFileString(File("out.dat")).size());
}

}  // namespace
