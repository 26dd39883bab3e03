/*
 * Links the staged Pack01 into the temporary resource folder, mounts the repositories, then loads
 * the fonts and the editions text. The mounts come first because the font list is fetched through
 * the manager.
 */
#include "gameplay/support/shipped_hud_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/graphics/font_manager.h"
#include "support/file_system_root.h"

namespace fs = std::filesystem;

namespace test {

void LoadShippedHudData(ZCResourceManager& manager, std::initializer_list<const char*> repositories,
                        ZCFontManager& fonts, std::string& editions) {
    const std::string packs = FileSystemInTempRoot()->GetResourceFolder() + "Pack01";
    // Creating the link throws when the name is taken, so one left by an earlier call is removed;
    // its target stays untouched.
    fs::remove(packs);
    fs::create_directory_symlink(std::string(ZOR_BINARY_DIR) + "/bin/Resources/Pack01", packs);
    for (const char* repository : repositories) {
        ASSERT_EQ(manager.MountRepository(repository), 1) << repository;
    }
    pugi::xml_document* fontList = manager.GetXml("data/share/font fonts.xml");
    ASSERT_NE(fontList, nullptr);
    fonts.Load(fontList->child("fonts"));
    // Gives back what GetXml handed out; fontList must not be used after this.
    manager.Release("data/share/font fonts.xml");
    std::ifstream editionsFile(std::string(ZOR_BINARY_DIR) + "/bin/data/share/main/other/editions.plist");
    editions.assign(std::istreambuf_iterator<char>(editionsFile), std::istreambuf_iterator<char>());
}

}  // namespace test
