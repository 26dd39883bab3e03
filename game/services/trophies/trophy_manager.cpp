/*
 * Builds owned trophies from XML, looks them up by name and hands them values to evaluate,
 * reporting an achieved one through an optional listener list. Load fills the list that the
 * lookup, update and reset walk.
 */
#include "game/services/trophies/trophy_manager.h"

#include "engine/core/listener_list.h"
#include "game/services/trophies/trophy.h"
#include "game/services/trophies/trophy_value.h"

ZCTrophyManager::~ZCTrophyManager() {
    for (ZOR::G_TROPHY* trophy : trophies_) delete trophy;
}

bool ZCTrophyManager::Load(const pugi::xml_node& root) {
    if (!root) return false;
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() != pugi::node_element) continue;
        trophies_.push_back(new ZOR::G_TROPHY(element));
    }
    return true;
}

// Loading does not check for repeated names, so Update cannot reach a later trophy that shares
// one.
ZOR::G_TROPHY* ZCTrophyManager::Find(const std::string& name) const {
    for (ZOR::G_TROPHY* trophy : trophies_)
        if (trophy->GetName() == name) return trophy;
    return nullptr;
}

bool ZCTrophyManager::Update(const std::string& name, const ZS_TROPHY_VALUE& value) {
    ZOR::G_TROPHY* trophy = Find(name);
    if (trophy == nullptr) return false;
    const bool achieved = trophy->Evaluate(value);
    // Listeners get the manager's own pointer and must not delete it.
    if (achieved && listeners_ != nullptr) listeners_->Send(kTrophyAchievedEvent, trophy);
    return achieved;
}

void ZCTrophyManager::ResetAchieved() {
    for (ZOR::G_TROPHY* trophy : trophies_) trophy->SetAchieved(false);
}
