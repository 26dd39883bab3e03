/*
 * Checks labels and images by loading real files through the widget tree, drawing it and reading
 * single pixels. The fixture writes small one-colour strips and a font whose glyphs are solid
 * bands, so the colour at a point tells which glyph or texture was drawn there. The usual order is
 * to add a widget, rebuild the draw lists, load the resources and then draw. Use counts in the
 * resource manager show when a texture is held or given back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <pugixml.hpp>

#include "engine/graphics/hot_spot.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_panel.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "gui/support/widget_fixture.h"

using ZOR::ZC_GUI_IMAGE;
using ZOR::ZC_GUI_PANEL;
using ZOR::ZC_GUI_WLABEL;
using test::KindOf;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kPanel = 0xFF204060u;

// A font of three glyphs, each an 8 x 16 band of its own colour: "A" red,
// "%" green, "s" blue, advancing 10 pixels.
const char* kFontXml = R"(<font><info face="bands"/>
<common lineHeight="16" base="12" scaleW="24" scaleH="16"/>
<chars>
<char id="65" x="0" y="0" width="8" height="16" xoffset="0" yoffset="0" xadvance="10"/>
<char id="37" x="8" y="0" width="8" height="16" xoffset="0" yoffset="0" xadvance="10"/>
<char id="115" x="16" y="0" width="8" height="16" xoffset="0" yoffset="0" xadvance="10"/>
</chars></font>)";

class LabelImage : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("bands.png", 8, 16, {kRed, kGreen, kBlue});
        WriteStrip("panel.png", 200, 100, {kPanel});
        WriteStrip("red.png", 20, 20, {kRed});
        WriteStrip("blue.png", 20, 20, {kBlue});
        // The stream is a temporary that closes at the end of this statement, so the description
        // is complete on disk before MountImages runs.
        std::ofstream(folder + "/bands.xml") << kFontXml;
        MountImages();
    }

    ZC_GUI_WLABEL* AddLabel(const char* description, const std::wstring& text) {
        auto* label = new ZC_GUI_WLABEL(4, description, "bands.png", text);
        label->SetPosition(100, 100, 0);
        label->SetAlignment(HS_UL);
        tree->AddObject(label);
        tree->RebuildDrawLists();
        tree->LoadResources();
        return label;
    }
};

TEST_F(LabelImage, LabelDrawsAPercentSignAndFormatDirectivesLiterally) {
    ZC_GUI_WLABEL* label = AddLabel("bands.xml", L"A%s");
    ASSERT_TRUE(label->IsFontLoaded());
    test::TestImage image = DrawTreeImage("label_literal_percent");
    // Counting from 0, glyph n starts at x 100 + 10n and is 8 wide, so 104, 114 and 124 are the
    // middles of the three bands. The mask drops alpha.
    EXPECT_EQ(image.At(104, 108) & 0xFFFFFF, kRed & 0xFFFFFF);
    EXPECT_EQ(image.At(114, 108) & 0xFFFFFF, kGreen & 0xFFFFFF);
    EXPECT_EQ(image.At(124, 108) & 0xFFFFFF, kBlue & 0xFFFFFF);

    // A longer text grows the buffer; a colour keeps its channels under alpha.
    label->SetText(L"%%%%%%%%%%%%%%%%%%%%s");
    label->SetColor(0xFF00FF00u);
    label->SetAlpha(0.0f);
    // Alpha 0 clears only the top byte; the green channel stays, so alpha 1 brings the full colour
    // back.
    EXPECT_EQ(label->GetFont().GetColor(), 0x0000FF00u);
    label->SetAlpha(1.0f);
    image = DrawTreeImage("label_long_text");
    // The 20th glyph starts at 100 + 19 * 10 = 290 and the s after it at 300.
    EXPECT_EQ(image.At(294, 108) & 0xFFFFFF, kGreen & 0xFFFFFF);  // the 20th "%"
    EXPECT_EQ(image.At(304, 108) & 0xFFFFFF, 0x000000u);  // blue under a green tint
}

TEST_F(LabelImage, LabelWithoutItsFontDescriptionDrawsNothing) {
    ZC_GUI_WLABEL* label = AddLabel("missing.xml", L"AAA");
    EXPECT_FALSE(label->IsFontLoaded());
    EXPECT_EQ(DrawTreeCounted(), 0);
    ZCResourceEntry* entry = manager.Lookup("bands.png");
    ASSERT_NE(entry, nullptr);
    EXPECT_LE(entry->useCount, 0);  // nothing held for a label that cannot draw
}

TEST_F(LabelImage, LabelSetsItsFontUpOnceAndOnlySwapsTheTextureLater) {
    ZC_GUI_WLABEL* label = AddLabel("bands.xml", L"A");
    // The font was already set up in AddLabel with the description's 16, so this 40 does not reach
    // it.
    label->SetLineHeight(40);
    ZCResourceEntry* entry = manager.Lookup("bands.png");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->useCount, 1);
    tree->LoadResources();  // the font already holds its texture
    EXPECT_EQ(entry->useCount, 1);
    tree->ReleaseResources();
    EXPECT_EQ(entry->useCount, 0);
    // On release the font falls back to the default texture, so it does not keep pointing at one
    // given back.
    EXPECT_EQ(label->GetFont().GetTexture(), fixture.render.GetDefaultTexture());
    tree->LoadResources();
    EXPECT_EQ(entry->useCount, 1);
    EXPECT_EQ(label->GetFont().GetLineHeight(), 16u);  // a later line height waits for a new set-up
    EXPECT_EQ(DrawTreeImage("label_reloaded").At(104, 108) & 0xFFFFFF, kRed & 0xFFFFFF);
}

TEST_F(LabelImage, LineHeightSetBeforeTheFontIsAppliedToIt) {
    auto* label = new ZC_GUI_WLABEL(4, "bands.xml", "bands.png", L"A");
    // Set before LoadResources makes the font, so it replaces the description's 16.
    label->SetLineHeight(40);
    tree->AddObject(label);
    tree->LoadResources();
    EXPECT_EQ(label->GetFont().GetLineHeight(), 40u);
}

TEST_F(LabelImage, ImageLetsPressesPassAndShowsANewTextureAtOnce) {
    auto* panel = new ZC_GUI_PANEL(1, "panel.png");
    panel->SetPosition(300, 200, 0);
    pugi::xml_document document;
    document.load_string(R"(<IMAGE ID="5" TEXTURE="red.png"><SIZE>40 40</SIZE></IMAGE>)");
    auto* image = new ZC_GUI_IMAGE(document.first_child());
    panel->AddChild(image);  // asked before the panel, drawn over it
    tree->AddObject(panel);
    tree->RebuildDrawLists();
    tree->LoadResources();
    EXPECT_EQ(image->GetId(), 5);
    EXPECT_EQ(image->GetWidth(), 40.0f);

    input.MoveTo(*tree, 300, 200);
    ZS_GUI_EVENT* press = input.Press(*tree);
    ASSERT_EQ(KindOf(press), EVENT_PRESS);
    // The image lies over the panel's middle and is asked first, but answers nothing, so the event
    // carries the panel's id.
    EXPECT_EQ(press->id, 1);
    EXPECT_EQ(KindOf(input.Release(*tree)), EVENT_CLICK);

    test::TestImage shot = DrawTreeImage("image_red");
    EXPECT_EQ(shot.At(300, 200) & 0xFFFFFF, kRed & 0xFFFFFF);
    // Needs no second LoadResources: the new texture shows in the next drawing and the hold on the
    // old one is dropped.
    image->SetTexture("blue.png");
    EXPECT_EQ(image->GetTexturePath(), "blue.png");
    tree->RebuildDrawLists();
    shot = DrawTreeImage("image_blue");
    EXPECT_EQ(shot.At(300, 200) & 0xFFFFFF, kBlue & 0xFFFFFF);
    EXPECT_LE(manager.Lookup("red.png")->useCount, 0);
}

}  // namespace
