#pragma once

#include <map>
#include <string>

class ZCSound;

// One sound of a group as the sound description names it.
struct ZCSoundDef {
    std::string name;
    // A resource name: a file name, or a repository name, a blank and a file name.
    std::string path;
    bool looped = false;  // kept; sounds never loop by themselves
    // Handed unchanged to the sound system as its whole-decode flag: true
    // decodes the sound whole when it loads, false streams it while it plays.
    bool streamed = false;
    int cnt_buffers = 0;
    // Counted as one use at the resource manager while set; null until the
    // group is loaded and again after it is unloaded.
    ZCSound* sound = nullptr;
};

// Named sounds played at one volume; a group can run as an endless playlist
// of its sounds in name order.
class ZCSoundGroup {
public:
    using SoundMap = std::map<std::string, ZCSoundDef>;

    ZCSoundGroup() = default;
    // `current` points into the group's own map: a copy would point into
    // the wrong one.
    ZCSoundGroup(const ZCSoundGroup&) = delete;
    ZCSoundGroup& operator=(const ZCSoundGroup&) = delete;

    // The entry of that exact name, or null.
    ZCSoundDef* FindSound(const std::string& name);

    // -1 without entries; otherwise the playlist starts at the first entry
    // in name order (heard when loaded and the volume is above 0): 1.
    int StartPlaylist();
    // For a running playlist whose current entry is not sounding: moves on
    // to the next entry in name order, wrapping, and starts it when it is
    // loaded and the volume is above 0.
    void AdvancePlaylist();

    // Restarts the sound from its beginning at the group's volume.
    void PlayAtVolume(ZCSound* sound) const;
    // Sets the gain of every sound of the group that holds a source.
    void ApplyVolume() const;

    SoundMap sounds;
    float volume = 1.0f;
    bool playing = false;  // runs as a playlist
    SoundMap::iterator current = sounds.end();
};
