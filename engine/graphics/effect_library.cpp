/*
 * Builds particle effects from XML and owns them in one multimap sorted by name. Load fills it,
 * and the bulk calls walk it in that order. Start, Stop and Has go through Get, so they see only
 * the first of several equal names.
 */
#include "engine/graphics/effect_library.h"

#include <pugixml.hpp>

ZCEffectLibrary::~ZCEffectLibrary() = default;

bool ZCEffectLibrary::Load(const pugi::xml_node& root) {
    if (!root) return false;
    for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) continue;
        // Without a "system" child or its "type" the value is an empty string, not null, and
        // CreateParticles decides what that gives.
        std::unique_ptr<ZCParticles> effect = CreateParticles(element.child("system").attribute("type").value());
        // An effect that fails to load is freed here, as the pointer still owns it.
        if (!effect || !effect->Load(element)) continue;
        // A multimap puts an equal name after the ones already there.
        effects.emplace(element.attribute("name").value(), std::move(effect));
    }
    return true;
}

ZCParticles* ZCEffectLibrary::Get(const std::string& name) const {
    // The first of equal names is the lower bound; find() may answer any.
    const auto found = effects.lower_bound(name);
    // For an absent name lower_bound gives the next greater one: "fire" among "ash" and "smoke"
    // lands on "smoke", hence the comparison.
    if (found == effects.end() || found->first != name) return nullptr;
    return found->second.get();
}

std::vector<ZCParticles*> ZCEffectLibrary::GetAll(const std::string& name) const {
    std::vector<ZCParticles*> all;
    // An unknown name gives an empty range and so an empty vector; the library keeps ownership of
    // what is listed.
    const auto range = effects.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) all.push_back(it->second.get());
    return all;
}

bool ZCEffectLibrary::Has(const std::string& name) const { return Get(name) != nullptr; }

void ZCEffectLibrary::Start(const std::string& name) {
    if (ZCParticles* effect = Get(name)) effect->Start();
}

void ZCEffectLibrary::Stop(const std::string& name) {
    if (ZCParticles* effect = Get(name)) effect->Stop();
}

void ZCEffectLibrary::LoadResources() {
    for (auto& entry : effects) entry.second->LoadResources();
}

void ZCEffectLibrary::ReleaseResources() {
    for (auto& entry : effects) entry.second->ReleaseResources();
}

void ZCEffectLibrary::Update() {
    for (auto& entry : effects) entry.second->Update();
}

void ZCEffectLibrary::Draw() {
    for (auto& entry : effects) entry.second->Draw();
}
