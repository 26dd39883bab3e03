#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/support/zip_fixture.h"
#include "core/support/zorlzo_fixture.h"
#include "engine/core/delegate.h"
#include "engine/core/engine_error.h"
#include "engine/core/file_system.h"
#include "engine/core/resource_manager.h"
#include "engine/core/result_codes.h"
#include "support/file_system_root.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

int gErrorCalls = 0;
int CountError(intptr_t) { return ++gErrorCalls; }

// A manager of its own over a folder of the test's own under the resource
// folder; repositories are named relative to the resource folder, so every
// repository name starts with that folder's name.
class ResourceManager : public testing::Test {
protected:
    void SetUp() override {
        resources = FileSystemInTempRoot()->GetResourceFolder();
        base = TestFolderName();
        fs::create_directories(resources + base);
        gErrorCalls = 0;
        EngineErrorText.clear();
        errorCallback.reset(ZCDelegate::Create(CountError, nullptr, 0));
        OnError = errorCallback.get();
    }
    void TearDown() override {
        OnError = nullptr;
        fs::remove_all(resources + base);
        for (const std::string& path : mainFiles) fs::remove(path);
    }

    // Writes a file under the test's folder, making the folders on the way.
    void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(resources + base + "/" + path).parent_path());
        WriteFileString(resources + base + "/" + path, bytes);
    }
    // A file of the main repository (the resource folder itself), removed after the test.
    std::string WriteMain(const std::string& suffix, const std::string& bytes) {
        const std::string name = base + suffix;
        mainFiles.push_back(resources + name);
        WriteFileString(resources + name, bytes);
        return name;
    }
    std::string Repo(const std::string& path) const { return base + "/" + path; }
    // An archive of the files in `scratch`, made by Info-ZIP's zip.
    void Zip(const std::string& archive, const std::vector<std::string>& files,
             const std::vector<std::string>& options = {}) {
        MakeZip(scratch.Path().string(), resources + base + "/" + archive, files, options);
    }
    static std::string Text(const uint8_t* bytes, const ZCResourceEntry* entry) {
        return std::string(reinterpret_cast<const char*>(bytes), entry->GetContentSize());
    }

    std::string resources;
    std::string base;
    std::vector<std::string> mainFiles;
    TempFolder scratch;
    std::unique_ptr<ZCDelegate> errorCallback;
    ZCResourceManager manager;
};

TEST_F(ResourceManager, MountResults) {
    Write("folder/a.txt", "a");
    Write("folder/sub/b.txt", "b");
    Write("empty/sub/c.txt", "c");  // a folder with only a sub-folder has no files
    Write("plain.txt", "not an archive");
    scratch.Write("x.txt", "x");
    Zip("one.zip", {"x.txt"});

    EXPECT_EQ(manager.Load(nullptr), -1);
    EXPECT_EQ(manager.MountRepository(nullptr), -1);
    struct Case {
        std::string name;
        int result;
    };
    const Case cases[] = {
        {Repo("absent"), -1},          {Repo("empty"), -1},
        {Repo("plain.txt"), -1},       {Repo("folder"), 1},
        {Repo("folder"), RESULT_SKIPPED}, {Repo("one.zip"), 1},
        {Repo("one.zip"), RESULT_SKIPPED},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(manager.Load(test.name.c_str()), test.result);
    }
    EXPECT_EQ(manager.GetRepositoryCount(), 2u);
    // Sub-folders are not entered.
    ASSERT_NE(manager.FindRepository(Repo("folder")), nullptr);
    EXPECT_EQ(manager.FindRepository(Repo("folder"))->entries.size(), 1u);
    EXPECT_EQ(manager.Lookup("sub/b.txt"), nullptr);

    // A listing that changed mounts again into the same repository.
    Write("folder/d.txt", "d");
    EXPECT_EQ(manager.MountRepository(Repo("folder").c_str()), 1);
    EXPECT_EQ(manager.GetRepositoryCount(), 2u);
    EXPECT_NE(manager.Lookup((Repo("folder") + " d.txt").c_str()), nullptr);
    EXPECT_EQ(gErrorCalls, 0);
}

TEST_F(ResourceManager, LookupByNameAndByRepository) {
    Write("first/fonts.xml", "<a/>");
    Write("first/only_first.txt", "1");
    Write("blank/nosuchrepo file.png", "whole name");
    scratch.Write("fonts.xml", "<b/>");
    scratch.Write("dir/inner.txt", "inner");
    Zip("second.zip", {"fonts.xml", "dir/inner.txt"}, {"-P", "pw"});
    manager.SetArchivePassword("pw");
    ASSERT_EQ(manager.MountRepository(Repo("first").c_str()), 1);
    ASSERT_EQ(manager.MountRepository(Repo("second.zip").c_str()), 1);
    ASSERT_EQ(manager.MountRepository(Repo("blank").c_str()), 1);

    const std::string second = Repo("second.zip");
    struct Case {
        std::string name;
        std::string repository;  // where the entry must come from; "-" for none
    };
    const Case cases[] = {
        {"fonts.xml", Repo("first")},  // the repository mounted first
        {second + " fonts.xml", second},
        {second + " only_first.txt", "-"},  // that repository only, no further search
        {"only_first.txt", Repo("first")},
        {"dir/inner.txt", second},  // an archive's full inner path
        {second + " dir/inner.txt", second},
        {"Dir/inner.txt", "-"},
        {"inner.txt", "-"},
        {"nosuchrepo file.png", Repo("blank")},  // no such repository: the whole name
        {second + "  fonts.xml", "-"},           // two blanks in a row
        {"a b c", "-"},
        {"", "-"},
        {" ", "-"},
        {"absent.txt", "-"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE("'" + test.name + "'");
        ZCResourceEntry* entry = manager.Lookup(test.name.c_str());
        if (test.repository == "-") {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->repositoryName, test.repository);
        EXPECT_EQ(entry->password, "pw");  // copied at mount time
    }
    EXPECT_EQ(manager.Lookup(nullptr), nullptr);
    EXPECT_EQ(manager.FindEntry("fonts.xml")->repositoryName, Repo("first"));
}

TEST_F(ResourceManager, DataFromFoldersZorlzoFilesAndEncryptedArchives) {
    std::string thousand;
    for (int i = 0; thousand.size() < 1000; ++i) thousand += std::to_string(i) + ",";
    Write("folder/plain.txt", "abcde");
    Write("folder/packed.dat", MakeZorlzo(thousand));
    Write("folder/broken.dat", MakeZorlzo(thousand, 2000));
    scratch.Write("secret.bin", thousand);
    Zip("secret.zip", {"secret.bin"}, {"-P", "right password"});
    Zip("open.zip", {"secret.bin"});
    manager.SetArchivePassword("right password");
    ASSERT_EQ(manager.MountRepository(Repo("folder").c_str()), 1);
    ASSERT_EQ(manager.MountRepository(Repo("secret.zip").c_str()), 1);
    manager.SetArchivePassword("wrong password");  // for archives mounted from now on
    ASSERT_EQ(manager.MountRepository(Repo("open.zip").c_str()), 1);

    struct Case {
        std::string name;
        std::string content;  // "-" for a file that cannot be read
    };
    const Case cases[] = {
        {"plain.txt", "abcde"},
        {"packed.dat", thousand},
        {Repo("secret.zip") + " secret.bin", thousand},
        {Repo("open.zip") + " secret.bin", thousand},  // not encrypted: the password is not needed
        {"broken.dat", "-"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        gErrorCalls = 0;
        EngineErrorText.clear();
        uint8_t* bytes = manager.GetData(test.name.c_str());
        ZCResourceEntry* entry = manager.Lookup(test.name.c_str());
        ASSERT_NE(entry, nullptr);
        if (test.content == "-") {
            EXPECT_EQ(bytes, nullptr);
            EXPECT_EQ(EngineErrorText, "Cant load res ");
            EXPECT_EQ(gErrorCalls, 1);
            EXPECT_FALSE(entry->loaded);
            EXPECT_EQ(entry->useCount, 0);
            continue;
        }
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(Text(bytes, entry), test.content);
        EXPECT_EQ(bytes[entry->GetContentSize()], 0);
        EXPECT_EQ(entry->kind, RESOURCE_DATA);
        EXPECT_TRUE(entry->loaded);
        EXPECT_EQ(entry->useCount, 1);
        EXPECT_EQ(gErrorCalls, 0);
    }

    // The same archive mounted with a wrong password: the bytes are refused,
    // and the error text does not carry the password.
    Zip("secret2.zip", {"secret.bin"}, {"-P", "right password"});
    ASSERT_EQ(manager.MountRepository(Repo("secret2.zip").c_str()), 1);
    EXPECT_EQ(manager.GetData((Repo("secret2.zip") + " secret.bin").c_str()), nullptr);
    EXPECT_EQ(EngineErrorText, "Cant load res ");
    // A name that is not there is not an error.
    gErrorCalls = 0;
    EXPECT_EQ(manager.GetData("absent.txt"), nullptr);
    EXPECT_EQ(gErrorCalls, 0);
}

TEST_F(ResourceManager, UseCountsAndCleanup) {
    Write("folder/a.txt", "first");
    Write("folder/b.txt", "other");
    ASSERT_EQ(manager.MountRepository(Repo("folder").c_str()), 1);
    ZCResourceEntry* entry = manager.Lookup("a.txt");
    ASSERT_NE(entry, nullptr);

    uint8_t* bytes = manager.GetData("a.txt");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(manager.GetData("a.txt"), bytes);  // held: the file is read once
    EXPECT_EQ(entry->useCount, 2);
    EXPECT_EQ(manager.FindByData(bytes), entry);

    EXPECT_EQ(manager.Release(static_cast<const void*>(bytes)), 0);
    EXPECT_EQ(manager.Cleanup(), 1);  // only b.txt is unused
    EXPECT_TRUE(entry->loaded);
    EXPECT_EQ(Text(bytes, entry), "first");

    EXPECT_EQ(manager.Release(static_cast<const void*>(bytes)), 1);
    EXPECT_EQ(manager.Cleanup(), 2);
    EXPECT_FALSE(entry->loaded);
    EXPECT_EQ(entry->data, nullptr);
    EXPECT_EQ(entry->kind, RESOURCE_NONE);
    EXPECT_EQ(manager.Lookup("a.txt"), entry);  // repositories keep their entries

    // The next use reads the file again.
    Write("folder/a.txt", "second");
    bytes = manager.GetData("a.txt");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(Text(bytes, entry), "second");
    EXPECT_EQ(entry->useCount, 1);

    // Releases by name, and of what no entry holds.
    EXPECT_TRUE(manager.Release("a.txt"));
    EXPECT_FALSE(manager.Release("absent.txt"));
    int stranger = 0;
    EXPECT_EQ(manager.Release(static_cast<const void*>(&stranger)), 0);
    EXPECT_EQ(manager.Release(static_cast<const void*>(nullptr)), 0);
    // A count below 0 still counts as unused.
    EXPECT_TRUE(manager.Release("a.txt"));
    EXPECT_EQ(entry->useCount, -1);
    EXPECT_EQ(manager.Cleanup(), 2);
    EXPECT_EQ(entry->useCount, 0);
}

TEST_F(ResourceManager, XmlDocuments) {
    Write("folder/good.xml", "<root><child name=\"x\"/></root>");
    Write("folder/utf16.xml", std::string("\xFF\xFE<\0r\0/\0>\0", 10));
    Write("folder/bad.xml", "<root><child></root>");
    ASSERT_EQ(manager.MountRepository(Repo("folder").c_str()), 1);

    pugi::xml_document* document = manager.GetXml("good.xml");
    ASSERT_NE(document, nullptr);
    EXPECT_STREQ(document->child("root").child("child").attribute("name").value(), "x");
    EXPECT_EQ(manager.GetXml("good.xml"), document);
    ZCResourceEntry* entry = manager.Lookup("good.xml");
    EXPECT_EQ(entry->kind, RESOURCE_XML);
    EXPECT_EQ(entry->useCount, 2);

    pugi::xml_document* wide = manager.GetXml("utf16.xml");  // encoding detected
    ASSERT_NE(wide, nullptr);
    EXPECT_FALSE(wide->child("r").empty());

    // Not well-formed: nothing held, nothing counted, and the next call tries again.
    EXPECT_EQ(manager.GetXml("bad.xml"), nullptr);
    ZCResourceEntry* bad = manager.Lookup("bad.xml");
    EXPECT_FALSE(bad->loaded);
    EXPECT_EQ(bad->data, nullptr);
    EXPECT_EQ(bad->useCount, 0);
    Write("folder/bad.xml", "<root><child/></root>");
    EXPECT_NE(manager.GetXml("bad.xml"), nullptr);

    EXPECT_EQ(manager.GetXml("absent.xml"), nullptr);
    EXPECT_EQ(gErrorCalls, 0);  // only raw bytes report an unreadable file
}

TEST_F(ResourceManager, AnEntryInUseIsNeverConvertedToAnotherKind) {
    Write("folder/doc.xml", "<root/>");
    ASSERT_EQ(manager.MountRepository(Repo("folder").c_str()), 1);
    pugi::xml_document* document = manager.GetXml("doc.xml");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(manager.GetData("doc.xml"), nullptr);  // the document is in use
    EXPECT_EQ(manager.Lookup("doc.xml")->data, document);

    EXPECT_EQ(manager.Release(static_cast<const void*>(document)), 1);
    uint8_t* bytes = manager.GetData("doc.xml");  // unused: converted anew
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(Text(bytes, manager.Lookup("doc.xml")), "<root/>");
}

TEST_F(ResourceManager, UnloadRepository) {
    Write("kept/a.txt", "a");
    Write("kept/b.txt", "b");
    Write("gone/c.txt", "c");
    ASSERT_EQ(manager.MountRepository(Repo("kept").c_str()), 1);
    ASSERT_EQ(manager.MountRepository(Repo("gone").c_str()), 1);
    ASSERT_NE(manager.GetData("b.txt"), nullptr);

    EXPECT_TRUE(manager.Unload(nullptr));
    EXPECT_TRUE(manager.Unload("nosuchrepo"));
    // Nothing loaded: the repository goes with its entries.
    EXPECT_TRUE(manager.Unload(Repo("gone").c_str()));
    EXPECT_EQ(manager.FindRepository(Repo("gone")), nullptr);
    EXPECT_EQ(manager.Lookup("c.txt"), nullptr);
    // A loaded entry keeps it mounted; lookups still find everything.
    EXPECT_TRUE(manager.Unload(Repo("kept").c_str()));
    ZCRepository* kept = manager.FindRepository(Repo("kept"));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->unloadRequested);
    EXPECT_TRUE(manager.Lookup("a.txt")->releasePending);
    EXPECT_NE(manager.Lookup("b.txt"), nullptr);

    // A clean-up frees the data but keeps the repository and its entries;
    // unloading again once nothing is loaded removes it.
    EXPECT_TRUE(manager.Release("b.txt"));
    EXPECT_EQ(manager.Cleanup(), 2);
    EXPECT_NE(manager.FindRepository(Repo("kept")), nullptr);
    EXPECT_TRUE(manager.Unload(Repo("kept").c_str()));
    EXPECT_EQ(manager.FindRepository(Repo("kept")), nullptr);
    EXPECT_EQ(manager.GetRepositoryCount(), 0u);
}

TEST_F(ResourceManager, MainRepositoryScanAndPurge) {
    const std::string loaded = WriteMain(".loaded.txt", "main");
    const std::string other = WriteMain(".other.txt", "other");
    Write("repo/" + loaded, "from a repository");  // a repository file of the same name

    EXPECT_EQ(manager.Load(""), 1);
    ASSERT_NE(manager.Lookup(loaded.c_str()), nullptr);
    EXPECT_EQ(manager.Lookup(loaded.c_str())->repositoryName, "");
    EXPECT_EQ(manager.Lookup(loaded.c_str())->password, "");
    // The main repository is searched before every mounted one.
    ASSERT_EQ(manager.MountRepository(Repo("repo").c_str()), 1);
    uint8_t* bytes = manager.GetData(loaded.c_str());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(Text(bytes, manager.Lookup(loaded.c_str())), "main");
    EXPECT_EQ(gErrorCalls, 0);

    // Purging deletes what holds nothing at once and the rest once unloaded.
    EXPECT_FALSE(manager.Unload(""));
    EXPECT_EQ(manager.GetMainEntries().size(), 1u);
    EXPECT_EQ(manager.Lookup(other.c_str()), nullptr);
    EXPECT_TRUE(manager.Lookup(loaded.c_str())->releasePending);
    EXPECT_EQ(manager.PurgeUnused(), 0);  // still in use
    EXPECT_EQ(manager.GetMainEntries().size(), 1u);
    EXPECT_TRUE(manager.Release(loaded.c_str()));
    manager.Cleanup();
    EXPECT_TRUE(manager.GetMainEntries().empty());
    // The repository's file of that name is found now.
    EXPECT_EQ(manager.Lookup(loaded.c_str())->repositoryName, Repo("repo"));
    EXPECT_TRUE(manager.PurgeMain());
}

TEST_F(ResourceManager, MainRepositoryEmptyIsReported) {
    WriteMain(".txt", "x");
    // The resource folder mounted as a repository first: every file of it is
    // found already, so none becomes a main entry.
    ASSERT_EQ(manager.MountRepository(""), 1);
    EXPECT_TRUE(manager.ScanMainFolder());
    EXPECT_TRUE(manager.GetMainEntries().empty());
    EXPECT_EQ(EngineErrorText, "Main repository is empty");
    EXPECT_EQ(gErrorCalls, 1);
}

TEST_F(ResourceManager, RemountKeepsEntriesInUseAlive) {
    Write("folder/a.txt", "old a");
    Write("folder/b.txt", "old b");
    ASSERT_EQ(manager.MountRepository(Repo("folder").c_str()), 1);
    uint8_t* inUse = manager.GetData("a.txt");
    ASSERT_NE(inUse, nullptr);
    ASSERT_NE(manager.GetData("b.txt"), nullptr);
    EXPECT_TRUE(manager.Release("b.txt"));  // loaded, but unused

    Write("folder/a.txt", "new a");
    Write("folder/c.txt", "c");
    ASSERT_EQ(manager.MountRepository(Repo("folder").c_str()), 1);
    EXPECT_EQ(manager.GetRetiredCount(), 2u);
    // What was handed out stays valid and reachable by its bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(inUse)), "old a");
    ASSERT_NE(manager.FindByData(inUse), nullptr);
    EXPECT_EQ(manager.FindByData(inUse)->useCount, 1);
    // Lookups give the fresh entry, read anew.
    ZCResourceEntry* fresh = manager.Lookup("a.txt");
    EXPECT_FALSE(fresh->loaded);
    uint8_t* bytes = manager.GetData("a.txt");
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(Text(bytes, fresh), "new a");

    manager.Cleanup();  // the unused retired entry goes; the one in use stays
    EXPECT_EQ(manager.GetRetiredCount(), 1u);
    EXPECT_EQ(manager.Release(static_cast<const void*>(inUse)), 1);
    manager.Cleanup();
    EXPECT_EQ(manager.GetRetiredCount(), 0u);
}

TEST_F(ResourceManager, LoadingThreadAndMainThreadAtOnce) {
    for (int i = 0; i < 20; ++i) Write("many/f" + std::to_string(i) + ".xml", "<r/>");
    Write("shared/data.bin", "shared");
    ASSERT_EQ(manager.MountRepository(Repo("shared").c_str()), 1);
    std::atomic<bool> done{false};
    // The loader starts once the main thread reads, so that the two overlap
    // however the threads are scheduled.
    std::atomic<bool> mainReads{false};
    std::thread loader([&] {
        while (!mainReads) std::this_thread::yield();
        for (int round = 0; round < 20; ++round) {
            manager.MountRepository(Repo("many").c_str());
            for (int i = 0; i < 20; ++i) {
                pugi::xml_document* document = manager.GetXml(("f" + std::to_string(i) + ".xml").c_str());
                if (document != nullptr) manager.Release(static_cast<const void*>(document));
            }
            manager.Unload(Repo("many").c_str());
        }
        done = true;
    });
    int reads = 0;
    while (!done) {
        uint8_t* bytes = manager.GetData("data.bin");
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes)), "shared");
        manager.Release(static_cast<const void*>(bytes));
        manager.Cleanup();
        ++reads;
        mainReads = true;
    }
    loader.join();
    EXPECT_GT(reads, 0);
}

}  // namespace
