/*
 * Gives each test a resource manager and a repository folder of its own on disk. Files are put
 * there with Write and WritePng, Mount then loads the repository, and Uses and Loaded look at the
 * resulting entries. The manager is the global one between SetUp and TearDown.
 */
#include "graphics/support/resource_fixture.h"

#include <stb_image_write.h>

#include <filesystem>

#include "engine/platform/app/resource_registration.h"
#include "support/file_system_root.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace test {

void ResourceFixture::SetUp() {
    DrawFixture::SetUp();
    const std::string resources = FileSystemInTempRoot()->GetResourceFolder();
    std::error_code ignored;
    // Tests sharing the temporary root need the link only once. An error while creating it is
    // ignored and would show only when something under "data" is missing.
    if (!fs::exists(resources + "data")) {
        fs::create_directory_symlink(std::string(ZOR_BINARY_DIR) + "/bin/data", resources + "data", ignored);
    }
    repository = TestFolderName();
    folder = resources + repository;
    fs::create_directories(folder);
    RegisterResourceConverters();  // textures through this renderer, as the application does
    manager = std::make_unique<ZCResourceManager>();
    gResourceManager = manager.get();
}

void ResourceFixture::TearDown() {
    gResourceManager = nullptr;
    // Goes while the renderer still exists, since the textures it holds were made through that
    // renderer.
    manager.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    DrawFixture::TearDown();
}

void ResourceFixture::Write(const std::string& file, const std::string& bytes) {
    WriteFileString(folder + "/" + file, bytes);
}

void ResourceFixture::WritePng(const std::string& file, int width, int height, const std::vector<uint32_t>& argb) {
    std::vector<unsigned char> rgba;
    rgba.reserve(argb.size() * 4);
    for (const uint32_t word : argb) {
        // PNG data wants R, G, B, A: the word 0x80FF2010 becomes the bytes FF 20 10 80.
        rgba.push_back(static_cast<unsigned char>(word >> 16));
        rgba.push_back(static_cast<unsigned char>(word >> 8));
        rgba.push_back(static_cast<unsigned char>(word));
        rgba.push_back(static_cast<unsigned char>(word >> 24));
    }
    const std::string path = folder + "/" + file;
    // Rows are packed without padding, width * 4 bytes each, so argb must hold width * height
    // words.
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4), 0) << path;
}

void ResourceFixture::Mount() { ASSERT_EQ(manager->Load(repository.c_str()), 1); }

int ResourceFixture::Uses(const std::string& name) {
    const ZCResourceEntry* entry = manager->Lookup(name.c_str());
    // The -1 keeps an unknown name apart from a known resource that nobody uses, which gives 0.
    return entry ? entry->useCount : -1;
}

bool ResourceFixture::Loaded(const std::string& name) {
    const ZCResourceEntry* entry = manager->Lookup(name.c_str());
    return entry && entry->loaded;
}

}  // namespace test
