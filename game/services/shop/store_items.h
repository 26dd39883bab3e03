#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

class ZCStoreItem;
class ZCPropertyValue;

// The coin-shop catalogue: top-level items, owned by whoever holds the list.
using ZCStoreItemList = std::vector<ZCStoreItem*>;

// The catalogue's resource.
extern const char* const kShopItemsFile;  // "data/share/main/other shop_items.xml"

// Appends one top-level item per element from the root's first "item" child
// on (an empty root adds nothing). True.
bool LoadStoreItems(ZCStoreItemList& list, const pugi::xml_node& root);
// Reads the catalogue's resource into the list; a missing or broken file
// ends the program naming it, as every required description does.
bool LoadStoreItemsFile(ZCStoreItemList& list);
// The first item of that name, on each top-level tree in order, whose limit
// is above owned or that is endless; null when none.
ZCStoreItem* FindStoreItem(const ZCStoreItemList& list, const std::string& name, int32_t owned);
// parts[0] names an item (any of that name), parts[1] one of its
// properties. Null for fewer than two parts, an unknown item or a key the
// item does not hold.
const ZCPropertyValue* GetStoreItemProperty(const ZCStoreItemList& list, const std::vector<std::string>& parts);
// Deletes every item and empties the list.
void DestroyStoreItems(ZCStoreItemList& list);
