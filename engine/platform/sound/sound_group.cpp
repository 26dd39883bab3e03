/*
 * Plays a group's sounds at its shared volume, singly or as a playlist. StartPlaylist sets the
 * current entry, and each AdvancePlaylist call polls it and moves on once it is silent. Source and
 * playing state are touched under the sound lock, because the sound thread changes them too.
 */
#include "engine/platform/sound/sound_group.h"

#include <AL/al.h>

#include <mutex>

#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/sound_lock.h"

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// Under the sound lock: the sound thread may release the source at any moment.
void SetGain(ZCSound* sound, float volume) {
    Guard guard(SoundLock());
    if (sound->source != 0) alSourcef(sound->source, AL_GAIN, volume);
}

bool IsSounding(const ZCSoundDef& entry) {
    if (entry.sound == nullptr) return false;
    Guard guard(SoundLock());
    return entry.sound->playing;
}

}  // namespace

ZCSoundDef* ZCSoundGroup::FindSound(const std::string& name) {
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : &found->second;
}

void ZCSoundGroup::PlayAtVolume(ZCSound* sound) const {
    if (sound == nullptr || volume <= 0.0f) return;
    // Held across both calls so the sound thread cannot release the new source before its gain is
    // set; the mutex is recursive, so SetGain can lock it again.
    Guard guard(SoundLock());
    sound->Restart();
    SetGain(sound, volume);
}

void ZCSoundGroup::ApplyVolume() const {
    for (const auto& item : sounds) {
        if (item.second.sound != nullptr) SetGain(item.second.sound, volume);
    }
}

int ZCSoundGroup::StartPlaylist() {
    if (sounds.empty()) return -1;
    current = sounds.begin();
    PlayAtVolume(current->second.sound);
    playing = true;
    return 1;
}

void ZCSoundGroup::AdvancePlaylist() {
    if (!playing || sounds.empty()) return;
    if (current != sounds.end() && IsSounding(current->second)) return;
    // The end is tested first because it must not be incremented. After the last entry the first
    // follows, so a single sound repeats.
    if (current == sounds.end() || ++current == sounds.end()) current = sounds.begin();
    PlayAtVolume(current->second.sound);
}
