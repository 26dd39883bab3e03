/*
 * Checks the file system singleton and its static helpers against real files, links and archives.
 * The set-up tests need an instance that has not been built yet, so each runs its check in a child
 * process with a current folder of its own; the loading test gets its instance from
 * FileSystemInTempRoot. Loading fills a ZCResourceEntry with bytes that FreeResourceData later
 * gives back. The current folder and the environment belong to the whole process, so the tests
 * that change them directly in it put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/support/zip_fixture.h"
#include "core/support/zorlzo_fixture.h"
#include "engine/core/delegate.h"
#include "engine/core/engine_error.h"
#include "engine/core/file_system.h"
#include "engine/core/resource_entry.h"
#include "engine/core/result_codes.h"
#include "support/file_system_root.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Resolves symbolic links, because fs::current_path reports the real folder and the set-up checks
// compare the two as text. The path must exist, otherwise fs::canonical throws.
std::string Canonical(const std::string& path) { return fs::canonical(path).string(); }

// Works on its own copy. Folder listings come in no fixed order, so expected lists are written in
// byte order, with ".hidden" before "link.txt".
std::deque<std::string> Sorted(std::deque<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Runs a set-up check in a fresh process, so that the instance is built there
// for the first time; the check answers what went wrong, empty for nothing.
template <typename Check>
void InFreshProcess(Check check) {
    // The "threadsafe" style starts the test program anew for the child instead of only forking,
    // so no instance built earlier in this process is carried over. Within the child, the inner
    // block ends before std::exit, which would not run the destructor of the local TempFolder, and
    // the current folder is moved to "/" first so that the child is not standing in the folder
    // being removed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string failures;
            {
                TempFolder root;
                failures = check(Canonical(root.Path().string()));
                fs::current_path("/");
            }
            if (!failures.empty()) std::fprintf(stderr, "%s\n", failures.c_str());
            std::exit(failures.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Gives an empty text for a check that holds. The callers join the texts with +, so one run
// reports all failed checks and not just the first.
std::string Expect(bool holds, const std::string& what) { return holds ? "" : what + "; "; }

TEST(FileSystemSetUp, ResourceFolderIsCreatedAndMadeCurrent) {
    InFreshProcess([](const std::string& root) {
        // Has to come before the first Instance call, which takes the program folder from the
        // current folder: started in root, it answers root plus "/".
        fs::current_path(root);
        ZCFileSystem* files = ZCFileSystem::Instance();
        return Expect(files == ZCFileSystem::Instance(), "one instance") +
               Expect(files->GetAppFolder() == root + "/", "program folder " + files->GetAppFolder()) +
               Expect(files->GetResourceFolder() == root + "/Resources/",
                      "resource folder " + files->GetResourceFolder()) +
               Expect(fs::is_directory(root + "/Resources"), "Resources created") +
               Expect(fs::current_path() == root + "/Resources", "Resources is current") +
               Expect(files->QueryCurrentFolder() == root + "/Resources", "current-folder text") +
               Expect(EngineErrorText == "Created with Zorvane2", "no error reported");
    });
}

// Starts at 0 in the child process, so the check for exactly one call is not disturbed by other
// tests.
int gErrorCalls = 0;
int CountError(intptr_t) { return ++gErrorCalls; }

TEST(FileSystemSetUp, ReportsWhenTheResourceFolderCannotBeMade) {
    InFreshProcess([](const std::string& root) {
        // A plain file already holds the name, so the folder cannot be made. This and the callback
        // must be in place before the first Instance call, because the error is reported while the
        // instance is built.
        WriteFileString(root + "/Resources", "a file in the way");
        fs::current_path(root);
        std::unique_ptr<ZCDelegate> callback(ZCDelegate::Create(CountError, nullptr, 0));
        OnError = callback.get();
        ZCFileSystem* files = ZCFileSystem::Instance();
        // OnError is a raw pointer to a delegate that dies with this function. Clearing it here
        // also keeps the load below from raising the count.
        OnError = nullptr;
        std::unique_ptr<ZCResourceEntry> entry(ZCResourceEntry::Create("x"));
        return Expect(EngineErrorText == "Cant create \"Resources\"directory", "error text " + EngineErrorText) +
               Expect(gErrorCalls == 1, "error callback fired once") +
               Expect(fs::current_path() == root, "start-up goes on in the program folder") +
               Expect(files->LoadResourceFile(*entry) == -1, "nothing loads");
    });
}

TEST(FileSystem, ChangesToTheExecutableFolder) {
    const fs::path before = fs::current_path();
    // Starts from a folder other than the expected one, so that the check proves a real move. On
    // Linux /proc/self/exe is a link to the running program.
    fs::current_path("/");
    EXPECT_TRUE(ZCFileSystem::ChangeToExecutableFolder());
    EXPECT_EQ(fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path());
    // The current folder is shared by the whole process, and later tests may use relative paths.
    fs::current_path(before);
}

TEST(FileSystem, PathKindsAndArchiveSniffing) {
    TempFolder folder;
    folder.Write("file.txt", "text");
    folder.Write("short", "PK");
    folder.Write("local.zip", std::string("PK\x03\x04", 4));
    folder.Write("central", std::string("PK\x01\x02", 4));
    fs::create_directory(folder.File("sub"));
    fs::create_symlink(folder.File("sub"), folder.File("link"));
    struct Case {
        std::string name;
        int kind;
        bool zip;
    };
    // Only a file that starts with the four bytes "PK", 3, 4 counts as an archive: two bytes are
    // too few, and "PK", 1, 2 is another zip record. The name plays no part, and a folder or a
    // missing path answers false. Links are followed, so "link" is a folder.
    const Case cases[] = {
        {"file.txt", PATH_FILE, false}, {"short", PATH_FILE, false},  {"local.zip", PATH_FILE, true},
        {"central", PATH_FILE, false},  {"sub", PATH_FOLDER, false},  {"link", PATH_FOLDER, false},
        {"absent", PATH_MISSING, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ZCFileSystem::GetPathKind(folder.File(test.name)), test.kind);
        EXPECT_EQ(ZCFileSystem::SniffFileType(folder.File(test.name)), test.zip);
    }
    EXPECT_EQ(ZCFileSystem::GetPathKind(""), PATH_MISSING);
}

TEST(FileSystem, CreateFolderPathCreatesEveryMissingFolder) {
    TempFolder folder;
    folder.Write("blocker", "a file");
    struct Case {
        std::string path;
        bool created;
        std::string check;  // the folder that must exist afterwards
    };
    // Slashes and backslashes both separate folders, even mixed: "g/h\i/" makes g, h and i inside
    // each other. A path that runs through a file or ends at one fails, and so does an empty path.
    const Case cases[] = {
        {folder.File("a/b/c"), true, "a/b/c"},
        {folder.File("a/b/c/"), true, "a/b/c"},  // again: nothing to do, still a folder
        {folder.File("d\\e\\f"), true, "d/e/f"},
        {folder.File("g/h\\i/"), true, "g/h/i"},
        {folder.File("blocker/sub"), false, ""},
        {folder.File("blocker"), false, ""},
        {"", false, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(ZCFileSystem::CreateFolderPath(test.path), test.created);
        // The failing cases name no folder to look for.
        if (!test.check.empty()) {
            EXPECT_TRUE(fs::is_directory(folder.File(test.check)));
        }
    }
}

TEST(FileSystem, ListFolderByMode) {
    TempFolder folder;
    for (const char* name : {"one.txt", "two.png", ".hidden", "noext"}) folder.Write(name, "x");
    for (const char* name : {"sub", "other.png"}) fs::create_directory(folder.File(name));
    fs::create_symlink(folder.File("one.txt"), folder.File("link.txt"));
    // This link leads nowhere, so it is neither a file nor a folder and must be missing from both
    // listings.
    fs::create_symlink(folder.File("gone"), folder.File("dangling"));
    struct Case {
        int mode;
        std::string mask;
        std::deque<std::string> names;
    };
    // Mode 0 lists files, mode 1 folders, and the other modes tried list nothing. The mask is an
    // extension without its dot, applied to folders as well: "png" finds two.png in mode 0 and
    // other.png in mode 1. "*" also takes names that are hidden or have no extension.
    const Case cases[] = {
        {0, "*", {".hidden", "link.txt", "noext", "one.txt", "two.png"}},
        {1, "*", {"other.png", "sub"}},
        {0, "png", {"two.png"}},
        {1, "png", {"other.png"}},
        {2, "*", {}},
        {-1, "*", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("mode " + std::to_string(test.mode) + " mask " + test.mask);
        std::deque<std::string> names;
        ZCFileSystem::ListFolder(folder.Path().string(), names, test.mode, test.mask);
        EXPECT_EQ(Sorted(names), test.names);
    }
    // A path that cannot be listed leaves the names already collected as they were.
    std::deque<std::string> names = {"kept"};
    ZCFileSystem::ListFolder(folder.File("absent"), names, 0, "*");
    ZCFileSystem::ListFolder(folder.File("one.txt"), names, 0, "*");
    EXPECT_EQ(names, std::deque<std::string>{"kept"});
}

// Sets or clears an environment variable for the length of one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string before Set runs, because setenv may make the pointer from getenv
        // invalid.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(old_); }
    // A copy would put the old value back a second time, perhaps after someone else had changed
    // it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // No value removes the variable, while an empty text sets it to empty; the cases below need
    // both. The 1 tells setenv to overwrite an existing value.
    void Set(const std::optional<std::string>& value) {
        if (value) setenv(name_, value->c_str(), 1);
        else unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    // Stays without a value if the variable was not set, and the destructor then unsets it again.
    std::optional<std::string> old_;
};

TEST(FileSystem, AppDataFolderFollowsTheDesktopConvention) {
    struct Case {
        std::optional<std::string> dataHome, home;
        const char* folder;  // null: unknown
    };
    // XDG_DATA_HOME wins if it holds an absolute path; otherwise the answer is HOME plus
    // "/.local/share". A slash at the end is dropped or not doubled: "/home/u/" gives
    // "/home/u/.local/share". With neither variable usable the answer is null.
    const Case cases[] = {
        {"/data/home", "/home/u", "/data/home"},
        {"/data/home/", "/home/u", "/data/home"},
        {std::nullopt, "/home/u", "/home/u/.local/share"},
        {"", "/home/u/", "/home/u/.local/share"},
        {"relative/dir", "/home/u", "/home/u/.local/share"},  // only absolute paths count
        {std::nullopt, std::nullopt, nullptr},
        {"", "", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.dataHome.value_or("(unset)") + " " + test.home.value_or("(unset)"));
        // Both variables are set in every case, so the real environment of the user cannot leak
        // into the result.
        ScopedEnvironment dataHome("XDG_DATA_HOME", test.dataHome);
        ScopedEnvironment home("HOME", test.home);
        const char* folder = ZCFileSystem::GetAppDataFolder();
        if (test.folder == nullptr) {
            EXPECT_EQ(folder, nullptr);
        } else {
            ASSERT_NE(folder, nullptr);
            EXPECT_STREQ(folder, test.folder);
        }
    }
}

TEST(FileSystem, LoadResourceFileFromFoldersAndArchives) {
    ZCFileSystem* files = FileSystemInTempRoot();
    // All names made in the resource folder start with this text, which keeps them apart from
    // other files there.
    const std::string base = TestFolderName();
    TempFolder scratch;
    std::string thousand;
    for (int i = 0; thousand.size() < 1000; ++i) thousand += std::to_string(i) + " ";
    thousand.resize(1000);

    // Ends with a slash, so names are appended directly.
    const std::string resources = files->GetResourceFolder();
    WriteFileString(resources + base + ".main.txt", "abcde");  // in the main repository
    fs::create_directories(resources + base + "/folder/sub");
    WriteFileString(resources + base + "/folder/five.txt", "abcde");
    WriteFileString(resources + base + "/folder/empty.txt", "");
    WriteFileString(resources + base + "/folder/packed.dat", MakeZorlzo(thousand));
    // The header declares 1200 bytes but the block unpacks to 1000, so the load below gives
    // RESULT_CONSUMED.
    WriteFileString(resources + base + "/folder/broken.dat", MakeZorlzo(thousand, 1200));
    WriteFileString(resources + base + "/folder/sub/inner.txt", "inner");
    WriteFileString(resources + base + "/not_an_archive", "plain text");
    scratch.Write("thousand.bin", thousand);
    scratch.Write("a/b.png", "png");
    MakeZip(scratch.Path().string(), resources + base + "/plain.zip", {"thousand.bin", "a/b.png"});
    // The last list goes to the zip tool, where -P sets the password for the entries.
    MakeZip(scratch.Path().string(), resources + base + "/secret.zip", {"thousand.bin", "a/b.png"}, {"-P", "pw"});

    struct Case {
        std::string repository, name, password;
        int result;
        int32_t size;
        std::string content;
    };
    const std::string folder = base + "/folder";
    // In a folder, a missing file or a subfolder gives RESULT_MISSING, while content that is there
    // but cannot be unpacked gives RESULT_CONSUMED, as does an entry with a wrong or absent
    // password. An unknown repository, a file that is no archive and an entry not found give -1.
    // Entry names must match in full and in case: neither "b.png" nor "A/b.png" finds "a/b.png". A
    // password for an archive without one does no harm.
    const Case cases[] = {
        {"", base + ".main.txt", "", 1, 6, "abcde"},
        {folder, "five.txt", "", 1, 6, "abcde"},  // a folder file counts its trailing 0
        {folder, "empty.txt", "", 1, 1, ""},
        {folder, "packed.dat", "", 1, 1001, thousand},
        {folder, "sub/inner.txt", "", 1, 6, "inner"},
        {base + "/plain.zip", "thousand.bin", "", 1, 1000, thousand},  // an entry does not
        {base + "/plain.zip", "thousand.bin", "pw", 1, 1000, thousand},
        {base + "/secret.zip", "thousand.bin", "pw", 1, 1000, thousand},
        {base + "/secret.zip", "a/b.png", "pw", 1, 3, "png"},
        {folder, "missing.txt", "", RESULT_MISSING, 0, ""},
        {folder, "sub", "", RESULT_MISSING, 0, ""},
        {folder, "broken.dat", "", RESULT_CONSUMED, 0, ""},
        {base + "/secret.zip", "thousand.bin", "wrong", RESULT_CONSUMED, 0, ""},
        {base + "/secret.zip", "thousand.bin", "", RESULT_CONSUMED, 0, ""},
        {base + "/plain.zip", "A/b.png", "", -1, 0, ""},
        {base + "/plain.zip", "b.png", "", -1, 0, ""},
        {base + "/not_an_archive", "x", "", -1, 0, ""},
        {base + "/nosuchrepo", "five.txt", "", -1, 0, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("'" + test.repository + "' " + test.name);
        std::unique_ptr<ZCResourceEntry> entry(ZCResourceEntry::Create(test.name.c_str()));
        // An empty name means the main repository, where the file lies directly in the resource
        // folder.
        entry->repositoryName = test.repository;
        entry->password = test.password;
        EXPECT_EQ(files->LoadResourceFile(*entry), test.result);
        EXPECT_EQ(entry->size, test.size);
        EXPECT_FALSE(entry->loaded);  // the resource manager sets that when it converts
        if (test.result != 1) {
            EXPECT_EQ(entry->data, nullptr);
            EXPECT_EQ(entry->kind, RESOURCE_NONE);
            continue;
        }
        EXPECT_EQ(entry->kind, RESOURCE_FILE_DATA);
        const char* data = static_cast<const char*>(entry->data);
        // Evens out the two ways of counting: size 6 from a folder means 5 bytes of content, size
        // 1000 from an archive means 1000.
        EXPECT_EQ(entry->GetContentSize(), static_cast<int32_t>(test.content.size()));
        EXPECT_EQ(std::string(data, entry->GetContentSize()), test.content);
        // The closing 0 is there for archive entries too, although their size leaves it out.
        EXPECT_EQ(data[entry->GetContentSize()], 0);
        ZCFileSystem::FreeResourceData(*entry);
        EXPECT_EQ(entry->kind, RESOURCE_NONE);
        EXPECT_EQ(entry->data, nullptr);
    }
}

TEST(FileSystem, FreeResourceDataTouchesOnlyBytes) {
    // For these kinds data does not count as a byte block, so the call must leave kind, pointer
    // and size alone. Here it points to a local int, which must not be passed to delete.
    for (int32_t kind : {RESOURCE_NONE, RESOURCE_TEXTURE, RESOURCE_SOUND, RESOURCE_XML}) {
        int object = 0;
        ZCResourceEntry entry;
        entry.kind = kind;
        entry.data = &object;
        entry.size = 4;
        ZCFileSystem::FreeResourceData(entry);
        EXPECT_EQ(entry.kind, kind);
        EXPECT_EQ(entry.data, &object);
        EXPECT_EQ(entry.size, 4);
    }
    ZCResourceEntry handedOut;
    handedOut.kind = RESOURCE_DATA;
    // Allocated with new[], as a byte block that FreeResourceData takes over and releases; the
    // test does not delete it itself.
    handedOut.data = new char[8];
    handedOut.size = 8;
    ZCFileSystem::FreeResourceData(handedOut);
    EXPECT_EQ(handedOut.kind, RESOURCE_NONE);
    EXPECT_EQ(handedOut.data, nullptr);
}

TEST(ResourceEntry, CreateNamesAndClearsEverythingElse) {
    std::unique_ptr<ZCResourceEntry> entry(ZCResourceEntry::Create("data/b.png"));
    EXPECT_EQ(entry->name, "data/b.png");
    EXPECT_TRUE(entry->repositoryName.empty());
    EXPECT_TRUE(entry->password.empty());
    EXPECT_EQ(entry->size, 0);
    EXPECT_EQ(entry->data, nullptr);
    EXPECT_EQ(entry->useCount, 0);
    EXPECT_EQ(entry->kind, RESOURCE_NONE);
    EXPECT_FALSE(entry->loaded);
    EXPECT_FALSE(entry->releasePending);
    // A null name is accepted and becomes an empty one.
    std::unique_ptr<ZCResourceEntry> unnamed(ZCResourceEntry::Create(nullptr));
    EXPECT_TRUE(unnamed->name.empty());
}

}  // namespace
