/*
 * Assembles the levels screen anew at each showing. The score table is loaded once with the
 * description, while OnShowStart swaps in the current pack's grid, refills the table's rows,
 * replaces the background and writes the pack's name and score. Hiding gives back the grid's
 * textures but keeps the grid attached for the next showing. The back button goes through a fade
 * to black, whose callback brings up the packs screen.
 */
#include "game/screens/levels/levels_window.h"

#include <pugixml.hpp>

#include "engine/core/string_conversions.h"
#include "engine/graphics/localization.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/application.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/levels/level_pages.h"
#include "game/screens/levels/level_score_item.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/catalogue/pack_info.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/progress/pack_progress.h"
#include "game/services/tutorial/tutorial.h"

SG_WINDOW_LEVEL::~SG_WINDOW_LEVEL() {
    DetachGrid();
    if (scoreTableAttached) RemoveObject(&scoreTable);
}

void SG_WINDOW_LEVEL::DetachGrid() {
    if (grid == nullptr) return;
    // The textures go back while the pointer is still held; after the reset below, this window can
    // no longer reach the grid to release them.
    grid->OnWindowClosed();
    RemoveObject(grid);
    grid = nullptr;
}

void SG_WINDOW_LEVEL::OnLoadDescription(const pugi::xml_node& root) {
    const pugi::xml_node element = root.child("gPagesScore");
    // A repeated load leaves the attached table alone, so it is never in the object list twice.
    if (!element || scoreTableAttached) return;
    // Set before loading, because the rows are made through CreatePageItem. Items of another type
    // would fail the cast in OnShowStart and stay unfilled.
    scoreTable.SetDelegate(this);
    scoreTable.LoadFromFile(element.attribute("file").value());
    // Rows take no clicks.
    scoreTable.SetDelegate(nullptr);
    scoreTable.SetParentTransform(rootTransform);
    AddObject(&scoreTable);
    scoreTableAttached = true;
}

ZCPagesItem* SG_WINDOW_LEVEL::CreatePageItem(const pugi::xml_node& element, int32_t index) {
    return new gLevel_Score_Item(element, index);
}

void SG_WINDOW_LEVEL::OnShowStart() {
    gcApp& app = gcApp::Instance();
    const gLevelManager* levels = app.GetLevelManager();
    gPackInfo* pack = levels != nullptr ? levels->GetCurrentPack() : nullptr;
    if (pack == nullptr) return;

    // The previous grid's textures go back before it leaves (the show's
    // open loaded them a moment ago).
    auto* next = dynamic_cast<gPages_Level*>(pack->GetPages());
    // When the pack is unchanged the grid stays attached and is merely reopened, which makes its
    // tiles recompute their open state.
    if (grid != next) DetachGrid();
    if (next != nullptr) {
        next->SetParentTransform(rootTransform);
        next->OnWindowOpened();
        // A kept grid is still in the object list from the last showing, so only a new one is
        // added.
        if (grid != next) AddObject(next);
        grid = next;
    }

    const gPackProgress* progress = levels->GetPackProgress(pack->GetName(), PACKS_CURRENT);
    // Refilled at each showing, since the progress may have changed and the pack may be another
    // one.
    for (ZCPagesItem* item : scoreTable.GetItems()) {
        if (auto* row = dynamic_cast<gLevel_Score_Item*>(item)) row->Fill(progress);
    }

    // The picture belongs to the pack, so the old sprite is freed at each showing; deleting null
    // on the first one does nothing.
    delete background;
    background = new ZOR::G_SPRITE(pack->GetBackground());
    // Used when there is no application, which puts the centre at 512, 384.
    int32_t width = 1024, height = 768;
    if (gApplication != nullptr) {
        width = gApplication->windowWidth;
        height = gApplication->windowHeight;
    }
    background->transform->SetPosition(static_cast<float>(width / 2), static_cast<float>(height / 2), 0.0f);
    background->SetHotSpot(4);
    background->LoadTexture();

    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree, ID_PACK_NAME)) {
        if (const ZCLocalization* strings = app.GetStrings()) label->SetText(strings->TranslateWide(pack->GetName()));
    }
    if (progress != nullptr) {
        if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree, ID_PACK_SCORE)) {
            label->SetText(IntToWString(progress->GetScore()));
        }
    }
}

void SG_WINDOW_LEVEL::OnShown() {
    // The black window goes only once this screen is fully shown, so the build-up stays covered.
    if (manager != nullptr) manager->Hide(kBlackWindow, false);
}

void SG_WINDOW_LEVEL::OnHidden() {
    // The grid stays in the list until the next show replaces it.
    if (grid != nullptr) grid->OnWindowClosed();
}

void SG_WINDOW_LEVEL::OnButton(int32_t widgetId) {
    if (widgetId != ID_BACK) return;
    if (ZCTutorial* tutorial = gcApp::Instance().GetTutorial()) tutorial->ReturnToCheckpoint();
    // The window's address is handed to the fade and cast back in OnFadedToPacks, so the window
    // must outlive the fade.
    gcApp::Instance().FadeToBlack(name, &OnFadedToPacks, reinterpret_cast<intptr_t>(this));
}

void SG_WINDOW_LEVEL::OnFadedToPacks(intptr_t window) {
    auto* self = reinterpret_cast<SG_WINDOW_LEVEL*>(window);
    if (self->manager != nullptr) {
        // Both windows are requested before the black one is hidden, so that the change happens
        // behind it.
        self->manager->Show(kBackgroundWindow, false);
        self->manager->Show(kPacksWindow, false);
        self->manager->Hide(kBlackWindow, false);
    }
    const ZOR::gPlist& edition = gcApp::Instance().GetEdition();
    if (edition.GetBool("free") || edition.GetBool("f2p")) {
        if (gcGameInterface* game = ScreenGame()) game->ShowInterstitial(11, "LevelsScreenToPacksScreen");
    }
}
