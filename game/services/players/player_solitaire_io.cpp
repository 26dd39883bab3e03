/*
 * Saves and restores a player's solitaire data in two forms, a binary record and an XML element.
 * Both take the base player's part first, then the counters, the difficulty, and the easy and hard
 * packs. The binary record has no tags, so its reader and writer must keep the same field order.
 * The binary reader stores its values at the very end, while the XML reader writes into the
 * members as it goes.
 */
#include "game/services/players/player_solitaire.h"

#include "engine/core/binary_file.h"
#include "game/services/progress/xml_values.h"

namespace {

// The smallest pack record: an empty name, last level and level count.
constexpr uint64_t kMinPackRecord = 4 + 4 + 4;

// Packs are read into a vector of their own and appended once each has succeeded, so a failure
// leaves the caller's list as it was.
bool ReadPackList(ZCBinaryFile& file, std::vector<gPackProgress>& packs) {
    int32_t count = 0;
    file.ReadInt(count);
    if (file.ReadFailed()) return false;
    // The count is widened to 64 bits so that the product cannot wrap. With 120 bytes left a count
    // of 10 passes (10 * 12 = 120) and 11 is refused (132).
    if (count < 0 || static_cast<uint64_t>(count) * kMinPackRecord > file.BytesLeft()) return false;
    std::vector<gPackProgress> read(static_cast<size_t>(count));
    for (gPackProgress& pack : read)
        if (!pack.ReadBinary(file)) return false;
    for (gPackProgress& pack : read) packs.push_back(std::move(pack));
    return true;
}

void WritePackList(ZCBinaryFile& file, const std::vector<gPackProgress>& packs) {
    file.WriteInt(static_cast<int32_t>(packs.size()));
    for (const gPackProgress& pack : packs) pack.WriteBinary(file);
}

// Takes each child as a pack, whatever its tag. A missing list is a null node without children, so
// it adds nothing.
void ReadPackXml(const pugi::xml_node& list, std::vector<gPackProgress>& packs) {
    for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
        gPackProgress pack;
        pack.LoadXml(child);
        packs.push_back(pack);
    }
}

}  // namespace

// The game's part is read whole into locals before anything is stored, and
// every count is checked against the bytes left before it is used.
bool gPlayer_Solitaire::ReadBinary(ZCBinaryFile& file) {
    if (!ZCPlayer::ReadBinary(file)) return false;
    ZOR::gPlist counters;
    counters.LoadBinary(file);
    int32_t difficulty = 0;
    file.ReadInt(difficulty);
    if (file.ReadFailed()) return false;
    // The copies start from the packs already held, so those in the file are added behind them. A
    // failure in the hard list also drops the easy packs just read.
    std::vector<gPackProgress> easy = easyPacks_;
    std::vector<gPackProgress> hard = hardPacks_;
    if (!ReadPackList(file, easy) || !ReadPackList(file, hard)) return false;
    counters_ = counters;
    difficulty_ = difficulty;
    easyPacks_ = std::move(easy);
    hardPacks_ = std::move(hard);
    return true;
}

void gPlayer_Solitaire::WriteBinary(ZCBinaryFile& file) const {
    ZCPlayer::WriteBinary(file);
    counters_.SaveBinary(file);
    file.WriteInt(difficulty_);
    WritePackList(file, easyPacks_);
    WritePackList(file, hardPacks_);
}

void gPlayer_Solitaire::LoadXml(const pugi::xml_node& element) {
    ZCPlayer::LoadXml(element);
    const pugi::xml_node plist = element.child("plist");
    // Without a "plist" child the counters keep their values, whereas a missing "difficulty" sets
    // 0.
    if (plist) counters_.LoadXml(plist);
    difficulty_ = XmlInt(element.attribute("difficulty"));
    const pugi::xml_node packs = element.child("packs");
    ReadPackXml(packs.child("packs_easy"), easyPacks_);
    ReadPackXml(packs.child("packs_hard"), hardPacks_);
}

void gPlayer_Solitaire::SaveXml(pugi::xml_node element) const {
    ZCPlayer::SaveXml(element);
    counters_.SaveXml(element.append_child("plist"));
    element.append_attribute("difficulty").set_value(difficulty_);
    pugi::xml_node packs = element.append_child("packs");
    // Both list elements are written even when they have no packs.
    pugi::xml_node easy = packs.append_child("packs_easy");
    pugi::xml_node hard = packs.append_child("packs_hard");
    for (const gPackProgress& pack : easyPacks_) pack.SaveXml(easy);
    for (const gPackProgress& pack : hardPacks_) pack.SaveXml(hard);
}
