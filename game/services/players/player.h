#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <pugixml.hpp>

class ZCBinaryFile;

// The base of a player profile: the name, the two volumes, the tutorial and
// cursor flags and a table of named item counts. Copying copies every field.
class ZCPlayer {
public:
    using Items = std::map<std::string, int32_t>;

    ZCPlayer() = default;
    virtual ~ZCPlayer() = default;
    ZCPlayer(const ZCPlayer&) = default;
    ZCPlayer& operator=(const ZCPlayer&) = default;

    // The profile's XML form: attributes "name", "sound_volume",
    // "music_volume", "passed_tutorial", "game_cursor" and the child
    // "playeritems". Every attribute is assigned (missing ones read 0, false
    // or empty); items read are added to the table.
    virtual void LoadXml(const pugi::xml_node& element);
    virtual void SaveXml(pugi::xml_node element) const;
    // The profile's record in "players.save". Reading answers false when
    // the record is cut short or one of its counts or lengths cannot fit in
    // the bytes left; nothing is allocated from such a count.
    virtual bool ReadBinary(ZCBinaryFile& file);
    virtual void WriteBinary(ZCBinaryFile& file) const;

    const std::wstring& GetName() const { return name_; }
    void SetName(const std::wstring& name) { name_ = name; }
    // The name in UTF-8.
    std::string GetNameUtf8() const;

    // Stored as given, never clamped.
    float GetSoundVolume() const { return soundVolume_; }
    void SetSoundVolume(float volume) { soundVolume_ = volume; }
    float GetMusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume) { musicVolume_ = volume; }

    bool GetPassedTutorial() const { return passedTutorial_; }
    void SetPassedTutorial(bool passed) { passedTutorial_ = passed; }
    bool GetGameCursor() const { return gameCursor_; }
    void SetGameCursor(bool on) { gameCursor_ = on; }

    Items& GetItems() { return items_; }
    const Items& GetItems() const { return items_; }

private:
    Items items_;
    std::wstring name_;
    float soundVolume_ = 50.0f;
    float musicVolume_ = 50.0f;
    bool passedTutorial_ = false;
    bool gameCursor_ = true;
};
