/*
 * Builds widgets from XML descriptions and checks what the loader makes of them: tags, attributes,
 * nesting, scripts and translation, then a full run on the data set's own description. A test
 * passes text to Load, which parses it into the fixture's document and hands the "GUI" element to
 * LoadGuiTree; the widgets then hang below the tree's root in the order of their elements.
 * Attributes can be checked right away, while pointer input meant to hit a widget follows
 * tree->LoadResources. Tests that load several descriptions into the same tree delete the widgets
 * and call DetachAll in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/core/delegate.h"
#include "engine/core/engine_error.h"
#include "engine/graphics/localization.h"
#include "engine/gui/widgets/base_progress.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_checkbox5.h"
#include "engine/gui/widgets/gui_linebox.h"
#include "engine/gui/widgets/gui_listbox.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_panel.h"
#include "engine/gui/widgets/gui_slider13.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "gui/support/data_set.h"
#include "gui/support/widget_fixture.h"

namespace fs = std::filesystem;
using test::KindOf;
using ZOR::ZC_GUI_OBJECT;

namespace {

// Widgets made from descriptions written by the tests, with the data set's
// GUI textures and small font served from the test's folder.
class GuiLoader : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The files land directly in the folder under their bare names, which is how the
        // descriptions name them, and must be there before MountImages. Without an overwrite
        // option, copy_file throws when the target already exists.
        for (const auto& file : fs::directory_iterator(test::DataSetFolder() + "/share/gui")) {
            fs::copy_file(file.path(), fs::path(folder) / file.path().filename());
        }
        for (const char* font : {"font_small.xml", "font_small_glyph.xml", "font_small.png"}) {
            test::CopyFromDataSet(std::string("share/font/") + font, folder);
        }
        MountImages();
    }

    // Loads the description's "GUI" element into the tree.
    void Load(const std::string& xml) {
        // ASSERT_TRUE leaves only Load, so after broken XML the calling test goes on, marked
        // failed. load_string replaces the document's content, which ends the life of the nodes
        // from an earlier Load.
        ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
        LoadGuiTree(tree, document.child("GUI"));
    }

    size_t Count() const { return tree->GetRoot()->GetChildren().size(); }
    ZC_GUI_OBJECT* First() const { return tree->GetRoot()->GetChildren().at(0); }

    pugi::xml_document document;
};

TEST_F(GuiLoader, TagsIgnoreCaseAttributeNamesDoNot) {
    struct Case {
        const char* element;
        size_t widgets;
    };
    // A count of 0 means that the element was refused. The label and the line box lack
    // FONT_TEXTURE, the slider lacks END, and the first progress bar lacks an ID. The unknown
    // WIDGET takes the button in its CONTEXT with it: children of a refused element are not lifted
    // to its parent.
    for (const Case& c : {
             Case{"<BUTTON5 ID='1' TEXTURE='gui_button5.png'/>", 1},
             Case{"<button5 ID='1' TEXTURE='gui_button5.png'/>", 1},
             Case{"<Button5 ID='1' TEXTURE='gui_button5.png'/>", 1},
             Case{"<BUTTON5 id='1' TEXTURE='gui_button5.png'/>", 0},
             Case{"<BUTTON5 ID='1'/>", 0},
             Case{"<BUTTON5 ID='1' TEXTURE=''/>", 1},  // present, if empty
             Case{"<WIDGET ID='1'><CONTEXT><BUTTON5 ID='2' TEXTURE='gui_button5.png'/></CONTEXT></WIDGET>", 0},
             Case{"<WLABEL ID='1' FONT='font_small.xml'/>", 0},
             Case{"<LINEBOX ID='1' TEXTURE='gui_linebox.png' FONT='font_small_glyph.xml'/>", 0},
             Case{"<SLIDER13 ID='1' TEXTURE='gui_slider13.png' START='0 0'/>", 0},
             Case{"<SIMPLESLIDER ID='1' PROGRESS='gui_progress.png'/>", 0},
             Case{"<PROGRESS_BAR TEXTURE='gui_progress.png'/>", 0},
             Case{"<PROGRESS_BAR ID='3' TEXTURE='gui_progress.png'/>", 1},
             Case{"<Panel9 ID='3'/>", 1},
         }) {
        Load(std::string("<GUI>") + c.element + "</GUI>");
        EXPECT_EQ(Count(), c.widgets) << c.element;
        for (ZC_GUI_OBJECT* widget : tree->GetRoot()->GetChildren()) delete widget;
        // Leaves the root empty for the next case; otherwise Count would add up over the cases.
        tree->DetachAll();
    }
}

TEST_F(GuiLoader, IdsAndBooleans) {
    Load("<GUI><PANEL ID='x7' TEXTURE='gui_panel.png'/><PANEL ID='12abc' TEXTURE='gui_panel.png'/>"
         "<PANEL ID='-3' TEXTURE='gui_panel.png' ENABLE='no' VISIBLE='Yes'/>"
         "<PANEL ID='4' TEXTURE='gui_panel.png' ENABLE='true' VISIBLE='0'/>"
         "<BUTTON5 ID='5' TEXTURE='gui_button5.png' ENABLE='f'/></GUI>");
    const auto& widgets = tree->GetRoot()->GetChildren();
    ASSERT_EQ(widgets.size(), 5u);
    // A number is read up to the first character that doesn't fit: 'x7' gives 0 and '12abc' gives
    // 12. For the flags, 'Yes' and 'true' are true, while 'no', '0' and 'f' are false.
    EXPECT_EQ(widgets[0]->GetId(), 0);
    EXPECT_EQ(widgets[1]->GetId(), 12);
    EXPECT_EQ(widgets[2]->GetId(), -3);
    EXPECT_FALSE(widgets[2]->IsEnabled());
    EXPECT_TRUE(widgets[2]->IsVisible());
    EXPECT_TRUE(widgets[3]->IsEnabled());
    EXPECT_FALSE(widgets[3]->IsVisible());
    auto* button = static_cast<ZOR::ZC_GUI_BUTTON5*>(widgets[4]);
    EXPECT_EQ(button->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    // A state set by the description, before the resources are loaded, has to survive
    // LoadResources.
    tree->LoadResources();
    EXPECT_EQ(button->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
}

// Every widget reads its "ID" as a signed decimal, the image and the
// progress bar too: hexadecimal is no number, trailing junk is dropped.
TEST_F(GuiLoader, EveryWidgetReadsItsIdAsDecimal) {
    const char* const elements[] = {
        "<IMAGE ID='%' TEXTURE='gui_image.png'/>",
        "<PROGRESS_BAR ID='%' TEXTURE='gui_progress.png'/>",
        "<BUTTON5 ID='%' TEXTURE='gui_button5.png'/>",
        "<PANEL ID='%' TEXTURE='gui_panel.png'/>",
    };
    // '012' gives 12, not 10 as octal would. An empty ID still counts as present, so the widget is
    // made with 0, unlike an element without the attribute.
    const struct {
        const char* id;
        int32_t expected;
    } ids[] = {{"0x1A", 0}, {"012", 12}, {"12abc", 12}, {"-7", -7}, {"", 0}};
    for (const char* element : elements) {
        for (const auto& id : ids) {
            std::string xml = element;
            // Puts the id in place of the element's one '%', which makes 4 x 5 = 20 descriptions
            // in all.
            xml.replace(xml.find('%'), 1, id.id);
            Load("<GUI>" + xml + "</GUI>");
            ASSERT_EQ(Count(), 1u) << xml;
            EXPECT_EQ(First()->GetId(), id.expected) << xml;
            for (ZC_GUI_OBJECT* widget : tree->GetRoot()->GetChildren()) delete widget;
            tree->DetachAll();
        }
    }
}

TEST_F(GuiLoader, ContextChildrenTransformSizeAndPosition) {
    Load("<GUI><PANEL ID='1' TEXTURE='gui_panel.png' VISIBLE='0'>"
         "<TRANSFORM>1 2 0 0 0 0 0 0 0 2 2 1</TRANSFORM><SIZE>300 200</SIZE><POSITION>400 300</POSITION>"
         "<CONTEXT><BUTTON5 ID='2' TEXTURE='gui_button5.png'/><UNKNOWN ID='9'/>"
         "<PANEL ID='3' TEXTURE='gui_panel.png'><CONTEXT><CHECKBOX ID='4' TEXTURE='gui_checkbox.png'/></CONTEXT></PANEL>"
         "</CONTEXT></PANEL></GUI>");
    ASSERT_EQ(Count(), 1u);
    auto* panel = static_cast<ZOR::ZC_GUI_PANEL*>(First());
    EXPECT_EQ(panel->GetTransform()->position.x, 400.0f);  // the position after the transform
    // POSITION replaces x but leaves the scale of 2 from TRANSFORM alone. The width is the plain
    // 300 of SIZE, not 600.
    EXPECT_EQ(panel->GetTransform()->scale.x, 2.0f);
    EXPECT_EQ(panel->GetWidth(), 300.0f);
    // The button and the inner panel: the UNKNOWN element is skipped and the sibling after it is
    // still read.
    ASSERT_EQ(panel->GetChildren().size(), 2u);
    EXPECT_EQ(panel->GetChildren()[0]->GetId(), 2);
    EXPECT_EQ(panel->GetChildren()[0]->GetParent(), panel);
    EXPECT_NE(tree->FindById(4), nullptr);
    EXPECT_EQ(tree->FindById(9), nullptr);
    // The children read after the hidden flag are visible and drawn by depth.
    EXPECT_TRUE(panel->GetChildren()[0]->IsVisible());
    // One list per depth below the root: panel 1, then button 2 and panel 3, then checkbox 4. The
    // hidden panel's level is still there.
    ASSERT_EQ(tree->GetDrawLists().size(), 3u);
    EXPECT_EQ(tree->GetDrawLists()[1].size(), 2u);
}

// A description nested far deeper than any window needs is cut at a fixed
// depth with the engine error set, instead of exhausting the stack in the
// loader and in every later walk of the tree (draw lists, dispatch, deletion).
TEST_F(GuiLoader, DeepNestingIsCutWithAnError) {
    const int levels = 50000;
    std::string xml = "<GUI>";
    for (int i = 0; i < levels; ++i) xml += "<PANEL ID='1' TEXTURE='gui_panel.png'><CONTEXT>";
    for (int i = 0; i < levels; ++i) xml += "</CONTEXT></PANEL>";
    xml += "</GUI>";
    // The error text is global; clearing it ties the later check to this load.
    EngineErrorText.clear();
    Load(xml);
    ASSERT_EQ(Count(), 1u);
    int depth = 0;
    // Follows the first child from the outermost panel down and counts each panel once, in a loop
    // that needs no stack however deep the tree is.
    for (const ZC_GUI_OBJECT* widget = First(); widget != nullptr; ++depth) {
        widget = widget->GetChildren().empty() ? nullptr : widget->GetChildren()[0];
    }
    EXPECT_EQ(depth, kGuiMaxDepth);
    EXPECT_EQ(EngineErrorText, kGuiTooDeep);
    // These walk the cut tree; the test passes by getting through them.
    tree->Update();
    tree->OnPointerMove();
    tree->Draw();

    // At the limit itself nothing is cut.
    EngineErrorText.clear();
    std::string deepest = "<GUI>";
    // The innermost of the kGuiMaxDepth panels holds an empty CONTEXT, which must not count as a
    // further level.
    for (int i = 0; i < kGuiMaxDepth; ++i) deepest += "<PANEL ID='1' TEXTURE='gui_panel.png'><CONTEXT>";
    for (int i = 0; i < kGuiMaxDepth; ++i) deepest += "</CONTEXT></PANEL>";
    deepest += "</GUI>";
    // A second tree, since the first still holds the cut description. It is destroyed at the end
    // of the test body, before TearDown clears the resource manager.
    ZCGuiTree other;
    pugi::xml_document otherDocument;
    ASSERT_TRUE(otherDocument.load_string(deepest.c_str()));
    LoadGuiTree(&other, otherDocument.child("GUI"));
    EXPECT_TRUE(EngineErrorText.empty());
    EXPECT_EQ(other.GetDrawLists().size(), static_cast<size_t>(kGuiMaxDepth));
}

TEST_F(GuiLoader, LineBoxAttributes) {
    struct Case {
        const char* alignment;
        int32_t code;
    };
    // Values are compared with case: 'right' falls back to 3, the code of LEFT, just as an empty
    // value does.
    for (const Case& c : {Case{"RIGHT", 5}, Case{"CENTER", 4}, Case{"right", 3}, Case{"LEFT", 3}, Case{"", 3}}) {
        Load(std::string("<GUI><LINEBOX ID='7' TEXTURE='gui_linebox.png' FONT='font_small_glyph.xml' "
                         "FONT_TEXTURE='font_small.png' ALIGNMENT='") +
             c.alignment + "'/></GUI>");
        ASSERT_EQ(Count(), 1u);
        EXPECT_EQ(static_cast<ZOR::ZC_GUI_LINEBOX*>(First())->GetAlignment(), c.code) << c.alignment;
        delete First();
        tree->DetachAll();
    }
    Load("<GUI><LINEBOX ID='7' TEXTURE='gui_linebox.png' FONT='font_small_glyph.xml' FONT_TEXTURE='font_small.png' "
         "MAXLEN='0' MAXLENPIX='-5' TEXT='Name' CARRY_BLINK_TIME='0.25' FONT_COLOR='255 10 20 30'>"
         "<INPUT_AREA>8 2 8 2</INPUT_AREA></LINEBOX></GUI>");
    auto* box = static_cast<ZOR::ZC_GUI_LINEBOX*>(First());
    EXPECT_EQ(box->GetMaxLength(), 0u);
    // The negative MAXLENPIX of -5 ends as 0.
    EXPECT_EQ(box->GetMaxPixelWidth(), 0);
    EXPECT_FLOAT_EQ(box->GetCaretBlinkTime(), 0.25f);
    // FONT_COLOR is alpha, red, green and blue in decimal: 255 10 20 30 is FF 0A 14 1E.
    EXPECT_EQ(box->GetTextColor(), 0xFF0A141Eu);
    EXPECT_EQ(box->GetInsets()[0], 8.0f);
    tree->LoadResources();
    EXPECT_EQ(box->GetText(), L"Name");  // kept until the font existed
}

TEST_F(GuiLoader, ListBoxRowsComeBeforeTheirLimit) {
    Load("<GUI><LISTBOX ID='8' LIST_TEXTURE='gui_list_selection.png' PANEL_TEXTURE='gui_list_panel.png' "
         "SLIDER12_TEXTURE='' FONT='font_small_glyph.xml' FONT_TEXTURE='font_small.png' MAX_ROW='2' "
         "VISIBLE_COUNT='0' ROW_TEXTURE='gui_list_selection.png' LEFT_MARGIN='-4' FONT_COLOR='255 1 2 3'>"
         "<ITEMS><I>a</I><I>b</I><I>c</I></ITEMS></LISTBOX></GUI>");
    auto* list = static_cast<ZOR::ZC_GUI_LISTBOX*>(First());
    EXPECT_EQ(list->GetCount(), 3u);
    // MAX_ROW is 2, yet the three rows of ITEMS are all kept; from then on the limit applies and
    // AddItem adds nothing.
    list->AddItem(std::wstring(L"d"));
    EXPECT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->GetShownRows(), 3);          // a count of 0 is ignored
    EXPECT_EQ(list->GetRowTextureName(), "");    // without DRAW_COUNT
    EXPECT_EQ(list->GetLeftMargin(), -4);
    // This is FONT_COLOR, 255 1 2 3, read back as the selected colour.
    EXPECT_EQ(list->GetSelectedColor(), 0xFF010203u);
}

TEST_F(GuiLoader, ScriptsNameTheHooks) {
    Load("<GUI><PANEL ID='1' TEXTURE='gui_panel.png'><SCRIPTS><S EVENT='GRAB'>first</S><S EVENT='GRAB'></S>"
         "<S EVENT='grab'>lower</S><S EVENT='GRAB'>second</S></SCRIPTS></PANEL>"
         "<PANEL ID='2' TEXTURE='gui_panel.png' MOVABLE='0'/>"
         "<SLIDER13 ID='3' TEXTURE='gui_slider13.png' START='100 100' END='300 100' MAX='10' VALUE='20'>"
         "<SCRIPTS><S EVENT='VALUE_CHANGED'>changed</S></SCRIPTS></SLIDER13></GUI>");
    auto* panel = static_cast<ZOR::ZC_GUI_PANEL*>(tree->FindById(1));
    ASSERT_NE(panel->grabRecord, nullptr);
    // Of several GRAB entries the last one, 'second', ends up in the record.
    EXPECT_EQ(panel->grabRecord->name, "second");
    EXPECT_EQ(panel->grabRecord->userValue, reinterpret_cast<intptr_t>(panel));
    ZCDelegate::Invoke(panel->grabRecord.get(), 0);  // no function: does nothing
    // Without a MOVABLE attribute a panel can be moved.
    EXPECT_TRUE(panel->movable);
    EXPECT_FALSE(static_cast<ZOR::ZC_GUI_PANEL*>(tree->FindById(2))->movable);
    auto* slider = static_cast<ZOR::ZC_GUI_SLIDER13*>(tree->FindById(3));
    ASSERT_NE(slider->valueChangedRecord, nullptr);
    EXPECT_EQ(slider->valueChangedRecord->name, "changed");
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);  // clamped to MAX
}

TEST_F(GuiLoader, LabelsAreTranslatedThroughTheTable) {
    Load("<GUI><WLABEL ID='1' FONT='font_small.xml' FONT_TEXTURE='font_small.png' TEXT='str_play'>"
         "<CONTEXT><WLABEL ID='2' FONT='font_small.xml' FONT_TEXTURE='font_small.png' TEXT='no_such_key'/></CONTEXT>"
         "</WLABEL></GUI>");
    auto* label = static_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(1));
    EXPECT_EQ(label->GetText(), L"str_play");
    pugi::xml_document strings;
    ASSERT_TRUE(strings.load_file((test::DataSetFolder() + "/en/strings.xml").c_str()));
    ZCLocalization table;
    ASSERT_TRUE(table.Load(&strings, 0, 0));
    LocalizeGuiLabels(tree->GetRoot(), &table);
    // A null table is accepted and leaves the texts as they are; coming second, this call would
    // show if it undid the translation.
    LocalizeGuiLabels(tree->GetRoot(), nullptr);
    // The label's text serves as the key: 'str_play' becomes 'Play', while a key that isn't in the
    // table stays as the text.
    EXPECT_EQ(label->GetText(), L"Play");
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(2))->GetText(), L"no_such_key");
}

TEST_F(GuiLoader, ButtonOperations) {
    Load("<GUI><BUTTON5 ID='1' TEXTURE='gui_button5.png'/><PANEL ID='2' TEXTURE='gui_panel.png'/></GUI>");
    auto* button = static_cast<ZOR::ZC_GUI_BUTTON5*>(tree->FindById(1));
    // HideButton clears both the visible and the enabled flag and ShowButton sets both, whereas
    // DisableButton and EnableButton are checked through the button's state.
    HideButton(tree, 1);
    EXPECT_FALSE(button->IsVisible());
    EXPECT_FALSE(button->IsEnabled());
    ShowButton(tree, 1);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_TRUE(button->IsEnabled());
    DisableButton(tree, 1);
    EXPECT_EQ(button->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    EnableButton(tree, 1);
    EXPECT_EQ(button->GetState(), ZOR::ZC_GUI_BUTTON5::NORMAL);
    // The id of another kind of widget, an unknown id and a null tree are all ignored.
    HideButton(tree, 2);  // not a button
    HideButton(tree, 99);
    EXPECT_TRUE(tree->FindById(2)->IsVisible());
    HideButton(nullptr, 1);
}

// A gui factory gets the element and returns a new widget for the loader to put into the tree.
// Adding 1000 shows that this function made it: ID 2 becomes 1002.
ZC_GUI_OBJECT* MakeMarker(const pugi::xml_node& element) {
    return new ZC_GUI_OBJECT(element.attribute("ID").as_int() + 1000);
}

TEST_F(GuiLoader, NewKindsPlugInByRegistration) {
    // Factory names ignore case as the built-in tags do, so this one mixed-case name serves both
    // spellings below.
    RegisterGuiFactory("Marker_Kind", &MakeMarker);
    Load("<GUI><MARKER_KIND ID='1'/><marker_kind ID='2'/></GUI>");
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(tree->GetRoot()->GetChildren()[1]->GetId(), 1002);
}

// The data set's description of one widget of every kind, loaded, translated,
// drawn and used.
TEST_F(GuiLoader, DataSetDescriptionLoadsDrawsAndAnswers) {
    pugi::xml_document description;
    ASSERT_TRUE(description.load_file((test::DataSetFolder() + "/share/gui/gui_widgets.xml").c_str()));
    LoadGuiTree(tree, description.child("GUI"));
    ASSERT_EQ(Count(), 1u);
    std::vector<int32_t> types;
    for (ZC_GUI_OBJECT* widget : First()->GetChildren()) types.push_back(widget->GetType());
    // The order is that of the elements, so adding or moving a widget in gui_widgets.xml means
    // changing this list.
    EXPECT_EQ(types, (std::vector<int32_t>{ZOR::GUI_TYPE_WLABEL, ZOR::GUI_TYPE_IMAGE, ZOR::GUI_TYPE_BUTTON5,
                                           ZOR::GUI_TYPE_CHECKBOX5, ZOR::GUI_TYPE_CHECKBOX_IOS, ZOR::GUI_TYPE_LINEBOX,
                                           ZOR::GUI_TYPE_LISTBOX, ZOR::GUI_TYPE_PROGRESS_BAR, ZOR::GUI_TYPE_SLIDER13,
                                           ZOR::GUI_TYPE_PANEL9, ZOR::GUI_TYPE_NONE}));
    pugi::xml_document strings;
    ASSERT_TRUE(strings.load_file((test::DataSetFolder() + "/en/strings.xml").c_str()));
    ZCLocalization table;
    table.Load(&strings, 0, 0);
    LocalizeGuiLabels(tree->GetRoot(), &table);
    // The ids from here on are those of gui_widgets.xml. static_cast doesn't check, so each id has
    // to belong to a widget of the type named.
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(tree->FindById(2))->GetText(), L"Options");
    tree->LoadResources();
    static_cast<ZOR::ZC_BASEPROGRESS*>(tree->FindById(9))->SetPercent(60);
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_LINEBOX*>(tree->FindById(7))->GetText(), L"Player");

    // The button at (282, 154): hover, press and click.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 282, 154)), EVENT_ENTER);
    input.Press(*tree);
    ZS_GUI_EVENT* click = input.Release(*tree);
    ASSERT_EQ(KindOf(click), EVENT_CLICK);
    // The click comes with the release and carries the button's own id.
    EXPECT_EQ(click->id, 4);
    // The checkbox at (422, 154) toggles; the first move answers the
    // button's leave, the second reaches the box.
    EXPECT_EQ(KindOf(input.MoveTo(*tree, 422, 154)), EVENT_LEAVE);
    input.MoveTo(*tree, 422, 155);
    input.Click(*tree);
    EXPECT_TRUE(static_cast<ZOR::ZC_GUI_CHECKBOX5*>(tree->FindById(5))->IsChecked());
    // The list's third row (panel from y 279 to 369, rows of 30).
    input.MoveTo(*tree, 282, 350);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    input.Release(*tree);
    EXPECT_STREQ(static_cast<ZOR::ZC_GUI_LISTBOX*>(tree->FindById(8))->GetSelectedItem(), L"Clara");
    // The line box at (752, 154) takes the focus and a typed character.
    input.MoveTo(*tree, 752, 154);
    EXPECT_EQ(KindOf(input.Press(*tree)), EVENT_PRESS);
    input.Release(*tree);
    // Key 65 arrives as a lower-case 'a' and goes in front of the old text.
    EXPECT_EQ(KindOf(input.Type(*tree, 65)), EVENT_TEXT_CHANGED);
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_LINEBOX*>(tree->FindById(7))->GetText(), L"aPlayer");

    // Drawn last, so the picture shows the state after the input above. The mask drops the alpha
    // byte and compares the colour alone.
    test::TestImage image = DrawTreeImage("gui_loader_data_set");
    EXPECT_EQ(image.At(522, 384) & 0xFFFFFF, 0x283848u);  // the panel
    EXPECT_EQ(image.At(132, 154) & 0xFFFFFF, 0xE0A020u);  // the image
    EXPECT_EQ(image.At(812, 614) & 0xFFFFFF, 0x403050u);  // the nine-part panel's centre
    EXPECT_EQ(image.At(756, 588) & 0xFFFFFF, 0x90A0B0u);  // and its top left corner
}

}  // namespace
