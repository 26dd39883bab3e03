/*
 * Counts one level's special cards from its XML file and keeps only the number; the document goes
 * back to the resource manager.
 */
#include "game/services/catalogue/level_file.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/graphics/description_bool.h"
#include "engine/platform/app/xml_check.h"

void gLevelFile::CountSpecialCards(const std::string& folder) {
    if (fileName_.empty()) return;
    const std::string name = folder + " " + fileName_;
    pugi::xml_document* document = gResourceManager != nullptr ? gResourceManager->GetXml(name.c_str()) : nullptr;
    // Ends the program on a null document, so the code below may use the document and the manager
    // unchecked.
    CheckXmlLoaded(document, name);
    int32_t count = 0;
    for (pugi::xml_node card = document->document_element().child("card"); card; card = card.next_sibling())
        if (ParseDescriptionBool(card.attribute("isSpecial").value())) ++count;
    specialCount_ = count;
    gResourceManager->Release(name.c_str());
}
