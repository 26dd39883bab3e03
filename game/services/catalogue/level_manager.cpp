/*
 * Builds the pack catalogue from numbered folders and answers questions about packs, levels and
 * progress. Loading mounts each folder, then the resources its description lists, then reads the
 * pack; the names mounted are remembered so that the destructor can unload them. The current pack
 * is kept by name and looked up on each use, so an unknown name simply gives no pack. Progress is
 * not stored here: it is fetched from the current player each time and follows a change of
 * profile.
 */
#include "game/services/catalogue/level_manager.h"

#include <cstdio>

#include <pugixml.hpp>

#include "engine/core/file_system.h"
#include "engine/core/resource_manager.h"
#include "engine/platform/app/xml_check.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"

// Listed entries are unloaded before the pack folders, the packs having gone first. Without a
// resource manager the unloading is skipped and the packs are destroyed as ordinary members.
gLevelManager::~gLevelManager() {
    if (gResourceManager != nullptr) {
        packs_.clear();  // the tiles and page views give their textures back first
        gResourceManager->Cleanup();
        for (const std::string& entry : resourceEntries_) gResourceManager->Unload(entry.c_str());
        for (const std::string& folder : packFolders_) gResourceManager->Unload(folder.c_str());
    }
}

std::string gLevelManager::PackFolderName(int32_t n) {
    char text[32];
    // Two is the minimum width, not a limit: 7 gives Pack07, 12 gives Pack12 and 100 gives
    // Pack100.
    std::snprintf(text, sizeof text, "Pack%0*i", 2, static_cast<int>(n));
    return text;
}

void gLevelManager::LoadPacks() {
    if (gResourceManager == nullptr) return;
    const std::string root = ZCFileSystem::Instance()->GetResourceFolder();
    for (int32_t n = 1;; ++n) {
        const std::string folder = PackFolderName(n);
        // The first gap ends the search: with Pack01, Pack02 and Pack04 on disk, Pack04 is not
        // loaded.
        if (ZCFileSystem::GetPathKind(root + folder) == PATH_MISSING) break;
        // The folder must be mounted first, as the description and the level files are then asked
        // for by folder name.
        gResourceManager->Load(folder.c_str());
        packFolders_.push_back(folder);
        const std::string description = folder + " Description.xml";
        pugi::xml_document* document = gResourceManager->GetXml(description.c_str());
        CheckXmlLoaded(document, description);
        const pugi::xml_node top = document->document_element();
        for (pugi::xml_node entry = top.child("resource_list").first_child(); entry; entry = entry.next_sibling()) {
            if (entry.type() != pugi::node_element) continue;
            // An empty name would rescan the main folder now and purge it at
            // the unmount: entries without a value are skipped.
            const std::string value = entry.attribute("value").value();
            if (value.empty()) continue;
            resourceEntries_.push_back(value);
            gResourceManager->Load(value.c_str());
        }
        auto pack = std::make_unique<gPackInfo>();
        // Each round adds exactly one pack, so n - 1 is also its position in the list: Pack03 gets
        // index 2.
        pack->Read(top.child("pack"), n - 1, folder);
        packs_.push_back(std::move(pack));
        // Released only after the pack is read, because the nodes used above belong to this
        // document.
        gResourceManager->Release(description.c_str());
    }
}

gPackInfo* gLevelManager::GetPack(int32_t index) const {
    if (index < 0 || index >= GetPackCount()) return nullptr;
    return packs_[static_cast<size_t>(index)].get();
}

gPackInfo* gLevelManager::FindPack(const std::string& name) const {
    for (const auto& pack : packs_)
        if (pack->GetName() == name) return pack.get();
    return nullptr;
}

// An index outside the catalogue leaves the current pack as it was. The current level is not
// touched either way.
void gLevelManager::SelectPack(int32_t index) {
    const gPackInfo* pack = GetPack(index);
    if (pack != nullptr) currentPackName_ = pack->GetName();
}

int32_t gLevelManager::GetCurrentPackIndex() const {
    const gPackInfo* pack = GetCurrentPack();
    return pack != nullptr ? pack->GetIndex() : -1;
}

const gLevelFile* gLevelManager::GetCurrentLevelFile() const {
    const gPackInfo* pack = GetCurrentPack();
    return pack != nullptr ? pack->GetLevelFile(currentLevel_) : nullptr;
}

gPackProgress* gLevelManager::GetPackProgress(const std::string& name, int32_t selector) const {
    gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
    return player != nullptr ? player->FindPackProgress(name, selector) : nullptr;
}

gPackProgress* gLevelManager::GetCurrentPackProgress() const {
    return GetPackProgress(currentPackName_, PACKS_CURRENT);
}

gLevelInfo* gLevelManager::GetCurrentLevelInfo() const {
    gPackProgress* progress = GetCurrentPackProgress();
    return progress != nullptr ? progress->GetLevel(currentLevel_) : nullptr;
}

int32_t gLevelManager::GetMissingScore(const std::string& name, int32_t selector) const {
    const gPackInfo* pack = FindPack(name);
    const gPackProgress* progress = GetPackProgress(name, selector);
    if (pack == nullptr || progress == nullptr) return 0;
    const int32_t score = progress->GetScore();
    if (score > pack->GetScoreToWin()) return 0;
    // A win score of 500 and a pack score of 320 give 180; equal scores give 0. Subtracting in 64
    // bits keeps a negative score from overflowing before the clamp.
    return ClampScore(static_cast<int64_t>(pack->GetScoreToWin()) - score);
}

// A pack without a record counts as not won, so without a player the answer is false. With no
// packs loaded it is true.
bool gLevelManager::AreAllPacksWon(int32_t selector) const {
    for (const auto& pack : packs_) {
        const gPackProgress* progress = GetPackProgress(pack->GetName(), selector);
        if (progress == nullptr || progress->GetScore() < pack->GetScoreToWin()) return false;
    }
    return true;
}
