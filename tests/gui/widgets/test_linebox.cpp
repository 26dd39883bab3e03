/*
 * Checks a one-line text box driven by scripted keys and presses: editing at the caret, limits on
 * the text, focus, caret blinking and drawing. The fixture puts the box into the tree, but its
 * font exists only after the resources are loaded, and typing needs the focus, so most tests start
 * with LoadAndFocus. Typed characters answer with a text event, while editing keys and refused
 * characters do not.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/widgets/gui_linebox.h"
#include "gui/support/bot_frames.h"
#include "gui/support/data_set.h"
#include "gui/support/widget_fixture.h"

using test::KindOf;
using ZOR::ZC_GUI_LINEBOX;

namespace {

constexpr uint32_t kBackground = 0xFF303030u;
constexpr int kKeyA = 65, kKeyB = 66, kKeyC = 67, kKeyM = 77, kKey1 = 49, kKeyTab = 9;

// A box of 200 x 30 at (300, 200): an input area of 192 x 22 with the default insets.
class LineBox : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("edit.png", 200, 30, {kBackground});
        test::CopyGlyphFont(folder);
        MountImages();
        box = new ZC_GUI_LINEBOX(6, "edit.png", "glyph.png", "glyph.xml");
        box->SetPosition(300, 200, 0);
        tree->AddObject(box);
        tree->RebuildDrawLists();
    }

    void LoadAndFocus() {
        tree->LoadResources();
        ASSERT_NE(box->GetFont(), nullptr);
        input.MoveTo(*tree, 300, 200);
        ASSERT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
        input.Release(*tree);
    }

    // Types the key until the box refuses it; the characters it took.
    int TypeUntilRefused(int key) {
        // The cap of 200 ends the loop even if the box takes every key.
        int taken = 0;
        while (taken < 200 && KindOf(input.Type(*tree, key)) == EVENT_TEXT_CHANGED) ++taken;
        return taken;
    }

    ZC_GUI_LINEBOX* box = nullptr;
};

TEST_F(LineBox, KeysEditAroundTheCaret) {
    LoadAndFocus();
    EXPECT_TRUE(box->HasFocus());
    for (int key : {kKeyA, kKeyB, kKeyC}) EXPECT_EQ(KindOf(input.Type(*tree, key)), EVENT_TEXT_CHANGED);
    EXPECT_EQ(box->GetText(), L"abc");
    EXPECT_EQ(box->GetCaret(), 3);
    struct Step {
        int key;
        const wchar_t* text;
        int caret;
    };
    // Key 39 moves right, 37 left, 8 deletes before the caret and 46 after it. From abc with the
    // caret at 2, key 8 removes b and leaves ac with the caret at 1. A key with nothing to move
    // past or delete changes nothing.
    for (const Step& s : {Step{39, L"abc", 3}, Step{37, L"abc", 2}, Step{8, L"ac", 1}, Step{46, L"a", 1},
                          Step{46, L"a", 1}, Step{37, L"a", 0}, Step{37, L"a", 0}, Step{8, L"a", 0},
                          Step{46, L"", 0}, Step{8, L"", 0}}) {
        EXPECT_EQ(input.Type(*tree, s.key), nullptr) << s.key;  // editing answers no event
        EXPECT_EQ(box->GetText(), s.text) << s.key;
        EXPECT_EQ(box->GetCaret(), s.caret) << s.key;
    }
}

TEST_F(LineBox, LimitsByLengthWidthAndForbiddenCharacters) {
    LoadAndFocus();
    box->SetMaxLength(3);
    EXPECT_EQ(TypeUntilRefused(kKeyA), 3);
    EXPECT_EQ(box->GetText(), L"aaa");

    // Without a length limit the input area's width decides.
    box->SetMaxLength(0);
    TypeUntilRefused(kKeyM);
    const float width = box->GetFont()->GetLineWidth(box->GetText().c_str());
    const float advance = static_cast<float>(box->GetFont()->GetAdvance(L'm'));
    EXPECT_GT(box->GetText().size(), 8u);
    EXPECT_LE(width, box->GetInputArea().width);
    // Both bounds together mean that the box neither overflows nor stops more than two letters
    // early.
    EXPECT_GE(width + 2 * advance, box->GetInputArea().width);

    // A pixel limit stops typing once the text is as wide.
    for (int i = 0; i < 40; ++i) input.Type(*tree, 8);
    box->SetMaxPixelWidth(30);
    const int taken = TypeUntilRefused(kKeyM);
    EXPECT_GT(taken, 0);
    // The limit is checked before a letter is added, so the last one may take the text past 30.
    EXPECT_GE(box->GetFont()->GetLineWidth(box->GetText().c_str()), 30.0f);
    box->SetMaxPixelWidth(0);

    for (int i = 0; i < 40; ++i) input.Type(*tree, 8);
    box->SetForbiddenChars(L"b1");
    // Tab is refused without being listed.
    for (int key : {kKeyB, kKey1, kKeyTab}) EXPECT_EQ(KindOf(input.Type(*tree, key)), 0) << key;
    EXPECT_EQ(KindOf(input.Type(*tree, kKeyC)), EVENT_TEXT_CHANGED);
    EXPECT_EQ(box->GetText(), L"c");
}

TEST_F(LineBox, FocusComesFromAPressInsideTheInputArea) {
    tree->LoadResources();
    EXPECT_EQ(KindOf(input.Type(*tree, kKeyA)), 0);  // no focus yet
    // The box spans x 200 to 400 and the input area 204 to 396.
    input.MoveTo(*tree, 202, 200);                 // on the background, left of the input area
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
    input.MoveTo(*tree, 300, 200);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    input.MoveTo(*tree, 600, 600);
    input.Press(*tree);
    EXPECT_FALSE(box->HasFocus());
    // With the focus lock a press elsewhere keeps the focus.
    input.MoveTo(*tree, 300, 200);
    input.Press(*tree);
    box->SetFocusLock(true);
    input.MoveTo(*tree, 600, 600);
    input.Press(*tree);
    EXPECT_TRUE(box->HasFocus());
    EXPECT_EQ(KindOf(input.Type(*tree, kKeyA)), EVENT_TEXT_CHANGED);
}

TEST_F(LineBox, TextSetBeforeTheFontIsKeptUntilItExists) {
    // GetText stays empty until LoadResources applies the waiting text; the caret is then at 0,
    // not at the end.
    box->SetText(L"preset");
    EXPECT_EQ(box->GetText(), L"");
    tree->LoadResources();
    EXPECT_EQ(box->GetText(), L"preset");
    EXPECT_EQ(box->GetCaret(), 0);
    // A text that breaks a limit is refused as a whole, not cut, and the old one stays: fives has
    // 5 characters against a limit of 4.
    box->SetText(std::wstring(60, L'W'));  // wider than the input area
    EXPECT_EQ(box->GetText(), L"preset");
    box->SetMaxLength(4);
    box->SetText(L"fives");
    EXPECT_EQ(box->GetText(), L"preset");
    box->SetText(L"four");
    EXPECT_EQ(box->GetText(), L"four");
}

TEST_F(LineBox, CaretBlinksOnlyWithTheFocus) {
    LoadAndFocus();
    box->SetCaretBlinkTime(0.5f);
    // Each update counts 0.3: after one the caret has used 0.3 of its 0.5 and is shown, after two
    // it is at 0.6 and hidden.
    test::FrameDelta delta(0.3f);
    tree->Update();
    EXPECT_TRUE(box->IsCaretShown());
    tree->Update();
    EXPECT_FALSE(box->IsCaretShown());
    input.Type(*tree, kKeyA);  // a key shows the caret again
    EXPECT_TRUE(box->IsCaretShown());
    box->SetFocus(false);
    tree->Update();
    EXPECT_FALSE(box->IsCaretShown());
}

TEST_F(LineBox, DrawsTheTextInsideTheBox) {
    LoadAndFocus();
    for (int key : {kKeyM, kKeyM, kKeyM}) input.Type(*tree, key);
    test::TestImage image = DrawTreeImage("linebox_text");
    int lit = 0;
    for (int y = 186; y < 214; ++y) {
        for (int x = 204; x < 260; ++x) lit += image.Red(x, y) > 0xA0;  // white glyph pixels over the grey
    }
    EXPECT_GT(lit, 10);
    // The point at x 380 is inside the box but beyond the three letters, so the background shows.
    EXPECT_EQ(image.At(380, 200) & 0xFFFFFF, kBackground & 0xFFFFFF);
}

}  // namespace
