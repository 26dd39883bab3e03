// The zplist program run as a process on real files: conversions both ways,
// the listing, and failures that write nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/binary_plist.h"
#include "engine/core/plist.h"
#include "engine/core/xml_plist.h"
#include "tools/zplist/xml_document_writer.h"
#include "support/temp_folder.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that zplist runs
// with the test's own environment.
extern char** environ;

namespace {

// How a run ended. The status is the exit code, or -1 if the program could not be started or did
// not exit normally.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Runs zplist with the arguments, its output and errors caught in files.
Outcome RunZplist(const TempFolder& tmp, std::vector<std::string> args) {
    const std::string program = std::string(ZOR_BINARY_DIR) + "/bin/zplist";
    // A program expects its own path as argument 0. args is taken by value, so the caller's list
    // stays as it was.
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    // argv only points into the strings of args, so args must not change from here until the
    // program is started. The list has to end with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string outPath = tmp.File("stdout.txt"), errPath = tmp.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens the files as its descriptors 1 and 2. O_TRUNC matters because a test may run
    // zplist several times with the same folder, and old output must not show through.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno, so strerror gets the return
    // value.
    if (spawned != 0) return {-1, "", std::strerror(spawned)};
    int status = 0;
    // Waiting comes before the files are read; otherwise the output could still be incomplete.
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(outPath), Slurp(errPath)};
}

// One value of each common kind, with nesting, an escaped ampersand and binary data. The listing
// test below depends on its exact content.
const char* const kSource =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
    "<key>player_money</key><integer>150</integer>"
    "<key>name</key><string>Ada &amp; co</string>"
    "<key>ratio</key><real>0.75</real>"
    "<key>packs</key><array><dict><key>id</key><integer>1</integer><key>open</key><true/></dict></array>"
    "<key>blob</key><data>AAEC</data>"
    "</dict></plist>";

// Takes XML and binary files alike, as the tests pass both to it.
ZOR::gPlist LoadFile(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    ZOR::gPlist list;
    list.LoadMemory(bytes.data(), bytes.size());
    return list;
}

// Goes from XML to binary, back to XML and to binary again. If a step lost or changed a value, the
// second binary file would differ from the first.
TEST(Zplist, ConvertsBothWaysAndReadsBackEqual) {
    TempFolder tmp;
    WriteFileBytes(tmp.File("in.xml"), std::vector<uint8_t>(kSource, kSource + std::strlen(kSource)));

    Outcome r = RunZplist(tmp, {"to-binary", tmp.File("in.xml"), tmp.File("out.bplist")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Slurp(tmp.File("out.bplist")).substr(0, 8), "bplist00");
    r = RunZplist(tmp, {"to-xml", tmp.File("out.bplist"), tmp.File("back.xml")});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunZplist(tmp, {"to-binary", tmp.File("back.xml"), tmp.File("again.bplist")});
    ASSERT_EQ(r.status, 0) << r.err;

    const ZOR::gPlist source = LoadFile(tmp.File("in.xml"));
    // The lists are compared through their binary form, which reduces two nested structures to one
    // comparison of bytes.
    EXPECT_EQ(WriteBinaryPlist(LoadFile(tmp.File("back.xml")).Entries()), WriteBinaryPlist(source.Entries()));
    EXPECT_EQ(ReadFileBytes(tmp.File("again.bplist")), ReadFileBytes(tmp.File("out.bplist")));
    EXPECT_EQ(LoadFile(tmp.File("out.bplist")).GetInt("player_money"), 150);
    // The output is first written under a name ending in .partial, and a finished conversion must
    // not leave that file behind.
    EXPECT_FALSE(std::filesystem::exists(tmp.File("out.bplist.partial")));
}

// The keys are listed in sorted order, not in the order of the source, where player_money comes
// first. Each level of nesting is indented by two more spaces, and the count word follows the
// number: "1 element", "2 entries".
TEST(Zplist, ShowListsOneKeyALine) {
    TempFolder tmp;
    WriteFileBytes(tmp.File("in.xml"), std::vector<uint8_t>(kSource, kSource + std::strlen(kSource)));
    const Outcome r = RunZplist(tmp, {"show", tmp.File("in.xml")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "\"blob\": data 3 bytes: 00 01 02\n"
              "\"name\": string \"Ada & co\"\n"
              "\"packs\": array, 1 element\n"
              "  [0]: dict, 2 entries\n"
              "    \"id\": integer 1\n"
              "    \"open\": true\n"
              "\"player_money\": integer 150\n"
              "\"ratio\": real 0.75\n");
}

TEST(Zplist, FailuresReportAndWriteNothing) {
    TempFolder tmp;
    // Has the right first eight bytes, so it is taken for a binary list, but is far too short to
    // hold one.
    WriteFileBytes(tmp.File("damaged.bplist"), {'b', 'p', 'l', 'i', 's', 't', '0', '0', 1, 2, 3});
    const char* unsignedXml = "<plist><dict><key>u</key><uinteger>1</uinteger></dict></plist>";
    WriteFileBytes(tmp.File("unsigned.xml"),
                   std::vector<uint8_t>(unsignedXml, unsignedXml + std::strlen(unsignedXml)));
    // Each message is compared with the start of stderr, so rows without a final newline leave
    // room for more text after them. The unsigned value is refused only on the way to binary; the
    // row that turns it into XML gets as far as creating its output, whose folder is missing.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"to-xml", tmp.File("missing.xml"), tmp.File("out")}, "zplist: cannot open " + tmp.File("missing.xml")},
        {{"to-xml", tmp.File("damaged.bplist"), tmp.File("out")}, "zplist: Out of bounds getRange\n"},
        {{"show", tmp.File("damaged.bplist")}, "zplist: Out of bounds getRange\n"},
        {{"to-binary", tmp.File("unsigned.xml"), tmp.File("out")},
         "zplist: Plist Error: Can't serialize type unsigned int\n"},
        {{"to-xml", tmp.File("unsigned.xml"), tmp.File("no/such/folder/out")},
         "zplist: cannot create " + tmp.File("no/such/folder/out.partial")},
        {{"convert"}, "usage: "},
    };
    // All rows share one folder, so these checks also hold for whatever earlier rows might have
    // left there.
    for (const auto& c : cases) {
        const Outcome r = RunZplist(tmp, c.args);
        EXPECT_EQ(r.status, 1) << c.args[0];
        EXPECT_EQ(r.err.substr(0, c.message.size()), c.message);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(std::filesystem::exists(tmp.File("out")));
        EXPECT_FALSE(std::filesystem::exists(tmp.File("out.partial")));
    }
}

// Fills a gAny through Reset with exactly the type of the argument: Held(0.75f) passes on a float,
// and the cast at the other call picks the 64-bit integer.
template <class T>
ZOR::gAny Held(T value) {
    ZOR::gAny any;
    any.Reset(value, nullptr);
    return any;
}

// The streamed document is byte for byte what the property list's XML save
// gives through a document tree, for every kind of value and every byte a
// text may hold (markup and control characters escaped, the rest as is).
TEST(Zplist, StreamedXmlIsTheDocumentTreesText) {
    // Bytes 1 to 255. Zero is left out because a text holding it is refused, as checked at the end
    // of the test.
    std::string everyByte;
    for (int c = 1; c < 256; ++c) everyByte += static_cast<char>(c);
    // Empty text and a single space are easily lost or reformatted in XML, so both are here.
    PlistDict inner{{"x", ZOR::gAny(true)}, {"empty text", ZOR::gAny(std::string())}, {" ", ZOR::gAny(std::string(" "))}};
    PlistDict root{
        {"bytes", ZOR::gAny(everyByte)},
        {"b&<>", ZOR::gAny(false)},
        {"inner", ZOR::gAny(inner)},
        {"empty dict", ZOR::gAny(PlistDict{})},
        {"empty array", ZOR::gAny(PlistArray{})},
        {"list", ZOR::gAny(PlistArray{ZOR::gAny(1, AnyIntToText), ZOR::gAny(PlistArray{ZOR::gAny(2.5)})})},
        {"data", ZOR::gAny(PlistData(60, 0xAB))},
        {"real", ZOR::gAny(0.1)},
        {"float", Held(0.75f)},
        {"unsigned", ZOR::gAny(3000000000u, AnyUIntToText)},
        {"long", Held(static_cast<PlistInt64>(-5000000000LL))},
        {"date", ZOR::gAny(PlistDate{})},
    };
    // The empty dictionary is run as a document of its own, since an element without children is
    // written differently.
    for (const PlistDict& dict : {root, PlistDict{}}) {
        pugi::xml_document doc;
        // The declaration is built as a node of the tree to give it an encoding attribute.
        // format_no_declaration below only keeps pugixml from adding a default one and does not
        // remove this node.
        pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        pugi::xml_node plist = doc.append_child("plist");
        plist.append_attribute("version") = "1.0";
        WriteXmlDict(plist, dict);
        std::ostringstream tree;
        doc.save(tree, "\t", pugi::format_default | pugi::format_no_declaration);
        // Compares the complete text, so indentation, line ends and the order of the keys must
        // agree too.
        EXPECT_EQ(zplist::XmlDocumentText(dict), tree.str());
    }
    // What XML cannot hold is refused, as the tree's writer refuses it.
    EXPECT_THROW(zplist::XmlDocumentText(PlistDict{{"k", ZOR::gAny(std::string("a\0b", 3))}}), PlistError);
    // The same refusal for a key. The length of 1 is needed, as the literal alone would give an
    // empty string.
    EXPECT_THROW(zplist::XmlDocumentText(PlistDict{{std::string("\0", 1), ZOR::gAny(true)}}), PlistError);
    // A gAny that holds nothing has no element to be written as, so it is refused instead of
    // skipped.
    EXPECT_THROW(zplist::XmlDocumentText(PlistDict{{"k", ZOR::gAny()}}), PlistError);
}

}  // namespace
