/*
 * Turns the game's events into moves and the moves into points and level properties. A match event
 * pushes a command onto the history; the removed and taken events that follow bring the points,
 * and the restored and returned events take them back. The history reports to this object as its
 * delegate, which keeps the "actions" count, and changed level properties go on to the game
 * interface. Update drives the board, the windows and the multiplier, and stands still while the
 * pause counter is above 0.
 */
#include "game/gameplay/gameplay/gameplay.h"

#include <pugixml.hpp>

#include "engine/core/listener_list.h"
#include "engine/core/resource_manager.h"
#include "engine/graphics/localization.h"
#include "engine/platform/app/xml_check.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/commands/command_joker_use.h"
#include "game/gameplay/commands/command_remove_chain.h"
#include "game/gameplay/commands/command_remove_pair.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/catalogue/level_manager.h"
#include "game/services/events/event_id.h"

namespace {

// These functions cast the closure's void* straight back to gcGameplay. The class has two bases,
// so the pointer stored must come from a gcGameplay* and not from a pointer to either base, whose
// address may differ.
void OnCardSelectedEvent(void* g, gcCard* card) { static_cast<gcGameplay*>(g)->OnCardSelected(card); }
void OnPairMatchedEvent(void* g, gcCard* a, gcCard* b) { static_cast<gcGameplay*>(g)->RemovePair(a, b); }
// A click on a chain card does nothing by itself; the move starts with the matched event.
void OnChainClickedEvent(void*, gcCard*) {}
void OnChainMatchedEvent(void* g, gcCard* card) { static_cast<gcGameplay*>(g)->RemoveChainCard(card); }
void OnChainTakenEvent(void* g, gcCard* card) { static_cast<gcGameplay*>(g)->ScoreChainCard(card); }
void OnPairRemovedEvent(void* g, gcCard* a, gcCard* b) { static_cast<gcGameplay*>(g)->ScorePair(a, b); }
void OnPairRestoredEvent(void* g, gcCard*, gcCard*) { static_cast<gcGameplay*>(g)->UndoScore(); }
void OnChainReturnedEvent(void* g, gcCard*) { static_cast<gcGameplay*>(g)->UndoScore(); }
void OnLevelStartedEvent(void* g) { static_cast<gcGameplay*>(g)->OnLevelStarted(); }
void OnBonusEarnedEvent(void* g, unsigned int value) { static_cast<gcGameplay*>(g)->AddBonusMoney(value); }
void OnStockEmptyEvent(void* g) { static_cast<gcGameplay*>(g)->OnStockEmpty(); }
void OnLevelClearedEvent(void* g) { static_cast<gcGameplay*>(g)->OnLevelCleared(); }
void OnNextLevelEvent(void* g) { static_cast<gcGameplay*>(g)->OnNextLevel(); }
void OnPropertyChangedEvent(void* g, const char* name, const ZOR::gPlist* list) {
    static_cast<gcGameplay*>(g)->CheckPropertyTrophies(name, list);
}
void OnStockDealStartedEvent(void* g) { static_cast<gcGameplay*>(g)->ShowMissedMatchHint(); }
void OnStepStartedEvent(void* g, ZCTutorialStep* step) { static_cast<gcGameplay*>(g)->OnTutorialStepStarted(step); }
void OnStepClosedEvent(void* g, ZCTutorialStep* step) { static_cast<gcGameplay*>(g)->OnTutorialStepClosed(step); }
void OnTutorialFinishedEvent(void* g) { static_cast<gcGameplay*>(g)->OnTutorialFinished(); }

// Without a string table the key itself is shown, widened from UTF-8.
std::wstring Localized(const char* key) {
    if (ZCLocalization* strings = gcApp::Instance().GetStrings()) return strings->TranslateWide(key);
    return pugi::as_wide(key);
}

}  // namespace

gcGameplay::gcGameplay(gcCardSheet* sheet, intptr_t triggerUser, ZCWindowManager::EventCallback trigger)
    : board_(sheet) {
    // The windows are given the address of levelProperties_. That member is declared before
    // windows_, so it is destroyed after them.
    windows_.SetupGameplayWindows(&levelProperties_, triggerUser, trigger);
    // Has to run before the multiplier's starting values are copied below, because it is what
    // configures multiplier_.
    LoadGameprocessSettings();
    Subscribe(GAME_EVENT_CARD_SELECTED, Closure<void(gcCard*)>{this, &OnCardSelectedEvent});
    Subscribe(GAME_EVENT_PAIR_MATCHED, Closure<void(gcCard*, gcCard*)>{this, &OnPairMatchedEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_CLICKED, Closure<void(gcCard*)>{this, &OnChainClickedEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_MATCHED, Closure<void(gcCard*)>{this, &OnChainMatchedEvent});
    Subscribe(GAME_EVENT_CHAIN_CARD_TAKEN, Closure<void(gcCard*)>{this, &OnChainTakenEvent});
    Subscribe(GAME_EVENT_PAIR_REMOVED, Closure<void(gcCard*, gcCard*)>{this, &OnPairRemovedEvent});
    Subscribe(GAME_EVENT_PAIR_RESTORED, Closure<void(gcCard*, gcCard*)>{this, &OnPairRestoredEvent});
    // A chain move's undo takes its points back like a pair's: every other
    // listener undoes the move, and undos must not farm points.
    Subscribe(GAME_EVENT_CHAIN_CARD_RETURNED, Closure<void(gcCard*)>{this, &OnChainReturnedEvent});
    Subscribe(GAME_EVENT_STOCK_EMPTY, Closure<void()>{this, &OnStockEmptyEvent});
    Subscribe(GAME_EVENT_LEVEL_CLEARED, Closure<void()>{this, &OnLevelClearedEvent});
    Subscribe(GAME_EVENT_LEVEL_STARTED, Closure<void()>{this, &OnLevelStartedEvent});
    Subscribe(GAME_EVENT_NEXT_LEVEL, Closure<void()>{this, &OnNextLevelEvent});
    Subscribe(GAME_EVENT_PROPERTY_CHANGED, Closure<void(const char*, const ZOR::gPlist*)>{this, &OnPropertyChangedEvent});
    Subscribe(GAME_EVENT_STOCK_DEAL_STARTED, Closure<void()>{this, &OnStockDealStartedEvent});
    Subscribe(GAME_EVENT_BONUS_EARNED, Closure<void(unsigned int)>{this, &OnBonusEarnedEvent});
    Subscribe(GAME_EVENT_TUTORIAL_STEP_STARTED, Closure<void(ZCTutorialStep*)>{this, &OnStepStartedEvent});
    Subscribe(GAME_EVENT_TUTORIAL_STEP_CLOSED, Closure<void(ZCTutorialStep*)>{this, &OnStepClosedEvent});
    Subscribe(GAME_EVENT_TUTORIAL_FINISHED, Closure<void()>{this, &OnTutorialFinishedEvent});
    // The board joined in its own constructor (after its deck and pile set),
    // so those handle a shared event first.
    if (gListenerList* hub = gcApp::Instance().GetListeners()) hub->AddListener(this);
    // The multiplier's starting values, before changes are reported: the
    // first refresh then sees no rise.
    levelProperties_.SetFloat("multipler_percent", multiplier_.GetPercent());
    levelProperties_.SetInt("multipler_value", multiplier_.GetLevel());
    levelProperties_.SetChangeCallback(this, &gcGameplay::OnLevelPropertyChanged);
    history_.SetDelegate(this);
}

// Members are destroyed after this body, so the delegate is detached first; nothing history_ does
// on its way out can then call back into this object.
gcGameplay::~gcGameplay() { history_.SetDelegate(nullptr); }

// The user pointer is not needed, as the game is looked up through the app; with no game the
// change goes unreported.
void gcGameplay::OnLevelPropertyChanged(void*, const char* key, const ZOR::gPlist& list) {
    if (gcGameInterface* game = gcApp::Instance().GetGame()) game->OnPlayerPropertyChanged(key, &list);
}

void gcGameplay::LoadGameprocessSettings() {
    if (gResourceManager == nullptr) return;
    const std::string name = gcApp::Instance().GetEdition().GetString("gameplay_settings");
    pugi::xml_document* document = gResourceManager->GetXml(name.c_str());
    // Called ahead of the null test so that a document that failed to load reaches the check too,
    // along with its name.
    CheckXmlLoaded(document, name);
    if (document == nullptr) return;
    ReadGameprocessSettings(document->document_element());
    // The document is handed back as soon as it is read, so values kept from it must be copies, as
    // the strings and numbers below are.
    gResourceManager->Release(static_cast<const void*>(document));
}

void gcGameplay::ReadGameprocessSettings(const pugi::xml_node& root) {
    // A missing element gives an empty pugi node whose attributes read as their defaults. No null
    // tests are needed: an absent "multipler" or "score" sets its values to 0.
    const pugi::xml_node process = root.child("gameprocess");
    const pugi::xml_node multipler = process.child("multipler");
    multiplier_.Set(multipler.attribute("action_to_multipler").as_uint(0),
                    multipler.attribute("time_decrease").as_float(0.0f),
                    multipler.attribute("time_reduction").as_float(0.0f));
    const pugi::xml_node score = process.child("score");
    for (const char* key : {"no_special", "special_one", "special_two"}) {
        scoreValues_.SetInt(key, score.attribute(key).as_int(0));
    }
    const pugi::xml_node bonuses = process.child("bonuses");
    chooser_.Load(bonuses);
    for (const pugi::xml_node& bonus : bonuses.children()) {
        // children() can also yield text nodes, which have no attributes and would be stored as a
        // bonus with an empty type.
        if (bonus.type() != pugi::node_element) continue;
        const std::string type = bonus.attribute("type").value();
        // A type listed twice keeps the value and text of its last element, since both maps are
        // overwritten.
        bonusValues_[type] = bonus.attribute("value").as_int(0);
        bonusTexts_[type] = Localized(bonus.attribute("text").value());
    }
    // The shake settings are shared by all cards. Unlike the scores they are left as they were
    // when the element is absent.
    if (const pugi::xml_node shake = process.child("shake_card")) {
        gcCard::ShakeSettings& shaking = gcCard::Shaking();
        shaking.shift = shake.attribute("shift").as_float(0.0f);
        shaking.speed = shake.attribute("speed").as_float(0.0f);
        shaking.damping = shake.attribute("damping").as_float(0.0f);
    }
}

void gcGameplay::Update() {
    if (pauseCounter_ >= 1) return;
    // The board goes first because its moves can win the finishing bonus.
    board_.Update();
    RunPendingAutoFinish();
    if (ZCWindowManager* windows = windows_.GetManager()) windows->Update();
    if (multiplier_.Tick()) RefreshMultiplier();
}

void gcGameplay::RunPendingAutoFinish() {
    if (!autoFinishPending_) return;
    // Cleared before the call, so the finish runs once per win and a flag set again while it runs
    // is kept for the next update.
    autoFinishPending_ = false;
    board_.AutoFinish();
}

void gcGameplay::PlaySound(const char* name) const {
    if (gcGameInterface* game = gcApp::Instance().GetGame()) game->PlaySound(name);
}

void gcGameplay::OnCardSelected(gcCard* card) {
    if (jokerArmed_) {
        // A use that fails (no joker left, a card that cannot take it) keeps it armed.
        if (history_.Push(new sgCommand_JokerUse(card))) jokerArmed_ = false;
        // The joker has used up this selection, so the usual sound is left out, even when the use
        // failed.
        return;
    }
    PlaySound("card_select");
}

// No points are given here. They come with the pair-removed event through ScorePair, just as a
// chain card's come through ScoreChainCard.
void gcGameplay::RemovePair(gcCard* a, gcCard* b) { history_.Push(new sgCommand_RemovePair(&board_.GetDeck(), a, b)); }

void gcGameplay::RemoveChainCard(gcCard* card) { history_.Push(new sgCommand_RemoveChain(&board_.GetDeck(), card)); }

void gcGameplay::OnLevelStarted() {
    // Moves of the previous deal must not be undone on the new one.
    history_.Clear();
    multiplier_.Reset();
    // A finishing bonus won at the end of the last deal would otherwise finish this one at the
    // next update.
    autoFinishPending_ = false;
    levelEnded_ = false;
    // Follows the reset so that the properties show the starting multiplier again.
    RefreshMultiplier();
}

void gcGameplay::ShowMissedMatchHint() {
    // Stops at the first slot with a partner, and shakes that partner rather than the slot's top
    // card. With an empty slot, an unmatched top and a matched one, the third slot gives the hint.
    // If none matches, nothing moves.
    for (gcCard* top : board_.GetPileSet().CollectSlotTops()) {
        if (top == nullptr) continue;
        if (gcCard* match = board_.FindFreeMatch(top)) {
            match->Shake();
            return;
        }
    }
}

void gcGameplay::OnCommandExecuted(ZICommandBase*) {
    // Three moves and one undo leave "actions" at 2: it counts the moves in force, not the
    // presses.
    levelProperties_.SetInt("actions", levelProperties_.GetInt("actions") + 1);
}

void gcGameplay::OnCommandUndone(ZICommandBase*) {
    levelProperties_.SetInt("actions", levelProperties_.GetInt("actions") - 1);
}

bool gcGameplay::CanRollAgain() {
    if (!gcApp::Instance().GetEdition().GetBool("bowling")) return false;
    // Without a level manager the index stays -1, which gets the rule of an ordinary frame.
    int32_t levelIndex = -1;
    if (gLevelManager* levels = gcApp::Instance().GetLevelManager()) levelIndex = levels->GetCurrentLevel();
    return CanRollAgainWith(board_.GetRolls(), levelIndex);
}

// In an ordinary frame {4} allows another roll, while {10} and {4, 3} do not. At index 9, {10} and
// {4, 6} go on, {4, 3} stops at 7 pins, and any three rolls end it. No rolls yet always allows
// one.
bool gcGameplay::CanRollAgainWith(const std::vector<int>& rolls, int32_t levelIndex) {
    const size_t count = rolls.size();
    int64_t pins = 0;
    for (int roll : rolls) pins += roll;
    // The tenth frame: after the first roll always, after the second only
    // when the first two cleared ten pins, never after the third.
    if (levelIndex == 9) return count < 3 && (pins >= 10 || count != 2);
    return count < 2 && pins < 10;
}
