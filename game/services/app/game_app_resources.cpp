#include <pugixml.hpp>

#include "engine/core/file_system.h"
#include "engine/core/resource_manager.h"
#include "game/services/app/game_app.h"

namespace {

constexpr const char* kCardFacesName = "data/share/main/other cards_faces.xml";

}  // namespace

bool gcApp::LoadResourceList(const char* resourceName) {
    if (gResourceManager == nullptr || resourceName == nullptr) return false;
    pugi::xml_document* document = gResourceManager->GetXml(resourceName);
    if (document == nullptr) return false;
    if (!addedFolders_.empty() || !languageFolder_.empty()) UnloadResourceFolders();

    const pugi::xml_node root = document->document_element();
    for (const pugi::xml_node& element : root.children()) {
        if (element.type() != pugi::node_element) continue;
        const pugi::xml_attribute value = element.attribute("value");
        // An empty value would name the main folder itself, which the list
        // must not unmount later. An entry that cannot be mounted is skipped.
        if (!value || value.value()[0] == '\0') continue;
        if (gResourceManager->Load(value.value()) != -1) addedFolders_.push_back(value.value());
    }
    gResourceManager->Release(document);

    // Without a language there is no language folder ("data/" alone is the
    // data folder itself).
    languageFolder_ = "data/" + language_;
    if (language_.empty()) return false;
    const std::string onDisk = ZCFileSystem::Instance()->GetResourceFolder() + languageFolder_;
    if (ZCFileSystem::GetPathKind(onDisk) != PATH_FOLDER) return false;
    gResourceManager->Load(languageFolder_.c_str());
    return true;
}

void gcApp::UnloadResourceFolders() {
    if (gResourceManager != nullptr) {
        for (const std::string& folder : addedFolders_) gResourceManager->Unload(folder.c_str());
        if (!language_.empty() && !languageFolder_.empty()) gResourceManager->Unload(languageFolder_.c_str());
    }
    addedFolders_.clear();
    languageFolder_.clear();
}

void gcApp::LoadCardFaces() {
    cardFaces_.clear();
    if (gResourceManager == nullptr) return;
    pugi::xml_document* document = gResourceManager->GetXml(kCardFacesName);
    if (document == nullptr) return;
    for (const pugi::xml_node& element : document->document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        // An entry without an id names no face set.
        const pugi::xml_attribute id = element.attribute("id");
        if (!id) continue;
        cardFaces_.emplace(id.as_int(), element.attribute("file").value());
    }
    gResourceManager->Release(document);
}
