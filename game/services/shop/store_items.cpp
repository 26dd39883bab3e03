/*
 * Loads the coin-shop catalogue from XML into a list of item trees, searches it and frees it. The
 * list holds plain pointers, so it must go through DestroyStoreItems before it is dropped.
 */
#include "game/services/shop/store_items.h"

#include "engine/core/resource_manager.h"
#include "engine/platform/app/xml_check.h"
#include "game/services/shop/store_item.h"

const char* const kShopItemsFile = "data/share/main/other shop_items.xml";

bool LoadStoreItems(ZCStoreItemList& list, const pugi::xml_node& root) {
    for (pugi::xml_node element = root.child(kStoreItemTag); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) continue;
        list.push_back(new ZCStoreItem(element));
    }
    return true;
}

bool LoadStoreItemsFile(ZCStoreItemList& list) {
    pugi::xml_document* document = gResourceManager != nullptr ? gResourceManager->GetXml(kShopItemsFile) : nullptr;
    // Must come before the document is used: without a resource manager or a loaded file the
    // pointer is null, and the next line dereferences it.
    CheckXmlLoaded(document, kShopItemsFile);
    const bool loaded = LoadStoreItems(list, document->document_element());
    // Released only after the items have been built from its nodes.
    gResourceManager->Release(kShopItemsFile);
    return loaded;
}

ZCStoreItem* FindStoreItem(const ZCStoreItemList& list, const std::string& name, int32_t owned) {
    for (ZCStoreItem* item : list)
        if (ZCStoreItem* found = item->FindInTree(name, owned)) return found;
    return nullptr;
}

const ZCPropertyValue* GetStoreItemProperty(const ZCStoreItemList& list, const std::vector<std::string>& parts) {
    if (parts.size() < 2) return nullptr;
    // Owned -1 (below every limit of 0 or more): any item of that name.
    const ZCStoreItem* item = FindStoreItem(list, parts[0], -1);
    // The key is tested first so that an absent one answers null.
    if (item == nullptr || !item->Has(parts[1])) return nullptr;
    return &item->Get(parts[1]);
}

void DestroyStoreItems(ZCStoreItemList& list) {
    // Only the top-level items are deleted here, as each destructor deletes its own children.
    for (ZCStoreItem* item : list) delete item;
    list.clear();
}
