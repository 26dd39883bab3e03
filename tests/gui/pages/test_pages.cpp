#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/result_codes.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/pages/gui_page_number.h"
#include "engine/gui/pages/pages.h"
#include "engine/platform/app/frame_clock.h"
#include "gui/support/bot_frames.h"
#include "gui/support/data_set.h"
#include "gui/support/widget_fixture.h"

namespace {

struct RecordingPagesDelegate : ZIPagesDelegate {
    ZCPagesItem* CreatePageItem(const pugi::xml_node& element, int32_t index) override {
        return new ZCPagesItem(element, index, nullptr);
    }
    void OnItemClicked(ZCPagesItem* item) override { clicked.push_back(item->GetIndex()); }
    void OnDragStarted() override { ++drags; }
    void OnPageChanged(int32_t page) override { pages.push_back(page); }
    std::vector<int32_t> clicked;
    std::vector<int32_t> pages;
    int drags = 0;
};

// A pages description of count items of 100 x 80, each an image, with the
// given grid and turn attributes.
std::string PagesXml(int count, const std::string& attributes) {
    std::ostringstream xml;
    xml << "<pages " << attributes << ">";
    for (int i = 0; i < count; ++i) {
        xml << R"(<item size="100 80"><GUI><IMAGE ID="1" TEXTURE="tile.png"/></GUI>)"
            << R"(<property><p key="n" value=")" << i << R"("/></property></item>)";
    }
    xml << "</pages>";
    return xml.str();
}

constexpr const char* kIndicator = R"(<GUI><PAGE_NUMBER ID="20" FILE="dots.png">
  <BUTTONS>
    <BUTTON5 ID="21" TEXTURE="arrow.png"><TRANSFORM>-200 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></BUTTON5>
    <BUTTON5 ID="22" TEXTURE="arrow.png"><TRANSFORM>200 0 0 0 0 0 0 0 0 1 1 1</TRANSFORM></BUTTON5>
  </BUTTONS>
  <POSITION>512 700</POSITION>
</PAGE_NUMBER></GUI>)";

class Pages : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        gFrameClock = &clock;
        WriteStrip("tile.png", 100, 80, {0xFF2040A0u});
        WriteStrip("dots.png", 16, 16, {0xFFFFFF00u, 0xFF808080u});
        WriteStrip("arrow.png", 40, 20, {0xFF00FF00u, 0xFF00FFFFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF404040u});
        // The data set's pages, indicator, images and font.
        for (const char* path : {"share/gui/gui_pages.xml", "share/gui/gui_page_number.xml",
                                 "share/main/other/gui_page_item.png", "share/main/other/gui_page_dots.png",
                                 "share/main/other/gui_page_previous.png", "share/main/other/gui_page_next.png",
                                 "share/font/font_med.xml", "share/font/font_med.png"}) {
            test::CopyFromDataSet(path, folder);
        }
        MountImages();
    }
    void TearDown() override {
        delete pages;
        gFrameClock = nullptr;
        WidgetFixture::TearDown();
    }

    // Loads the description and opens it as its window would.
    void Load(const std::string& xml, bool withDelegate = true) {
        ASSERT_TRUE(document.load_string(xml.c_str()));
        pages = new ZCPages();
        if (withDelegate) pages->SetDelegate(&recorder);
        pages->LoadFromNode(document.document_element(), nullptr);
        pages->Handle(ZOR::MSG_WINDOW_OPENED, 0, 0, 0, 0);
    }
    // The indicator from its GUI description, linked with the pages.
    ZCGUI_PageNumber* LinkIndicator() {
        pugi::xml_document gui;
        EXPECT_TRUE(gui.load_string(kIndicator));
        LoadGuiTree(tree, gui.document_element());
        auto* indicator = dynamic_cast<ZCGUI_PageNumber*>(tree->FindById(20));
        EXPECT_NE(indicator, nullptr);
        if (indicator == nullptr) return nullptr;
        tree->LoadResources();
        pages->SetPageNumberWidget(indicator);
        return indicator;
    }

    ZS_VECTOR3 ItemPosition(size_t i) const { return pages->GetItems()[i]->GetTransform().position; }

    void At(double seconds) { clock.lastTick = static_cast<uint32_t>(seconds * 1000.0 + 0.5); }
    int32_t Down(int x, int y, double seconds) {
        At(seconds);
        input.Get().AgeStates();
        input.Place(x, y);
        input.Get().keyStates[1] = ZCInput::kPressedNow;
        return pages->Handle(ZOR::MSG_POINTER_DOWN, 0, 0, 0, 1);
    }
    void MoveTo(int x, int y) {
        input.Get().AgeStates();
        input.Place(x, y);
        pages->Handle(ZOR::MSG_POINTER_MOVE, 0, 0, 0, 0);
    }
    int32_t Up(double seconds) {
        At(seconds);
        input.Get().AgeStates();
        input.Get().keyStates[1] = ZCInput::kReleasedNow;
        return pages->Handle(ZOR::MSG_POINTER_UP, 0, 0, 0, 1);
    }
    int32_t Drag(int x0, int y, int x1, double seconds) {
        Down(x0, y, 10.0);
        MoveTo((x0 + x1) / 2, y);
        MoveTo(x1, y);
        return Up(10.0 + seconds);
    }
    // Ticks the pages until the turn has ended.
    void RunTurn() {
        test::FrameDelta delta(1.0f / 60.0f);
        for (int i = 0; i < 300 && pages->GetSlideEffect().IsTurning(); ++i) {
            pages->Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
        }
        ASSERT_FALSE(pages->GetSlideEffect().IsTurning());
    }

    ZCFrameClock clock;
    pugi::xml_document document;
    RecordingPagesDelegate recorder;
    ZCPages* pages = nullptr;
};

TEST_F(Pages, TenItemsAtThreeByTwoForEachTurnType) {
    struct Case {
        const char* attributes;
        float pageX, pageY;  // where page 1 lies from page 0
    };
    const Case cases[] = {
        {R"(cols="3" rows="2" interval_x="10" interval_y="20" turn_type="SLIDE_HORIZONTAL" turn_offset="900 700")",
         900.0f, 0.0f},
        {R"(cols="3" rows="2" interval_x="10" interval_y="20" turn_type="SLIDE_VERTICAL" turn_offset="900 700")", 0.0f,
         700.0f},
        {R"(cols="3" rows="2" interval_x="10" interval_y="20" turn_type="MOMENTAL" turn_offset="900 700")", 900.0f,
         0.0f},
        // Rows before cols in the file, no turn offset (the 1024 x 768 screen)
        // and an unknown turn type, which turns at once.
        {R"(rows="2" interval_y="20" interval_x="10" cols="3" turn_type="sideways")", 1024.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        delete pages;
        pages = nullptr;
        Load(PagesXml(10, c.attributes));
        ASSERT_EQ(pages->GetItems().size(), 10u);
        EXPECT_EQ(pages->GetItemsPerPage(), 6);
        EXPECT_EQ(pages->GetPageCount(), 2);
        EXPECT_EQ(pages->GetContentWidth(), 320);
        EXPECT_EQ(pages->GetContentHeight(), 180);
        for (size_t i = 0; i < 10; ++i) {
            const float page = static_cast<float>(i / 6);
            const float col = static_cast<float>(i % 6 % 3);
            const float row = static_cast<float>(i % 6 / 3);
            EXPECT_FLOAT_EQ(ItemPosition(i).x, col * 110.0f - 110.0f + page * c.pageX) << "item " << i;
            EXPECT_FLOAT_EQ(ItemPosition(i).y, row * 100.0f - 50.0f + page * c.pageY) << "item " << i;
            EXPECT_EQ(pages->GetItems()[i]->GetIndex(), static_cast<int32_t>(i));
        }
        EXPECT_EQ(pages->GetItems()[7]->GetProperty("n").GetString(), "7");
        // Turning to page 1 brings its items to where page 0's were.
        ASSERT_TRUE(pages->NextPage());
        RunTurn();
        EXPECT_EQ(pages->GetCurrentPage(), 1);
        EXPECT_FLOAT_EQ(pages->GetContentTransform().position.x, -c.pageX);
        EXPECT_FLOAT_EQ(pages->GetContentTransform().position.y, -c.pageY);
        EXPECT_FALSE(pages->HasNextPage());
        EXPECT_TRUE(pages->HasPreviousPage());
        EXPECT_FALSE(pages->NextPage());
    }
}

// Grid sizes and gaps from the description at the ends of the 32-bit range:
// products, sums and the page count are computed wide and clamped.
TEST_F(Pages, ExtremeGridAttributesClampInsteadOfOverflowing) {
    constexpr int32_t kMax = 2147483647;
    constexpr int32_t kMin = -kMax - 1;
    const struct {
        const char* attributes;
        int32_t perPage, pageCount, width, height;
    } cases[] = {
        {R"(cols="2147483647" rows="2147483647")", kMax, 1, kMax, kMax},
        {R"(cols="2147483647" rows="1")", kMax, 1, kMax, 80},
        {R"(cols="3" rows="1" interval_x="2147483647" interval_y="-2147483648")", 3, 1, kMax, 80},
        {R"(cols="1" rows="3" interval_x="5" interval_y="-2147483648")", 3, 1, 100, kMin},
        {R"(cols="-2147483648" rows="-1")", kMax, 1, kMin, -80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        delete pages;
        pages = nullptr;
        Load(PagesXml(3, c.attributes));
        EXPECT_EQ(pages->GetItemsPerPage(), c.perPage);
        EXPECT_EQ(pages->GetPageCount(), c.pageCount);
        EXPECT_EQ(pages->GetContentWidth(), c.width);
        EXPECT_EQ(pages->GetContentHeight(), c.height);
        pages->Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
        pages->Handle(ZOR::MSG_DRAW, 0, 0, 0, 0);
    }
}

TEST_F(Pages, IndicatorShowsTheCountAndTurnsThePages) {
    Load(PagesXml(10, R"(cols="3" rows="2" pos="512 384")"));
    ZCGUI_PageNumber* indicator = LinkIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->IsVisible());
    EXPECT_EQ(indicator->GetCount(), 2);
    // Next on the indicator turns the pages; the indicator follows the turn.
    input.MoveTo(*tree, 712, 700);
    input.Press(*tree);
    EXPECT_EQ(test::KindOf(input.Release(*tree)), EVENT_CLICK);
    EXPECT_TRUE(pages->GetSlideEffect().IsTurning());
    RunTurn();
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    EXPECT_EQ(recorder.pages, std::vector<int32_t>{1});
    EXPECT_EQ(indicator->GetCurrent(), 1);
    EXPECT_EQ(indicator->GetNextButton()->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    // With paging not allowed the indicator's dot moves but the pages stay.
    pages->SetPagingAllowed(false);
    input.MoveTo(*tree, 312, 700);
    input.Click(*tree);
    EXPECT_EQ(indicator->GetCurrent(), 0);
    EXPECT_FALSE(pages->GetSlideEffect().IsTurning());

    // Six items make one page: the indicator hides.
    delete pages;
    pages = nullptr;
    Load(PagesXml(6, R"(cols="3" rows="2")"));
    pages->SetPageNumberWidget(indicator);
    EXPECT_EQ(pages->GetPageCount(), 1);
    EXPECT_FALSE(indicator->IsVisible());
    EXPECT_EQ(indicator->GetPreviousButton()->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
    EXPECT_EQ(indicator->GetNextButton()->GetState(), ZOR::ZC_GUI_BUTTON5::DISABLED);
}

TEST_F(Pages, SwipeAndSlowDragSettleOnAPage) {
    Load(PagesXml(10, R"(cols="3" rows="2" pos="512 384" slide_rect="0 0 1024 768")"));
    pages->SetSwipeEnabled(true);
    // A fast swipe to the left turns to page 1.
    EXPECT_EQ(Drag(700, 300, 540, 0.2), 0);
    EXPECT_EQ(recorder.drags, 1);
    RunTurn();
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    EXPECT_FLOAT_EQ(pages->GetContentTransform().position.x, 512.0f - 1024.0f);
    EXPECT_TRUE(recorder.clicked.empty());
    // A slow drag to the right released inside the middle half comes back...
    Drag(400, 300, 550, 3.0);
    RunTurn();
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    // ...and one released past its right edge (768) turns back to page 0.
    Drag(600, 300, 800, 3.0);
    RunTurn();
    EXPECT_EQ(pages->GetCurrentPage(), 0);
    EXPECT_FLOAT_EQ(pages->GetContentTransform().position.x, 512.0f);
    EXPECT_EQ(recorder.pages, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_TRUE(recorder.clicked.empty());
}

TEST_F(Pages, ShortDragIsNotConsumedAndClicksTheItemUnderIt) {
    Load(PagesXml(10, R"(cols="3" rows="2" interval_x="10" interval_y="20" pos="512 384" slide_rect="0 0 1024 768")"));
    pages->SetSwipeEnabled(true);
    // Item 4 (row 1, column 1) is centred on (512, 434).
    EXPECT_EQ(Drag(512, 434, 509, 0.1), 1);
    EXPECT_EQ(recorder.clicked, std::vector<int32_t>{4});
    RunTurn();
    // A release off every item clicks nothing; one right of item 5's edge
    // neither.
    Down(900, 100, 20.0);
    EXPECT_EQ(Up(20.1), 0);
    Down(673, 434, 21.0);
    EXPECT_EQ(Up(21.1), 0);
    // Only the left and right buttons count.
    input.Place(512, 434);
    EXPECT_EQ(pages->Handle(ZOR::MSG_POINTER_UP, 0, 0, 0, 4), 0);
    EXPECT_EQ(recorder.clicked, std::vector<int32_t>{4});
    // Those presses started drags that never moved.
    EXPECT_EQ(recorder.drags, 3);
    // Without swipe no drag starts, and the release clicks the item it is on
    // (item 3, left of item 4), wherever the press was.
    pages->SetSwipeEnabled(false);
    EXPECT_EQ(Drag(512, 434, 400, 0.1), 1);
    EXPECT_EQ(recorder.clicked, (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(recorder.drags, 3);
    EXPECT_FLOAT_EQ(pages->GetContentTransform().position.x, 512.0f);
}

TEST_F(Pages, WithoutItemsThereAreNoPagePositionsAndADragIsHarmless) {
    Load(PagesXml(0, R"(cols="3" rows="2" pos="512 384" slide_rect="0 0 1024 768")"));
    pages->SetSwipeEnabled(true);
    EXPECT_EQ(pages->GetPageCount(), 0);
    EXPECT_TRUE(pages->GetSlideEffect().GetPagePositions().empty());
    EXPECT_EQ(Drag(700, 300, 300, 0.2), 0);
    EXPECT_EQ(Drag(700, 300, 300, 3.0), 0);
    EXPECT_FALSE(pages->GetSlideEffect().IsTurning());
    EXPECT_FALSE(pages->NextPage());
    EXPECT_FALSE(pages->JumpToPage(0));
    EXPECT_TRUE(recorder.pages.empty());
    // A grid of no cells has no pages either, whatever the items.
    delete pages;
    pages = nullptr;
    Load(PagesXml(3, R"(cols="0" rows="2")"));
    EXPECT_EQ(pages->GetPageCount(), 0);
    EXPECT_EQ(Drag(700, 300, 300, 0.2), 0);
    EXPECT_TRUE(recorder.clicked.empty());
}

TEST_F(Pages, CurrentPageOnlyKeepsThePagesItemsInTheTree) {
    Load(PagesXml(10, R"(cols="3" rows="2")"), false);
    EXPECT_EQ(pages->GetItemTree().GetRoot()->GetChildren().size(), 10u);
    pages->SetCurrentPageOnly(true);
    EXPECT_EQ(pages->GetItemTree().GetRoot()->GetChildren().size(), 6u);
    ASSERT_TRUE(pages->JumpToPage(1));
    RunTurn();
    EXPECT_EQ(pages->GetItemTree().GetRoot()->GetChildren().size(), 4u);
    // A page beyond the last item leaves the tree and its draw lists empty.
    pages->OnPageChanged(5);
    EXPECT_TRUE(pages->GetItemTree().GetRoot()->GetChildren().empty());
    for (const auto& depth : pages->GetItemTree().GetDrawLists()) EXPECT_TRUE(depth.empty());
    // An item added after opening stays at its default place until the next open.
    auto* late = new ZCPagesItem(10);
    late->SetSize(100, 80);
    EXPECT_TRUE(pages->AddItem(late));
    EXPECT_FALSE(pages->AddItem(nullptr));
    EXPECT_FLOAT_EQ(late->GetTransform().position.x, 0.0f);
    EXPECT_EQ(late->GetTransform().parent, &pages->GetContentTransform());
}

TEST_F(Pages, DataSetPagesWithTheirIndicatorDrawn) {
    pages = new ZCPages();
    pages->SetDelegate(&recorder);
    pages->LoadFromFile("gui_pages.xml");
    EXPECT_EQ(pages->GetItems().size(), 10u);
    EXPECT_EQ(pages->GetPageCount(), 2);
    pugi::xml_document gui;
    ASSERT_TRUE(gui.load_file((folder + "/gui_page_number.xml").c_str()));
    LoadGuiTree(tree, gui.document_element());
    ZCGUI_PageNumber* indicator = nullptr;
    for (ZOR::ZC_GUI_OBJECT* widget : tree->GetRoot()->GetChildren()) {
        if (indicator == nullptr) indicator = dynamic_cast<ZCGUI_PageNumber*>(widget);
    }
    ASSERT_NE(indicator, nullptr);
    pages->SetPageNumberWidget(indicator);
    tree->LoadResources();
    pages->Handle(ZOR::MSG_WINDOW_OPENED, 0, 0, 0, 0);
    EXPECT_TRUE(indicator->IsVisible());

    fixture.render.SetClearColor(0xFF000000u);
    fixture.render.BeginFrame();
    fixture.render.Clear();
    pages->Handle(ZOR::MSG_DRAW, 0, 0, 0, 0);
    tree->Draw();
    fixture.render.FlushBatch();
    test::TestImage image = test::ReadBackBuffer(1024, 768);
    test::SaveTestImage(image, "pages_data_set");
    fixture.render.EndFrame();
    // Something of the first page's items is drawn at the content's centre row.
    size_t lit = 0;
    for (uint32_t pixel : image.argb) lit += pixel != 0xFF000000u;
    EXPECT_GT(lit, image.argb.size() / 10);
    pages->Handle(ZOR::MSG_WINDOW_CLOSED, 0, 0, 0, 0);
}

// A screen's delegate that throws its pages away when a page is reached.
struct DeletingPagesDelegate : RecordingPagesDelegate {
    void OnPageChanged(int32_t page) override {
        RecordingPagesDelegate::OnPageChanged(page);
        delete *owner;
        *owner = nullptr;
    }
    ZCPages** owner = nullptr;
};

TEST_F(Pages, DelegateMayDeleteThePagesWhenAPageIsReached) {
    for (bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "jump" : "turn");
        Load(PagesXml(10, R"(cols="3" rows="2" pos="512 384")"));
        ZCGUI_PageNumber* indicator = LinkIndicator();
        ASSERT_NE(indicator, nullptr);
        DeletingPagesDelegate deleter;
        deleter.owner = &pages;
        pages->SetDelegate(&deleter);
        ASSERT_TRUE(jump ? pages->JumpToPage(1) : pages->NextPage());
        test::FrameDelta delta(1.0f / 60.0f);
        for (int i = 0; i < 300 && pages != nullptr; ++i) pages->Handle(ZOR::MSG_TICK, 0, 0, 0, 0);
        EXPECT_EQ(pages, nullptr);
        EXPECT_EQ(deleter.pages, std::vector<int32_t>{1});
        // The indicator no longer leads to the deleted pages.
        EXPECT_EQ(indicator->GetChangeUser(), 0);
        delete tree;
        tree = new ZCGuiTree();
    }
}

// A pages subclass that logs its own click hook.
struct ClickLoggingPages : ZCPages {
    void OnItemClicked(ZCPagesItem* item) override { clicked->push_back(item->GetIndex()); }
    std::vector<int32_t>* clicked = nullptr;
};

// A delegate that throws the pages away when an item is clicked.
struct ClickDeletingDelegate : RecordingPagesDelegate {
    void OnItemClicked(ZCPagesItem* item) override {
        RecordingPagesDelegate::OnItemClicked(item);
        if (deleteThem) {
            delete *owner;
            *owner = nullptr;
        }
    }
    ZCPages** owner = nullptr;
    bool deleteThem = true;
};

TEST_F(Pages, DelegateMayDeleteThePagesWhenAnItemIsClicked) {
    ASSERT_TRUE(document.load_string(PagesXml(10, R"(cols="3" rows="2" pos="512 384")").c_str()));
    std::vector<int32_t> ownHook;
    auto* logging = new ClickLoggingPages();
    logging->clicked = &ownHook;
    pages = logging;
    ClickDeletingDelegate deleter;
    deleter.owner = &pages;
    deleter.deleteThem = false;
    pages->SetDelegate(&deleter);
    pages->LoadFromNode(document.document_element(), nullptr);
    pages->Handle(ZOR::MSG_WINDOW_OPENED, 0, 0, 0, 0);
    // Item 4 (row 1, column 1) is centred on (512, 424) without gaps.
    Down(512, 424, 1.0);
    EXPECT_EQ(Up(1.1), 1);
    EXPECT_EQ(ownHook, std::vector<int32_t>{4});
    deleter.deleteThem = true;
    Down(512, 424, 2.0);
    EXPECT_EQ(Up(2.1), 1);
    EXPECT_EQ(pages, nullptr);
    EXPECT_EQ(deleter.clicked, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(ownHook, std::vector<int32_t>{4});  // not run on the deleted pages
}

TEST_F(Pages, IndicatorClickedAfterItsPagesWentTurnsNothing) {
    for (bool deleteThem : {true, false}) {
        SCOPED_TRACE(deleteThem ? "pages deleted" : "indicator unlinked");
        Load(PagesXml(10, R"(cols="3" rows="2" pos="512 384")"));
        ZCGUI_PageNumber* indicator = LinkIndicator();
        ASSERT_NE(indicator, nullptr);
        if (deleteThem) {
            delete pages;
            pages = nullptr;
        } else {
            pages->SetPageNumberWidget(nullptr);
        }
        input.MoveTo(*tree, 712, 700);
        input.Press(*tree);
        EXPECT_EQ(test::KindOf(input.Release(*tree)), EVENT_CLICK);
        EXPECT_EQ(indicator->GetCurrent(), 1);  // the dot moves on its own
        if (pages != nullptr) {
            EXPECT_FALSE(pages->GetSlideEffect().IsTurning());
        }
        delete pages;
        pages = nullptr;
        delete tree;
        tree = new ZCGuiTree();
    }
}

// An item that counts the messages it gets; the first one to get a chosen
// message adds many items to its pages from inside its handler.
class AddingItem : public ZCPagesItem {
public:
    AddingItem(int32_t index, int32_t addOn, ZCPages* pages, int* reached)
        : ZCPagesItem(index), addOn(addOn), pages(pages), reached(reached) {}
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override {
        if (message == addOn) {
            ++*reached;
            if (pages != nullptr) {
                ZCPages* into = pages;
                pages = nullptr;
                // Enough to make the item queue grow its block map.
                for (int i = 0; i < 1000; ++i) into->AddItem(new AddingItem(100 + i, addOn, nullptr, reached));
            }
        }
        return ZCPagesItem::Handle(message, a, b, c, data);
    }

private:
    int32_t addOn;
    ZCPages* pages;
    int* reached;
};

TEST_F(Pages, ItemsAddedByAnItemDuringAWalkOverTheItemsAreReachedInIt) {
    struct Case {
        const char* what;
        int32_t message;
        void (*walk)(ZCPages&);
    };
    const Case cases[] = {
        {"update", ZOR::MSG_TICK, [](ZCPages& p) { p.Handle(ZOR::MSG_TICK, 0, 0, 0, 0); }},
        {"window opened", ZOR::MSG_WINDOW_OPENED, [](ZCPages& p) { p.OnWindowOpened(); }},
        {"refresh", ZOR::MSG_REFRESH, [](ZCPages& p) { p.RefreshItems(); }},
        {"window closed", ZOR::MSG_WINDOW_CLOSED, [](ZCPages& p) { p.OnWindowClosed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete pages;
        pages = new ZCPages();
        int reached = 0;
        // More than one block of the queue, the adding item first.
        pages->AddItem(new AddingItem(0, c.message, pages, &reached));
        for (int i = 1; i < 70; ++i) pages->AddItem(new AddingItem(i, c.message, nullptr, &reached));
        c.walk(*pages);
        EXPECT_EQ(pages->GetItems().size(), 1070u);
        EXPECT_EQ(reached, 1070);
    }
}

}  // namespace
