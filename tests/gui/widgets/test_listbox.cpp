#include <gtest/gtest.h>

#include "engine/gui/widgets/gui_listbox.h"
#include "gui/support/data_set.h"
#include "gui/support/widget_fixture.h"

using test::KindOf;
using ZOR::ZC_GUI_LISTBOX;

namespace {

constexpr uint32_t kPanel = 0xFF203040u, kSelection = 0xFF00C000u, kRow = 0xFF800000u;

// A list of 200 x 90 at (300, 200): three shown rows of 30 from y 155.
class ListBox : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        WriteStrip("panel.png", 200, 90, {kPanel});
        WriteStrip("selection.png", 200, 19, {kSelection});
        WriteStrip("row.png", 200, 20, {kRow});
        test::CopyGlyphFont(folder);
        MountImages();
        list = new ZC_GUI_LISTBOX(5, "selection.png", "panel.png", "", "glyph.png", "glyph.xml", 1.5f);
        list->SetPosition(300, 200, 0);
        for (const wchar_t* row : {L"one", L"two", L"three", L"four", L"five"}) list->AddItem(std::wstring(row));
        tree->AddObject(list);
        tree->RebuildDrawLists();
    }

    ZC_GUI_LISTBOX* list = nullptr;
};

// A size given before the list is made (a description's "SIZE") is applied
// when it is made.
TEST_F(ListBox, SizeGivenBeforeLoadingIsKept) {
    list->SetSize(300, 120);
    tree->LoadResources();
    EXPECT_FLOAT_EQ(list->GetWidth(), 300.0f);
    EXPECT_FLOAT_EQ(list->GetHeight(), 120.0f);
    EXPECT_EQ(list->GetRowHeight(), 40);  // three shown rows
    input.MoveTo(*tree, 440, 200);        // right of the texture's 200, within 300
    EXPECT_TRUE(list->HasFocus());
}

TEST_F(ListBox, PressSelectsAShownRowAndArrowsMoveOnPastThem) {
    tree->LoadResources();
    ASSERT_NE(list->GetFont(), nullptr);
    EXPECT_EQ(list->GetRowHeight(), 30);
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 250, 190)), 0);  // the move only takes the focus
    EXPECT_TRUE(list->HasFocus());
    ZS_GUI_EVENT* press = input.Press(*tree);
    ASSERT_EQ(KindOf(press), EVENT_PRESS);
    EXPECT_EQ(press->id, 5);
    EXPECT_EQ(list->GetSelection(), 1);
    input.MoveTo(*tree, 250, 240);
    input.Press(*tree);
    EXPECT_STREQ(list->GetSelectedItem(), L"three");

    std::vector<int> seen;
    for (int key : {40, 40, 40, 38}) {
        EXPECT_EQ(input.Release(*tree, key), nullptr);
        seen.push_back(list->GetSelection());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4, 3}));

    // Keys count only while the pointer is over the list.
    input.MoveTo(*tree, 600, 600);
    input.Release(*tree, 40);
    EXPECT_EQ(list->GetSelection(), 3);
    EXPECT_EQ(KindOf(input.Press(*tree)), 0);
}

TEST_F(ListBox, DrawsOnlyTheShownRowsWithTheSelectionBehindItsRow) {
    tree->LoadResources();
    list->SetSelection(3);  // not shown
    test::TestImage image = DrawTreeImage("listbox_selection_hidden");
    for (int y : {170, 200, 230}) EXPECT_EQ(image.At(395, y) & 0xFFFFFF, kPanel & 0xFFFFFF) << y;
    list->SetSelection(1);
    image = DrawTreeImage("listbox_selection_row1");
    EXPECT_EQ(image.At(395, 200) & 0xFFFFFF, kSelection & 0xFFFFFF);
    EXPECT_EQ(image.At(395, 170) & 0xFFFFFF, kPanel & 0xFFFFFF);
    // Some glyph pixels of the rows' text lie left of the panel's middle.
    int lit = 0;
    for (int x = 200; x < 300; ++x) lit += (image.At(x, 170) & 0xFFFFFF) != (kPanel & 0xFFFFFF);
    EXPECT_GT(lit, 0);
}

TEST_F(ListBox, RowTextureSetsTheRowsAndTheirHeight) {
    list->SetRowTexture("row.png", 0);
    EXPECT_EQ(list->GetShownRows(), ZC_GUI_LISTBOX::kAllRows);
    tree->LoadResources();
    EXPECT_EQ(list->GetRowHeight(), 20);
    test::TestImage image = DrawTreeImage("listbox_row_texture");
    // Rows of 20 from the panel's top (155): the fifth row's band ends at 255.
    EXPECT_EQ(image.At(395, 185) & 0xFFFFFF, kRow & 0xFFFFFF);  // row 1; row 0 is selected
    EXPECT_EQ(image.At(395, 250) & 0xFFFFFF, kRow & 0xFFFFFF);
    EXPECT_EQ(image.At(395, 260) & 0xFFFFFF, 0u);
}

TEST_F(ListBox, EdgeCasesOfRowsAndSelection) {
    EXPECT_EQ(list->GetItem(-1), L"");
    EXPECT_EQ(list->GetItem(5), L"");
    EXPECT_EQ(list->GetItem(4), L"five");
    list->AddItem(std::string("t\xC3\xA9"));
    EXPECT_EQ(list->GetItem(5), L"t\u00E9");
    list->AddItem(std::wstring(L"two"));
    list->SelectItem(L"two");
    EXPECT_EQ(list->GetSelection(), 6);  // the last equal row
    list->SelectItem(L"absent");
    EXPECT_EQ(list->GetSelection(), 6);

    list->maxRows = 7;
    list->AddItem(std::wstring(L"eight"));
    EXPECT_EQ(list->GetCount(), 7u);

    // A count below 1 would divide the panel's height by it.
    list->SetVisibleCount(0);
    list->SetVisibleCount(-2);
    EXPECT_EQ(list->GetShownRows(), 3);

    list->Clear();
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
    // The up key on an empty list leaves no row selected.
    tree->LoadResources();
    input.MoveTo(*tree, 300, 200);
    input.Release(*tree, 38);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
    input.Press(*tree);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
}

}  // namespace
