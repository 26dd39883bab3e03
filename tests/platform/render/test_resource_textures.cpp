/*
 * Drives a resource manager against a real renderer, from image files on disk to pixels read back
 * from the frame. Each test writes files under its own folder, mounts that folder or an archive
 * made from it, and asks the manager for textures by name. The entry from Lookup then shows what
 * the manager holds: the texture pointer, the use count and the loaded flag. Gets raise the count,
 * releases lower it, and freeing waits for Cleanup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/resource_converters.h"
#include "engine/core/resource_manager.h"
#include "engine/platform/render/render.h"
#include "engine/platform/app/resource_registration.h"
#include "platform/support/render_fixture.h"
#include "support/file_system_root.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kTexturedNearest = 0x2402 | ZS_RENDER_STATE::SECOND_CAMERA;

// Textures served by a manager of its own, made by a real renderer on a
// hidden window from image files under the test's folder.
class ResourceTextures : public testing::Test {
protected:
    // Converters are registered and the folder exists before a test mounts anything or asks for a
    // texture.
    void SetUp() override {
        RegisterResourceConverters();
        folder = FileSystemInTempRoot()->GetResourceFolder() + TestFolderName();
        fs::create_directories(folder + "/images");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Gives the name to mount, relative to the resource folder, whereas folder holds the full path
    // of the same place for writing files.
    std::string Repo(const std::string& name) const { return TestFolderName() + "/" + name; }
    void WriteSolid(const char* name, int side, uint32_t argb) {
        test::WritePng(folder + "/images", name, side, side,
                       std::vector<uint32_t>(static_cast<size_t>(side) * side, argb));
    }

    // Members are destroyed in reverse order, so the manager goes while the renderer that made its
    // textures is still alive.
    test::RenderFixture fixture;
    std::string folder;
    ZCResourceManager manager;
};

TEST_F(ResourceTextures, UseCountsDecideWhenATextureIsFreed) {
    WriteSolid("box.png", 2, 0xFFFF0000);
    ASSERT_EQ(manager.MountRepository(Repo("images").c_str()), 1);
    ZCTexture* texture = manager.GetTexture("box.png");
    ASSERT_NE(texture, fixture.render.GetDefaultTexture());
    EXPECT_EQ(texture->GetWidth(), 2);
    EXPECT_EQ(manager.GetTexture("box.png"), texture);
    ZCResourceEntry* entry = manager.Lookup("box.png");
    EXPECT_EQ(entry->kind, RESOURCE_TEXTURE);
    EXPECT_EQ(entry->data, texture);

    // Two gets made the count 2, and Lookup added nothing. The first release leaves 1 and returns
    // false, so Cleanup keeps the texture. The second reaches 0 and returns true, yet the entry
    // stays loaded until the following Cleanup.
    EXPECT_FALSE(manager.ReleaseTexture(texture));
    EXPECT_EQ(entry->useCount, 1);
    manager.Cleanup();
    EXPECT_TRUE(entry->loaded);
    EXPECT_TRUE(manager.ReleaseTexture(texture));
    manager.Cleanup();
    EXPECT_FALSE(entry->loaded);
    EXPECT_EQ(entry->data, nullptr);

    // The next use reads the file again.
    WriteSolid("box.png", 4, 0xFF00FF00);
    texture = manager.GetTexture("box.png");
    // The rewritten file is 4 pixels wide instead of 2, so a texture kept from the first load
    // would fail here.
    EXPECT_EQ(texture->GetWidth(), 4);
}

TEST_F(ResourceTextures, TheDefaultTextureStandsInForWhatCannotBeRead) {
    fs::create_directories(folder + "/other");
    std::ofstream(folder + "/other/broken.png") << "not an image";
    std::ofstream(folder + "/other/fine.txt") << "x";
    ASSERT_EQ(manager.MountRepository(Repo("other").c_str()), 1);
    ZCTexture* fallback = fixture.render.GetDefaultTexture();

    EXPECT_EQ(manager.GetTexture("absent.png"), fallback);
    EXPECT_FALSE(manager.ReleaseTexture(fallback));
    EXPECT_FALSE(manager.ReleaseTexture(nullptr));
    // A file that is not an image: the default texture is held and counted;
    // releasing it does nothing.
    EXPECT_EQ(manager.GetTexture("broken.png"), fallback);
    ZCResourceEntry* broken = manager.Lookup("broken.png");
    EXPECT_TRUE(broken->loaded);
    EXPECT_EQ(broken->data, fallback);
    EXPECT_EQ(broken->useCount, 1);
    EXPECT_FALSE(manager.ReleaseTexture(fallback));
    EXPECT_EQ(broken->useCount, 1);
    // The renderer's default texture outlives every clean-up.
    manager.Cleanup();
    EXPECT_EQ(fixture.render.GetDefaultTexture(), fallback);
}

TEST_F(ResourceTextures, ATextureFromAnEncryptedArchiveLoadedOnAnotherThreadIsDrawn) {
    WriteSolid("blue.png", 8, 0xFF0000FF);
    // zip runs inside the images folder, so the archive stores the bare name blue.png, which the
    // lookup below uses.
    const ProgramResult zip = RunProgram(
        {"zip", "-q", "-X", "-P", "archive password", folder + "/pack.zip", "blue.png"},
        folder + "/images");
    ASSERT_EQ(zip.status, 0) << zip.err;
    manager.SetArchivePassword("archive password");
    ASSERT_EQ(manager.MountRepository(Repo("pack.zip").c_str()), 1);

    // The loading thread has no GL context: the image is decoded there and
    // uploaded at its first draw.
    ZCTexture* texture = nullptr;
    // The name is the repository, a space, then the file within it. The lambda writes texture by
    // reference, so it is read only after the join.
    std::thread loader([&] { texture = manager.GetTexture((Repo("pack.zip") + " blue.png").c_str()); });
    loader.join();
    ASSERT_NE(texture, fixture.render.GetDefaultTexture());

    ASSERT_EQ(fixture.render.BeginFrame(), 1);
    // The colour is set after BeginFrame, so an explicit Clear is needed to apply it to this
    // frame.
    fixture.render.SetClearColor(0xFF000000);
    fixture.render.Clear();
    ZS_VERTEX quad[4];
    test::FillQuad(quad, 100, 100, 300, 300, 0xFFFFFFFF);
    const ZS_RENDER_STATE state(kTexturedNearest);
    fixture.render.DrawVertices(quad, texture, &state, 4, test::kQuadIndices, 6);
    fixture.render.FlushBatch();
    const test::TestImage image = test::ReadBackBuffer(1024, 768);
    test::SaveTestImage(image, TestFolderName());
    fixture.render.EndFrame();
    // The point 200,200 is the middle of the quad, where white vertices leave the texture's blue
    // unchanged; 50,50 lies outside it and shows the black background.
    EXPECT_EQ(image.Blue(200, 200), 255);
    EXPECT_EQ(image.Red(200, 200), 0);
    EXPECT_EQ(image.Blue(50, 50), 0);

    EXPECT_TRUE(manager.ReleaseTexture(texture));
    // The single get was matched by one release, so exactly one entry is freed.
    EXPECT_EQ(manager.Cleanup(), 1);
}

}  // namespace
