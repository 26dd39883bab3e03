/*
 * Builds a shop item and its subtree from an XML element and searches that tree by name. Each item
 * owns its children through raw pointers, so deleting an item frees everything below it.
 */
#include "game/services/shop/store_item.h"

const char* const kStoreKeyName = "name";
const char* const kStoreKeyPrice = "price";
const char* const kStoreKeyAnnotation = "annotation";
const char* const kStoreKeyImage = "image";
const char* const kStoreKeyValue = "value";
const char* const kStoreKeyEndless = "endless";
const char* const kStoreItemTag = "item";

ZCStoreItem::ZCStoreItem(const pugi::xml_node& element) {
    for (const char* key : {kStoreKeyName, kStoreKeyPrice, kStoreKeyAnnotation, kStoreKeyImage, kStoreKeyValue})
        SetString(key, element.attribute(key).value());
    SetBool(kStoreKeyEndless, element.attribute(kStoreKeyEndless).as_bool());
    // Only the first child is looked up by tag; after it, elements of other tags count too, and
    // comments or text are skipped.
    for (pugi::xml_node child = element.child(kStoreItemTag); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        children_.push_back(new ZCStoreItem(child));
    }
}

ZCStoreItem::~ZCStoreItem() {
    for (ZCStoreItem* child : children_) delete child;
}

ZCStoreItem* ZCStoreItem::FindInTree(const std::string& name, int32_t owned) {
    // With a limit of 3, an owned count of 2 matches but 3 does not. The search then goes on into
    // the children, where an item of the same name with a limit of 5 can answer.
    if (GetName() == name && (IsEndless() || GetValue() > owned)) return this;
    for (ZCStoreItem* child : children_)
        if (ZCStoreItem* found = child->FindInTree(name, owned)) return found;
    return nullptr;
}
