// The level packs' descriptions staged by the build, read by the engine: the
// pack tile's GUI with the GUI loader and the levels grid with the pages,
// drawn through a real renderer from the pack's own pictures and the data
// set's fonts.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/localization.h"
#include "engine/gui/pages/pages.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/app/frame_clock.h"
#include "gui/support/data_set.h"
#include "gui/support/widget_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kPackFolder = std::string(ZOR_BINARY_DIR) + "/bin/Resources/Pack01";

class PackDescription : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        gFrameClock = &clock;
        for (const char* picture : {"pack01_tile.png", "pack01_level.png", "pack01_background.png"}) {
            const fs::path source = fs::path(kPackFolder) / picture;
            ASSERT_TRUE(fs::exists(source)) << source;
            fs::copy_file(source, fs::path(folder) / picture);
        }
        for (const char* font : {"font_small", "font_small_bold", "font_med_bold", "font_big_bold"}) {
            test::CopyFromDataSet(std::string("share/font/") + font + ".xml", folder);
            test::CopyFromDataSet(std::string("share/font/") + font + ".png", folder);
        }
        MountImages();
        const std::string path = kPackFolder + "/Description.xml";
        ASSERT_TRUE(description.load_file(path.c_str())) << path;
        pack = description.document_element().child("pack");
        ASSERT_TRUE(pack);
        ASSERT_TRUE(strings.load_file((test::DataSetFolder() + "/en/strings.xml").c_str()));
        ASSERT_TRUE(table.Load(&strings, 0, 0));
    }
    void TearDown() override {
        delete pages;
        gFrameClock = nullptr;
        WidgetFixture::TearDown();
    }

    ZOR::ZC_GUI_WLABEL* Label(ZCGuiTree* from, int id) { return dynamic_cast<ZOR::ZC_GUI_WLABEL*>(from->FindById(id)); }

    // Pixels brighter than the felt in rows [top, bottom) of the columns
    // [left, right): the white text of a label.
    static int WhitePixels(const test::TestImage& image, int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += image.Red(x, y) > 0xE0 && image.Green(x, y) > 0xE0 && image.Blue(x, y) > 0xE0;
            }
        }
        return count;
    }

    ZCFrameClock clock;
    pugi::xml_document description;
    pugi::xml_document strings;
    pugi::xml_node pack;
    ZCLocalization table;
    ZCPages* pages = nullptr;
};

TEST_F(PackDescription, TileLoadsTranslatesAndDraws) {
    LoadGuiTree(tree, pack.child("GUI"));
    std::vector<int32_t> types;
    // The picture, with the two labels hanging from it (drawn after every
    // tile's picture on the packs screen).
    for (ZOR::ZC_GUI_OBJECT* widget : tree->GetRoot()->GetChildren()) {
        types.push_back(widget->GetType());
        for (ZOR::ZC_GUI_OBJECT* child : widget->GetChildren()) types.push_back(child->GetType());
    }
    ASSERT_EQ(types, (std::vector<int32_t>{ZOR::GUI_TYPE_IMAGE, ZOR::GUI_TYPE_WLABEL, ZOR::GUI_TYPE_WLABEL}));
    ASSERT_NE(Label(tree, 2), nullptr);
    ASSERT_NE(Label(tree, 3), nullptr);
    EXPECT_EQ(Label(tree, 2)->GetText(), L"pack_green_meadow");
    LocalizeGuiLabels(tree->GetRoot(), &table);
    EXPECT_EQ(Label(tree, 2)->GetText(), L"Green Meadow");
    EXPECT_EQ(Label(tree, 3)->GetText(), L"0/60");

    // The tile centred on the screen, as the packs screen places it.
    tree->GetRoot()->SetPosition(512.0f, 384.0f, 0.0f);
    tree->LoadResources();
    const test::TestImage image = DrawTreeImage("pack01_tile");
    // The wooden frame at the tile's left edge, a white card in the middle:
    // the tile's own picture, not the stand-in texture.
    const int left = 512 - 112 + 4;
    EXPECT_GT(image.Red(left, 384), image.Green(left, 384));
    EXPECT_GT(image.Red(left, 384), image.Blue(left, 384));
    EXPECT_GT(image.Red(512, 370), 0xE0);
    EXPECT_GT(image.Blue(512, 370), 0xE0);
    // The name on the upper strip and the score on the lower one.
    EXPECT_GT(WhitePixels(image, 412, 384 - 76, 612, 384 - 44), 40) << "the name is drawn";
    int gold = 0;
    for (int y = 384 + 44; y < 384 + 76; ++y) {
        for (int x = 462; x < 562; ++x) gold += image.Red(x, y) > 0xC0 && image.Blue(x, y) < 0x90;
    }
    EXPECT_GT(gold, 20) << "the score is drawn in gold";
    tree->ReleaseResources();
}

TEST_F(PackDescription, RussianNamesFitTheTile) {
    pugi::xml_document russian;
    ASSERT_TRUE(russian.load_file((test::DataSetFolder() + "/ru/strings.xml").c_str()));
    ZCLocalization ru;
    ASSERT_TRUE(ru.Load(&russian, 0, 0));
    LoadGuiTree(tree, pack.child("GUI"));
    LocalizeGuiLabels(tree->GetRoot(), &ru);
    EXPECT_EQ(Label(tree, 2)->GetText(), L"Зелёный луг");
    // The longest Russian pack name drawn in the name's place stays inside
    // the tile's frame (224 wide, 8 on each side).
    std::wstring longest;
    for (int n = 1; n <= 12; ++n) {
        char path[64];
        std::snprintf(path, sizeof path, "/bin/Resources/Pack%02d/Description.xml", n);
        pugi::xml_document other;
        ASSERT_TRUE(other.load_file((std::string(ZOR_BINARY_DIR) + path).c_str()));
        const std::wstring name = ru.TranslateWide(other.document_element().child("pack").attribute("name").value());
        if (name.size() > longest.size()) longest = name;
    }
    Label(tree, 2)->SetText(longest);
    tree->GetRoot()->SetPosition(512.0f, 384.0f, 0.0f);
    tree->LoadResources();
    const test::TestImage image = DrawTreeImage("pack_tile_longest_russian_name");
    EXPECT_GT(WhitePixels(image, 512 - 104, 384 - 76, 512 + 104, 384 - 44), 40);
    EXPECT_EQ(WhitePixels(image, 0, 384 - 76, 512 - 104, 384 - 44), 0) << "the name runs past the frame";
    EXPECT_EQ(WhitePixels(image, 512 + 104, 384 - 76, 1024, 384 - 44), 0) << "the name runs past the frame";
    tree->ReleaseResources();
}

TEST_F(PackDescription, LevelsLoadAsOnePageOfTen) {
    pages = new ZCPages();
    pages->LoadFromNode(pack.child("levels"), &table);
    ASSERT_EQ(pages->GetItems().size(), 10u);
    EXPECT_EQ(pages->GetCols(), 5);
    EXPECT_EQ(pages->GetRows(), 2);
    EXPECT_EQ(pages->GetPageCount(), 1);
    for (size_t i = 0; i < pages->GetItems().size(); ++i) {
        ZCPagesItem* item = pages->GetItems()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(item->GetIndex(), static_cast<int32_t>(i));
        EXPECT_EQ(item->GetSize().x, 160);
        EXPECT_EQ(item->GetSize().y, 144);
        ASSERT_NE(item->GetGuiTree(), nullptr);
        ASSERT_NE(Label(item->GetGuiTree(), 2), nullptr);
        ASSERT_NE(Label(item->GetGuiTree(), 3), nullptr);
        EXPECT_EQ(Label(item->GetGuiTree(), 2)->GetText(), std::to_wstring(i + 1));
        EXPECT_EQ(Label(item->GetGuiTree(), 3)->GetText(), L"");
    }

    // Opened in a window whose root is the screen's centre: a 5 x 2 grid
    // centred 24 below it.
    ZS_TRANSFORM centre;
    centre.SetPosition(512.0f, 384.0f, 0.0f);
    pages->SetParentTransform(&centre);
    pages->Handle(ZOR::MSG_WINDOW_OPENED, 0, 0, 0, 0);
    EXPECT_EQ(pages->GetContentWidth(), 5 * 160 + 4 * 24);
    EXPECT_EQ(pages->GetContentHeight(), 2 * 144 + 24);
    EXPECT_FLOAT_EQ(pages->GetItems()[0]->GetTransform().position.x, -368.0f);
    EXPECT_FLOAT_EQ(pages->GetItems()[0]->GetTransform().position.y, -84.0f);
    EXPECT_FLOAT_EQ(pages->GetItems()[9]->GetTransform().position.x, 368.0f);
    EXPECT_FLOAT_EQ(pages->GetItems()[9]->GetTransform().position.y, 84.0f);

    fixture.render.SetClearColor(0xFF000000u);
    fixture.render.BeginFrame();
    fixture.render.Clear();
    pages->Handle(ZOR::MSG_DRAW, 0, 0, 0, 0);
    fixture.render.FlushBatch();
    const test::TestImage image = test::ReadBackBuffer(1024, 768);
    test::SaveTestImage(image, "pack01_levels");
    fixture.render.EndFrame();
    // Level 1's tile at (144, 324): its felt with the number in white; the
    // gaps between the tiles stay black.
    EXPECT_GT(image.Green(144, 300), image.Red(144, 300));
    EXPECT_GT(image.Green(144, 300), 0x40);
    EXPECT_GT(WhitePixels(image, 144 - 30, 324 - 12 - 20, 144 + 30, 324 - 12 + 20), 20) << "the number is drawn";
    EXPECT_EQ(image.At(144 + 80 + 12, 324) & 0xFFFFFFu, 0u);
    // Level 10's tile at (880, 492).
    EXPECT_GT(image.Green(880, 470), 0x40);
    pages->Handle(ZOR::MSG_WINDOW_CLOSED, 0, 0, 0, 0);
}

}  // namespace
