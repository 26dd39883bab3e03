/*
 * Converts the base profile to and from XML attributes and a binary record. ReadBinary and
 * WriteBinary must keep the same field order: name, sound volume, music volume, two flag bytes,
 * item count, then pairs of key and count. ReadBinary collects everything in locals and assigns
 * the fields only after the last item, whereas LoadXml writes straight into the fields.
 */
#include "game/services/players/player.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/binary_file.h"
#include "game/services/progress/xml_values.h"

std::string ZCPlayer::GetNameUtf8() const { return pugi::as_utf8(name_); }

namespace {

// "%g": six significant digits, so 50.0 is written 50.
std::string FormatVolume(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// A missing attribute gives 0, not the 50 a new profile starts with. Text that does not begin with
// a number gives 0 too, because strtod then converts nothing.
float ReadVolume(const pugi::xml_attribute& attribute) {
    if (!attribute) return 0.0f;
    return static_cast<float>(std::strtod(attribute.value(), nullptr));
}

// The float travels as the 32-bit integer with the same bits, so it comes back exactly, unlike the
// six digits of the XML form. A short read is not reported here; ReadBinary asks ReadFailed after
// the whole group of fields.
float ReadReal(ZCBinaryFile& file) {
    int32_t bits = 0;
    file.ReadInt(bits);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void WriteReal(ZCBinaryFile& file, float value) {
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    file.WriteInt(bits);
}

// The smallest item entry: an empty key and a count.
constexpr uint64_t kMinItem = 4 + 4;

}  // namespace

void ZCPlayer::LoadXml(const pugi::xml_node& element) {
    name_ = pugi::as_wide(element.attribute("name").value());
    soundVolume_ = ReadVolume(element.attribute("sound_volume"));
    musicVolume_ = ReadVolume(element.attribute("music_volume"));
    passedTutorial_ = XmlFlag(element.attribute("passed_tutorial").value());
    gameCursor_ = XmlFlag(element.attribute("game_cursor").value());
    const pugi::xml_node items = element.child("playeritems");
    // Without a "playeritems" child the node is null, its first item is null as well, and the loop
    // does not run.
    for (pugi::xml_node item = items.child("item"); item; item = item.next_sibling())
        items_[item.attribute("name").value()] = XmlInt(item.attribute("count"));
}

void ZCPlayer::SaveXml(pugi::xml_node element) const {
    element.append_attribute("name").set_value(GetNameUtf8().c_str());
    element.append_attribute("sound_volume").set_value(FormatVolume(soundVolume_).c_str());
    element.append_attribute("music_volume").set_value(FormatVolume(musicVolume_).c_str());
    element.append_attribute("passed_tutorial").set_value(passedTutorial_ ? "true" : "false");
    element.append_attribute("game_cursor").set_value(gameCursor_ ? "true" : "false");
    pugi::xml_node items = element.append_child("playeritems");
    for (const auto& [key, count] : items_) {
        pugi::xml_node item = items.append_child("item");
        item.append_attribute("name").set_value(key.c_str());
        item.append_attribute("count").set_value(count);
    }
}

bool ZCPlayer::ReadBinary(ZCBinaryFile& file) {
    std::string name;
    file.ReadString(name);
    const float sound = ReadReal(file);
    const float music = ReadReal(file);
    uint8_t passed = 0;
    uint8_t cursor = 0;
    int32_t count = 0;
    file.ReadByte(passed);
    file.ReadByte(cursor);
    file.ReadInt(count);
    if (file.ReadFailed()) return false;
    // An item takes at least 8 bytes, so with 80 bytes left a count of 11 (88 bytes) is refused
    // before the loop starts. Widening to 64 bits keeps the product from overflowing.
    if (count < 0 || static_cast<uint64_t>(count) * kMinItem > file.BytesLeft()) return false;
    // Starts from the present table, so the items read are merged into it: a known key gets the
    // new count, other keys stay. A failure below drops only this copy.
    Items items = items_;
    for (int32_t i = 0; i < count; ++i) {
        std::string key;
        int32_t value = 0;
        file.ReadString(key);
        file.ReadInt(value);
        if (file.ReadFailed()) return false;
        items[key] = value;
    }
    name_ = pugi::as_wide(name);
    soundVolume_ = sound;
    musicVolume_ = music;
    passedTutorial_ = passed != 0;
    gameCursor_ = cursor != 0;
    items_ = std::move(items);
    return true;
}

void ZCPlayer::WriteBinary(ZCBinaryFile& file) const {
    file.WriteString(GetNameUtf8());
    WriteReal(file, soundVolume_);
    WriteReal(file, musicVolume_);
    file.WriteByte(passedTutorial_ ? 1 : 0);
    file.WriteByte(gameCursor_ ? 1 : 0);
    file.WriteInt(static_cast<int32_t>(items_.size()));
    for (const auto& [key, count] : items_) {
        file.WriteString(key);
        file.WriteInt(count);
    }
}
