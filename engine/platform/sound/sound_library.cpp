/*
 * Builds named sound groups from XML and drives them by name. Load only records the descriptions;
 * LoadGroup then fetches the sounds from the resource manager, and UnloadGroup gives them back.
 * PlayGroup starts a playlist, which Update moves on as frame time adds up.
 */
#include "engine/platform/sound/sound_library.h"

#include <pugixml.hpp>

#include "engine/core/c_number_parse.h"
#include "engine/core/resource_manager.h"
#include "engine/platform/app/frame_clock.h"

namespace {

ZCSoundDef ReadSoundDef(const pugi::xml_node& node) {
    ZCSoundDef entry;
    entry.name = node.attribute("name").value();
    entry.path = node.attribute("path").value();
    // pugixml reads a bool as true when the value begins with 1, t, T, y or Y.
    entry.looped = node.attribute("looped").as_bool(false);
    entry.streamed = node.attribute("streamed").as_bool(false);
    entry.cnt_buffers = ParseCInt32(node.attribute("cnt_buffers").value());
    return entry;
}

}  // namespace

int ZCSoundLibrary::Load(const pugi::xml_node& root) {
    for (const pugi::xml_node& groupNode : root.children()) {
        if (groupNode.type() != pugi::node_element) continue;
        auto group = std::make_unique<ZCSoundGroup>();
        for (const pugi::xml_node& soundNode : groupNode.children()) {
            if (soundNode.type() != pugi::node_element) continue;
            ZCSoundDef entry = ReadSoundDef(soundNode);
            // The key is read before the entry is moved from. A repeated name within the group
            // overwrites the earlier entry.
            group->sounds[entry.name] = std::move(entry);
        }
        // A repeated group name replaces the earlier group and destroys it, so pointers from
        // FindGroup to that one become invalid.
        groups[groupNode.attribute("name").value()] = std::move(group);
    }
    return 1;
}

ZCSoundGroup* ZCSoundLibrary::FindGroup(const std::string& name) {
    const auto found = groups.find(name);
    return found == groups.end() ? nullptr : found->second.get();
}

void ZCSoundLibrary::LoadGroup(const std::string& name) {
    ZCSoundGroup* group = FindGroup(name);
    if (group == nullptr || gResourceManager == nullptr) return;
    for (auto& item : group->sounds) {
        ZCSoundDef& entry = item.second;
        // Entries already loaded are skipped, so repeated calls take one use per entry, matching
        // the single Release in UnloadGroup. An entry that came back null is tried again next
        // time.
        if (entry.sound == nullptr)
            entry.sound = gResourceManager->GetSound(entry.path.c_str(), entry.cnt_buffers, entry.streamed);
    }
}

void ZCSoundLibrary::UnloadGroup(const std::string& name) {
    ZCSoundGroup* group = FindGroup(name);
    if (group == nullptr) return;
    for (auto& item : group->sounds) {
        ZCSoundDef& entry = item.second;
        if (entry.sound == nullptr) continue;
        if (gResourceManager != nullptr) gResourceManager->Release(static_cast<const void*>(entry.sound));
        // Once its use is given back, the next clean-up may free the sound.
        entry.sound = nullptr;
    }
}

int ZCSoundLibrary::SetGroupVolume(const std::string& name, float volume) {
    ZCSoundGroup* group = FindGroup(name);
    if (group == nullptr) return -1;
    group->volume = volume;
    // Reaches only sounds that hold a source now; later starts read the stored volume.
    group->ApplyVolume();
    return 1;
}

int ZCSoundLibrary::PlaySound(const std::string& groupName, const std::string& name) {
    ZCSoundGroup* group = FindGroup(groupName);
    ZCSoundDef* entry = group != nullptr ? group->FindSound(name) : nullptr;
    if (entry == nullptr || entry->sound == nullptr) return -1;
    group->PlayAtVolume(entry->sound);
    // Means the sound was found and loaded, not that it is heard: at volume 0 or without a free
    // source it stays silent.
    return 1;
}

int ZCSoundLibrary::PlayGroup(const std::string& name, float interval) {
    // Set before the lookup, so it stays on even for an unknown name. Other running playlists are
    // not stopped, and all share the one interval and accumulator.
    playlistSwitch = true;
    ZCSoundGroup* group = FindGroup(name);
    if (group == nullptr) return -1;
    playlistInterval = interval;
    playlistAccumulator = 0.0f;
    return group->StartPlaylist();
}

void ZCSoundLibrary::Update() {
    if (!playlistSwitch) return;
    playlistAccumulator += gFrameDelta;
    if (playlistAccumulator < playlistInterval) return;
    // The overshoot is dropped: with an interval of 0.5 and frames of 0.2 the third frame reaches
    // 0.6, the playlists are polled, and counting restarts from 0.
    playlistAccumulator = 0.0f;
    for (auto& item : groups) {
        if (item.second->playing) item.second->AdvancePlaylist();
    }
}
