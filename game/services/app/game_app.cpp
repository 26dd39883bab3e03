/*
 * Keeps the process's one gcApp and answers its plain lookups: the installed services, the
 * platform code, the card-face table and the save folder, whose path depends on the selected
 * edition.
 */
#include "game/services/app/game_app.h"

#include "engine/core/file_system.h"
#include "engine/platform/app/system_services.h"

gcApp& gcApp::Instance() {
    static gcApp instance;
    return instance;
}

// Leaves ownsServices_ as it was: after Init, Shutdown deletes whatever table is in place at that
// time.
gcAppServices gcApp::SetServices(const gcAppServices& services) {
    const gcAppServices before = services_;
    services_ = services;
    return before;
}

int gcApp::GetPlatform() const { return GetPlatformId(); }

std::string gcApp::GetCardFaceFile(int32_t id) const {
    const auto found = cardFaces_.find(id);
    return found == cardFaces_.end() ? std::string() : found->second;
}

void gcApp::SetCardFaceFile(int32_t id, const std::string& file) { cardFaces_[id] = file; }

std::string gcApp::GetSaveFolder() const {
    const char* appData = ZCFileSystem::GetAppDataFolder();
    if (appData == nullptr || appData[0] == '\0') return std::string();
    const ZOR::gPlist& edition = GetEdition();
    return std::string(appData) + "/" + edition.GetString("company") + "/" + edition.GetString("product") + "/";
}
