/*
 * Passes a new value for a named trophy to the trophy manager. Only when the update answers true
 * does it queue the pop-up, pay the bonus into the player's coins and save.
 */
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/trophies/trophy.h"
#include "game/services/trophies/trophy_manager.h"
#include "game/services/trophies/trophy_value.h"

bool gcApp::AwardTrophy(const std::string& name, const ZS_TROPHY_VALUE& value) {
    ZCTrophyManager* trophies = GetTrophies();
    if (trophies == nullptr || !trophies->Update(name, value)) return false;
    ZOR::G_TROPHY* trophy = trophies->Find(name);
    gcGameInterface* game = GetGame();
    if (game != nullptr) game->ShowTrophyGet(trophy);
    gPlayer_Solitaire* player = GetPlayer();
    // Without a profile nothing is paid or saved, yet the award still counts and its pop-up is
    // already queued.
    if (player == nullptr) return true;
    // A bonus below 0 in the file takes no coins away.
    if (trophy->GetBonus() > 0) player->AddCounter("player_money", trophy->GetBonus());
    if (game != nullptr) game->Save();
    return true;
}
