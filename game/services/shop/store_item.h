#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/property_map.h"

// The catalogue's keys and tag.
extern const char* const kStoreKeyName;        // "name": the counter the item raises; the search key
extern const char* const kStoreKeyPrice;       // "price": cost in "player_money"
extern const char* const kStoreKeyAnnotation;  // "annotation": string-table key of the description
extern const char* const kStoreKeyImage;       // "image"
extern const char* const kStoreKeyValue;       // "value": purchase limit
extern const char* const kStoreKeyEndless;     // "endless": no purchase limit
extern const char* const kStoreItemTag;        // "item"

// One item of the coin shop: its properties in the map (set from the
// element's attributes) and its child items, owned, in document order.
class ZCStoreItem : public ZCPropertyMap {
public:
    // The six attributes ("endless" as a bool; missing ones give empty
    // texts, 0 and false), then one child item per element from the
    // element's first "item" child on.
    explicit ZCStoreItem(const pugi::xml_node& element);
    // Deletes the children too.
    ~ZCStoreItem() override;
    ZCStoreItem(const ZCStoreItem&) = delete;
    ZCStoreItem& operator=(const ZCStoreItem&) = delete;

    std::string GetName() const { return Get(kStoreKeyName).GetString(); }
    int32_t GetPrice() const { return Get(kStoreKeyPrice).GetInt(); }
    std::string GetAnnotation() const { return Get(kStoreKeyAnnotation).GetString(); }
    std::string GetImage() const { return Get(kStoreKeyImage).GetString(); }
    int32_t GetValue() const { return Get(kStoreKeyValue).GetInt(); }
    bool IsEndless() const { return Get(kStoreKeyEndless).GetBool(); }
    const std::vector<ZCStoreItem*>& GetChildren() const { return children_; }

    // Depth first: this item when its name matches and it is endless or its
    // limit is above owned, else the first answer among the children.
    ZCStoreItem* FindInTree(const std::string& name, int32_t owned);

private:
    std::vector<ZCStoreItem*> children_;
};
