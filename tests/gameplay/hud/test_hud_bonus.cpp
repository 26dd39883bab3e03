// The bonus bar: runs of matches between deals, their undo, the fill and
// its event, on a panel made from a description.
#include <gtest/gtest.h>

#include "engine/graphics/animation.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_progress_bar.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/gameplay/hud/hud_level_progress_bonus.h"
#include "game/services/events/event_id.h"
#include "gameplay/support/hud_fixture.h"

namespace {

using test::BarXml;
using test::ImageXml;
using test::LabelXml;

std::string BonusXml(int maxPoint, int savePoint) {
    return "<window _type=\"HUD_LEVEL_PROGRESS_BONUS\" _name=\"bonus\" _typePos=\"POS_IN_PIX\" _position=\"0 0\">"
           "<GUI>" + LabelXml(0, 600, 30, "") + LabelXml(1, 700, 30, "") + BarXml(2, 520, 30) +
           ImageXml(3, 520, 30, 4) +
           "</GUI><settings><item key=\"max_point\" value=\"" + std::to_string(maxPoint) +
           "\"/><item key=\"save_point\" value=\"" + std::to_string(savePoint) +
           "\"/><item key=\"bonus\" value=\"25\"/><item key=\"particle_win\" value=\"particle_win\"/>"
           "<item key=\"fill_time\" value=\"0.5\"/></settings></window>";
}

class HudBonus : public test::HudFixture {
protected:
    void Build(int maxPoint, int savePoint) {
        hub().AddListener(&recorder);
        bonus = MakeAs<gcHUD_LevelProgress_Bonus>(BonusXml(maxPoint, savePoint));
        ASSERT_NE(bonus, nullptr);
        bonus->Open();
        a = Card(false);
        b = Card(false);
        hub().Send(GAME_EVENT_LEVEL_STARTED, false);
        Settle();
    }
    // One letter a step: p a pair removed, c a card taken onto the chain,
    // u a pair restored, r a chain card returned, d a deal from the stock,
    // o that deal undone, l a new deal of the level; blanks are skipped.
    void Play(const std::string& steps) {
        for (char step : steps) {
            switch (step) {
            case 'p': hub().Send(GAME_EVENT_PAIR_REMOVED, a, b); break;
            case 'c': hub().Send(GAME_EVENT_CHAIN_CARD_TAKEN, a); break;
            case 'u': hub().Send(GAME_EVENT_PAIR_RESTORED, a, b); break;
            case 'r': hub().Send(GAME_EVENT_CHAIN_CARD_RETURNED, a); break;
            case 'd': hub().Send(GAME_EVENT_STOCK_DEAL_STARTED, false); break;
            case 'o': hub().Send(GAME_EVENT_STOCK_DEAL_UNDONE, false); break;
            case 'l': hub().Send(GAME_EVENT_LEVEL_STARTED, false); break;
            default: break;
            }
        }
    }
    // Frames until the bar's tween is over.
    void Settle() { Frames(bonus, 8); }
    float Percent() const { return bonus->GetBar()->GetPercent(); }
    std::wstring RunText() const { return bonus->GetRunLabel()->GetText(); }
    ZOR::ZC_GUI_OBJECT* WinImage() const { return bonus->GetGuiTree()->FindById(3); }

    test::BonusRecorder recorder;
    gcHUD_LevelProgress_Bonus* bonus = nullptr;
    gcCard* a = nullptr;
    gcCard* b = nullptr;
};

TEST_F(HudBonus, RunsStayOnlyAboveTheSavePointAndComeBackWithTheirDeal) {
    struct Case {
        const char* steps;
        uint32_t total;
        uint32_t run;
        float percent;
        const wchar_t* runText;
        size_t bonuses;
    };
    const Case cases[] = {
        {"ppp d", 0, 0, 0.0f, L"0", 0},           // a run of 3 is lost
        {"pppp d", 4, 0, 40.0f, L"0", 0},         // a run of 4 stays
        {"pppp d pp", 6, 2, 60.0f, L"2", 0},
        {"pppp d pp uu o", 4, 4, 40.0f, L"4", 0},  // undo back to the run of 4
        {"pp d o", 2, 2, 20.0f, L"2", 0},         // the lost run comes back
        {"ccc c d cc rr", 4, 0, 40.0f, L"0", 0},  // chain cards count like pairs
        {"ppppppp d pp d o", 9, 2, 90.0f, L"2", 0},
        {"ppppppp d pp d o p", 10, 3, 100.0f, L"3", 1},  // filled: once
        {"ppppppp d pp d o p p u d o", 10, 3, 100.0f, L"3", 1},  // full stays full
        {"ppppppp d pp d o p l", 0, 0, 0.0f, L"0", 1},
        {"ppppppp d pp d o p l pppppppppp", 10, 10, 100.0f, L"10", 2},  // a new deal fills again
        {"u r o", 0, 0, 0.0f, L"0", 0},  // nothing to take back
        {"p u u", 0, 0, 0.0f, L"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        FreshHub();  // the hub never forgets a listener
        recorder.values.clear();
        Build(10, 3);
        Play(c.steps);
        Settle();
        EXPECT_EQ(bonus->GetTotalPoints(), c.total);
        EXPECT_EQ(bonus->GetRunPoints(), c.run);
        EXPECT_NEAR(Percent(), c.percent, 0.01f);
        EXPECT_EQ(RunText(), c.runText);
        ASSERT_EQ(recorder.values.size(), c.bonuses);
        for (unsigned int value : recorder.values) EXPECT_EQ(value, 25u);
        bonus->Close(true);
    }
}

TEST_F(HudBonus, TheBarGlidesFromWhereItStands) {
    Build(10, 3);
    Play("ppp");
    Settle();
    EXPECT_NEAR(Percent(), 30.0f, 0.01f);
    Play("d");
    Frames(bonus, 2);
    EXPECT_GT(Percent(), 0.5f);
    EXPECT_LT(Percent(), 29.5f);
    EXPECT_EQ(bonus->GetTweenCount(), 1u);
    Settle();
    EXPECT_NEAR(Percent(), 0.0f, 0.01f);
    EXPECT_EQ(bonus->GetTweenCount(), 0u);
    bonus->Close(true);
}

TEST_F(HudBonus, AFullBarShowsTheWinUntilTheNextDeal) {
    Build(2, 0);
    EXPECT_EQ(static_cast<ZOR::ZC_GUI_WLABEL*>(bonus->GetGuiTree()->FindById(1))->GetText(), L"25");
    EXPECT_FALSE(WinImage()->IsVisible());
    EXPECT_TRUE(bonus->GetRunLabel()->IsVisible());
    Play("pp");
    ASSERT_EQ(recorder.values.size(), 1u);
    EXPECT_TRUE(WinImage()->IsVisible());
    EXPECT_TRUE(static_cast<ZOR::ZC_GUI_IMAGE*>(WinImage())->GetSprite()->IsPlaying());
    EXPECT_FALSE(bonus->GetRunLabel()->IsVisible());
    // Clearing the level stops the effect (no library here: nothing to stop).
    hub().Send(GAME_EVENT_LEVEL_CLEARED, false);
    Play("l");
    EXPECT_FALSE(WinImage()->IsVisible());
    EXPECT_FALSE(static_cast<ZOR::ZC_GUI_IMAGE*>(WinImage())->GetSprite()->IsPlaying());
    EXPECT_TRUE(bonus->GetRunLabel()->IsVisible());
    bonus->Close(true);
}

TEST_F(HudBonus, MaxPointZeroIsFullWithoutDivisionOrEvent) {
    Build(0, 3);
    EXPECT_TRUE(bonus->IsFull());
    EXPECT_FLOAT_EQ(bonus->TargetPercent(), 100.0f);
    Play("pp d o u l p");
    Settle();
    EXPECT_EQ(bonus->GetTotalPoints(), 0u);
    EXPECT_NEAR(Percent(), 100.0f, 0.01f);
    EXPECT_TRUE(recorder.values.empty());
    bonus->Close(true);
}

}  // namespace
