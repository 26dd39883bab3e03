/*
 * Announces achieved trophies one per showing and holds the level paused meanwhile. Trophies wait
 * in a list until OnShowStart takes one, fills the widgets and sends the pause command; OnHidden
 * sends the matching resume. The paused flag ties the two together, so a showing that found the
 * list empty sends neither.
 */
#include "game/screens/trophy/window_trophy_get.h"

#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/gui/windows/window_manager.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/trophy/trophy_image.h"
#include "game/screens/trophy/trophy_text.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/trophies/trophy.h"
#include "game/services/trophies/trophy_manager.h"

void gcWindow_TrophyGet::QueueTrophy(ZOR::G_TROPHY* trophy) {
    if (trophy != nullptr) pending.push_back(trophy);
}

void gcWindow_TrophyGet::QueueTrophyHook(ZOR::G_TROPHY* trophy) {
    const ZCWindowManager* windows = gcApp::Instance().GetWindows();
    if (windows == nullptr) return;
    if (auto* popup = dynamic_cast<gcWindow_TrophyGet*>(windows->FindWindow("trophy_get"))) popup->QueueTrophy(trophy);
}

void gcWindow_TrophyGet::OnGuiLoaded(const pugi::xml_node&) {
    image = dynamic_cast<ZOR::ZC_GUI_IMAGE*>(guiTree->FindById(ID_IMAGE));
    titleLabel = FindLabel(guiTree, ID_TITLE);
    descriptionLabel = FindLabel(guiTree, ID_DESCRIPTION);
    bonusLabel = FindLabel(guiTree, ID_BONUS);
}

void gcWindow_TrophyGet::Fill(ZOR::G_TROPHY* trophy) {
    if (trophy == nullptr) return;
    // Taken once, before the label is first overwritten. Reading it again on a later fill would
    // pick up the previous trophy's finished text instead of the format.
    if (bonusLabel != nullptr && bonusFormat.empty()) bonusFormat = bonusLabel->GetText();
    ShowTrophyText(*trophy, titleLabel, descriptionLabel, bonusLabel, bonusFormat, kMaxText);
    ShowTrophyImage(image, trophy->GetImageOpen());
}

void gcWindow_TrophyGet::OnShowStart() {
    paused = false;
    if (pending.empty()) return;
    // The list works as a stack: with A queued before B, the first showing announces B and the
    // next one A.
    ZOR::G_TROPHY* trophy = pending.back();
    pending.pop_back();
    Fill(trophy);
    SendGameCommand("level_pause");
    paused = true;
}

void gcWindow_TrophyGet::OnHidden() {
    if (!paused) return;
    paused = false;
    SendGameCommand("level_resume");
}

// Fills the widgets directly, without touching the waiting list or the pause state. Fill ignores a
// null trophy.
void gcWindow_TrophyGet::OnCommand(const std::string& command, const std::string& argument) {
    if (command != "set_trophy") return;
    const ZCTrophyManager* trophies = gcApp::Instance().GetTrophies();
    if (trophies != nullptr) Fill(trophies->Find(argument));
}

// The level is not resumed here but in OnHidden, so it stays paused while the window is still
// going away.
void gcWindow_TrophyGet::OnButton(int32_t widgetId) {
    if (widgetId != ID_OK) return;
    if (manager != nullptr) manager->Hide(name, false);
    if (gcGameInterface* game = ScreenGame()) game->Save();
}
