/*
 * Fills the table from leaderboard names to ids out of an XML resource and looks ids up in it. The
 * table owns copies of the texts, so the document can be released after reading.
 */
#include "game/services/leaderboards/leaderboards.h"

#include "engine/core/resource_manager.h"
#include "engine/platform/app/xml_check.h"

bool ZCLeaderboards::Load(const std::string& fileName) {
    pugi::xml_document* document =
        gResourceManager != nullptr ? gResourceManager->GetXml(fileName.c_str()) : nullptr;
    CheckXmlLoaded(document, fileName);
    Read(document->document_element());
    gResourceManager->Release(fileName.c_str());
    return true;
}

void ZCLeaderboards::Read(const pugi::xml_node& root) {
    for (const pugi::xml_node& child : root.children()) {
        const pugi::xml_attribute name = child.attribute("name");
        const pugi::xml_attribute id = child.attribute("leaderboard_id");
        if (!name || !id) continue;
        // An existing name keeps its id, so a second Load can only add names, not change them.
        ids_.emplace(name.value(), id.value());
    }
}

std::string ZCLeaderboards::GetId(const std::string& name) const {
    const auto found = ids_.find(name);
    return found == ids_.end() ? std::string() : found->second;
}
