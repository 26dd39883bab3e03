/*
 * Checks how a font list becomes named fonts, and how an element then refers to one of them
 * through ZS_FONT_REF. Most tests write small descriptions and images, mount them, and pass a list
 * as XML text to the manager. A missing texture is tolerated and replaced by the default, but a
 * missing description ends the program, which needs a test in a process of its own. Use counts
 * show which resources stay held after loading.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdio>
#include <string>

#include "engine/graphics/font_manager.h"
#include "engine/graphics/font_ref.h"
#include "engine/platform/app/message_box.h"
#include "engine/platform/render/render.h"
#include "graphics/support/font_files.h"
#include "graphics/support/resource_fixture.h"

namespace {

using test::TestGlyph;

class FontManager : public test::ResourceFixture {
protected:
    // A font description whose "A" advances by the given amount.
    void WriteFont(const std::string& file, int advance) {
        // Only the advance differs between the files written here, so the width of a line "A"
        // tells which description a font came from.
        Write(file, test::FontDescription(20, 16, 16, {{'A', 10, 20, 0, 0, advance}}));
    }

    // Loads a font list document given as text.
    void LoadList(const std::string& list) {
        test::ParseInto(document, list);
        // Load gives 1 even when it has skipped entries, so this says nothing about how many fonts
        // there are.
        EXPECT_EQ(fonts.Load(document.document_element()), 1);
    }

    pugi::xml_document document;
    ZCFontManager fonts;
};

TEST_F(FontManager, TheFirstEntryOfANameWinsAndIncompleteOnesAreSkipped) {
    WriteFont("first.xml", 20);
    WriteFont("other.xml", 30);
    WritePng("white.png", 16, 16, std::vector<uint32_t>(256, 0xFFFFFFFF));
    Mount();
    // The second "dup" names a description that does not exist: reading it
    // would end the program.
    LoadList("<fonts><font name=\"dup\" texture=\"" + Name("white.png") + "\" xml=\"" + Name("first.xml") +
             "\"/><font name=\"dup\" texture=\"" + Name("white.png") + "\" xml=\"" + Name("missing.xml") +
             "\"/><font name=\"no_xml\" texture=\"" + Name("white.png") + "\"/><font texture=\"" +
             Name("white.png") + "\" xml=\"" + Name("missing.xml") + "\"/><any name=\"other\" texture=\"" +
             Name("white.png") + "\" xml=\"" + Name("other.xml") + "\"/></fonts>");
    EXPECT_EQ(fonts.GetCount(), 2u);
    ASSERT_NE(fonts.Find("dup"), nullptr);
    EXPECT_EQ(fonts.Find("dup")->GetLineWidth(L"A"), 20.0f);
    ASSERT_NE(fonts.Find("other"), nullptr);
    EXPECT_EQ(fonts.Find("other")->GetLineWidth(L"A"), 30.0f);
    EXPECT_EQ(fonts.Find("no_xml"), nullptr);
    // Names are compared with their case.
    EXPECT_EQ(fonts.Find("DUP"), nullptr);
    EXPECT_EQ(fonts.Find("Dup"), nullptr);
    // The descriptions are given back; the texture uses stay with the fonts.
    EXPECT_EQ(Uses(Name("first.xml")), 0);
    // "dup" and "other" share the image and hold one use each.
    EXPECT_EQ(Uses(Name("white.png")), 2);
    EXPECT_EQ(fonts.Find("dup")->GetMaxLength(), ZCFontManager::kMaxTextLength);
}

TEST_F(FontManager, AMissingTextureDrawsWithTheDefault) {
    WriteFont("font.xml", 20);
    Mount();
    LoadList("<fonts><font name=\"f\" texture=\"" + Name("none.png") + "\" xml=\"" + Name("font.xml") + "\"/></fonts>");
    ASSERT_NE(fonts.Find("f"), nullptr);
    // The font is still usable and counts as loaded; only its picture is the default one.
    EXPECT_EQ(fonts.Find("f")->GetTexture(), render().GetDefaultTexture());
    EXPECT_TRUE(fonts.Find("f")->IsLoaded());
}

TEST_F(FontManager, TheGeneratedFontListLoadsAndIsReleasedAtTheEnd) {
    ASSERT_EQ(manager->Load("data/share/font"), 1);
    pugi::xml_document* list = manager->GetXml("data/share/font fonts.xml");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(fonts.Load(list->document_element()), 1);
    // The list is given back before the first lookup, so the fonts must not depend on the document
    // they were read from.
    manager->Release(list);
    for (const char* name : {"font_small", "font_small_bold", "font_med", "font_med_bold", "font_big",
                             "font_big_bold"}) {
        ZCXmlFont* font = fonts.Find(name);
        ASSERT_NE(font, nullptr) << name;
        EXPECT_NE(font->GetTexture(), render().GetDefaultTexture()) << name;
        EXPECT_GT(font->GetLineWidth(L"\u0416"), 0.0f) << name;
    }
    EXPECT_EQ(fonts.Find("Font_Big"), nullptr);
    fonts.Find("font_med")->DrawFormat(512, 384, L"%s", L"\u0416");
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(Uses("data/share/font font_med.png"), 1);
    const int cleaned = fonts.ReleaseTextures();
    // Six fonts were loaded, so at least six uses are given up. The fonts themselves can still be
    // found, but their texture is then null and not the default.
    EXPECT_GE(cleaned, 6);
    EXPECT_FALSE(Loaded("data/share/font font_med.png"));
    EXPECT_EQ(fonts.Find("font_med")->GetTexture(), nullptr);
}

// Stands in for the message box in the death test. It writes to stderr because that is the output
// the expected pattern is matched against, and turns line breaks into "|" so that the report stays
// on one line.
void PrintBox(const char* caption, const char* text) {
    std::string flat(text);
    for (char& c : flat) {
        if (c == '\n') c = '|';
    }
    std::fprintf(stderr, "[box caption=%s text=%s]\n", caption, flat.c_str());
}

using FontManagerDeathTest = FontManager;

TEST_F(FontManagerDeathTest, AMissingDescriptionEndsTheProgramNamingIt) {
    // In this style the child process starts the program afresh and runs the test again up to the
    // EXPECT_EXIT, so the files are written and mounted there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WriteFont("present.xml", 20);
    Mount();
    const std::string list = "<fonts><font name=\"f\" texture=\"t.png\" xml=\"" + Name("lost.xml") + "\"/></fonts>";
    // The box function is replaced inside the statement, which runs in the child alone; the parent
    // keeps its own.
    EXPECT_EXIT(
        {
            SetMessageBoxFunction(PrintBox);
            LoadList(list);
        },
        testing::ExitedWithCode(255), "\\[box caption=FontManagerDeathTest\\.[A-Za-z]+ lost\\.xml text=");
}

TEST_F(FontManager, FontReferencesNameAFontWithColourAndHotSpot) {
    WriteFont("font.xml", 20);
    WritePng("white.png", 16, 16, std::vector<uint32_t>(256, 0xFFFFFFFF));
    Mount();
    LoadList("<fonts><font name=\"font_med\" texture=\"" + Name("white.png") + "\" xml=\"" + Name("font.xml") +
             "\"/></fonts>");
    pugi::xml_document elements;
    // The four elements cover a full reference, one with a name only, one to a font not in the
    // list, and one without a name.
    test::ParseInto(elements,
                    "<r><a fntName=\"font_med\" fntColor=\"80FF0000\" fntHotSpot=\"HS_UL\"/>"
                    "<b fntName=\"font_med\"/><c fntName=\"font_big\"/><d fntColor=\"FF00FF00\"/></r>");
    const pugi::xml_node root = elements.document_element();

    ZS_FONT_REF full;
    EXPECT_TRUE(full.Read(root.child("a"), &fonts));
    EXPECT_TRUE(full.HasFont());
    EXPECT_EQ(full.font, fonts.Find("font_med"));
    EXPECT_EQ(full.name, "font_med");
    // The colour is hexadecimal without a prefix, with alpha in the top byte.
    EXPECT_EQ(full.color, 0x80FF0000u);
    EXPECT_EQ(full.hotSpot, HS_UL);

    ZS_FONT_REF plain;
    EXPECT_TRUE(plain.Read(root.child("b"), &fonts));
    // Absent attributes give opaque white and the middle hot spot.
    EXPECT_EQ(plain.color, 0xFFFFFFFFu);
    EXPECT_EQ(plain.hotSpot, HS_MID);

    ZS_FONT_REF unknown;
    EXPECT_FALSE(unknown.Read(root.child("c"), &fonts));
    EXPECT_FALSE(unknown.HasFont());
    // The name is kept although no such font was found.
    EXPECT_EQ(unknown.name, "font_big");

    ZS_FONT_REF nameless;
    EXPECT_FALSE(nameless.Read(root.child("d"), &fonts));
    // An empty node and a null manager are refused like a missing name. One object serves for all
    // three reads, so none of them may leave a font behind.
    EXPECT_FALSE(nameless.Read(pugi::xml_node(), &fonts));
    EXPECT_FALSE(nameless.Read(root.child("a"), nullptr));
    EXPECT_FALSE(nameless.HasFont());
}

}  // namespace
