#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/core/base_object.h"
#include "engine/core/point.h"
#include "engine/core/property_map.h"
#include "engine/core/transform.h"

class ZCGuiTree;
class ZCLocalization;

// One item of a pages grid: a small widget tree hanging from the item's
// transform, a size and a property map. The index is kept in the id code.
// Screens derive their own item classes. Main thread only.
class ZCPagesItem : public ZOR::ZC_BASE {
public:
    // An empty item (no tree) of the given index.
    explicit ZCPagesItem(int32_t index);
    // "size" (width height), a "GUI" child (translated when a table is
    // given) and a "property" child with key and value pairs.
    ZCPagesItem(const pugi::xml_node& element, int32_t index, const ZCLocalization* table);
    // An item showing a tree it does not own (the tree must outlive the
    // item): the item's transform becomes the parent of the tree's root, and
    // the destructor only takes that link back.
    ZCPagesItem(int32_t index, ZCGuiTree* borrowedTree);
    ~ZCPagesItem() override;
    ZCPagesItem(const ZCPagesItem&) = delete;
    ZCPagesItem& operator=(const ZCPagesItem&) = delete;

    // Tick, draw, position, size, attach (data: the parent transform),
    // pointer messages (data: the key), window opened and closed, refresh.
    int32_t Handle(int32_t message, float a, float b, float c, intptr_t data) override;

    const ZCPropertyValue& GetProperty(const std::string& key) const { return properties.Get(key); }
    const ZCPropertyValue& GetProperty(const char* key) const { return properties.Get(key); }

    virtual void LoadResources();
    virtual void ReleaseResources();
    virtual void Draw();
    virtual void Update() {}
    // RESULT_CONSUMED when a widget answered the release or the pointer is
    // over the item: a release anywhere on an item clicks it.
    virtual int32_t OnPointerUp(intptr_t key);
    virtual int32_t OnPointerDown(intptr_t key);
    virtual int32_t OnPointerMove(intptr_t key);
    virtual void Refresh() {}

    int32_t GetIndex() const { return static_cast<int32_t>(idCode); }
    const ZS_POINT& GetSize() const { return size; }
    void SetSize(int32_t width, int32_t height) { size = ZS_POINT(width, height); }
    ZCPropertyMap& GetProperties() { return properties; }
    ZCGuiTree* GetGuiTree() const { return guiTree ? guiTree.get() : borrowedTree; }
    bool OwnsGuiTree() const { return static_cast<bool>(guiTree); }
    ZS_TRANSFORM& GetTransform() { return transform; }

protected:
    ZS_POINT size;
    ZCPropertyMap properties;
    // The item's own tree; empty for an item of a borrowed tree.
    std::unique_ptr<ZCGuiTree> guiTree;
    ZCGuiTree* borrowedTree = nullptr;
    ZS_TRANSFORM transform;
};
