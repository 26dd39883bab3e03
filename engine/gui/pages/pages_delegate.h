#pragma once

#include <cstdint>

#include <pugixml.hpp>

class ZCPagesItem;

// What a screen supplies to a pages object: its own items, and the reactions
// to a click on an item, a drag starting and a page reached.
class ZIPagesDelegate {
public:
    virtual ~ZIPagesDelegate() = default;
    // The item for an item description, or null for the pages' own.
    virtual ZCPagesItem* CreatePageItem(const pugi::xml_node& element, int32_t index) = 0;
    virtual void OnItemClicked(ZCPagesItem* item) = 0;
    virtual void OnDragStarted() = 0;
    virtual void OnPageChanged(int32_t page) = 0;
};
