#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/sound/sound_group.h"

namespace pugi {
class xml_node;
}

// The sound description ("sound.xml") as named groups of named sounds: loads
// a group's sounds through the resource manager, plays a sound by group and
// name at the group's volume, runs groups as endless playlists and sets a
// group's volume on everything of it that sounds. Main thread only; the
// sounds themselves are ticked by the sound thread.
//
//   <sound>
//     <group name="music">
//       <entry name="theme" path="data/share/sound theme.ogg"/>
//     </group>
//   </sound>
//
// Every child of the root is a group and every child of a group one sound,
// whatever their tags; a sound has "name", "path", "streamed",
// "cnt_buffers" and "looped". A later group or sound of a name already
// present replaces the earlier one.
class ZCSoundLibrary {
public:
    ZCSoundLibrary() = default;
    ZCSoundLibrary(const ZCSoundLibrary&) = delete;
    ZCSoundLibrary& operator=(const ZCSoundLibrary&) = delete;

    // Builds the groups and their sounds from the root element; 1.
    int Load(const pugi::xml_node& root);

    // Fetches every sound of the group not yet loaded from the resource
    // manager (one use each); a missing or undecodable file stays without a
    // sound. Nothing for a group that does not exist.
    void LoadGroup(const std::string& group);
    // Gives every sound's use back and forgets the sound: a clean-up may
    // free it from then on.
    void UnloadGroup(const std::string& group);

    // -1 without such a group; otherwise its volume, applied at once to
    // every sound of it that holds a source: 1.
    int SetGroupVolume(const std::string& group, float volume);
    // -1 without such a group or sound, or with the sound not loaded;
    // otherwise restarts it from the beginning at the group's volume (not at
    // all at volume 0): 1.
    int PlaySound(const std::string& group, const std::string& name);
    // Turns the playlist check on (even for a name no group has: -1) and
    // starts the group's playlist with this interval between checks.
    int PlayGroup(const std::string& group, float interval);

    // Once per frame: every `interval` seconds of gFrameDelta, each running
    // playlist whose current sound has ended moves on to its next one.
    void Update();

    ZCSoundGroup* FindGroup(const std::string& name);

    std::map<std::string, std::unique_ptr<ZCSoundGroup>> groups;
    bool playlistSwitch = false;
    float playlistInterval = 1.0f;
    float playlistAccumulator = 0.0f;
};
