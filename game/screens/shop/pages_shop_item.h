#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/pages/pages_item.h"

class ZCStoreItem;

// One tile of a shop: the item type it sells (a profile counter), the
// catalogue item now on sale for it with its price and picture, and a buy
// button (1) enabled while the coins suffice. Sold out, it shows image 6
// and its loaded defaults. Only the buy button makes a click.
class gPages_Shop_Item : public ZCPagesItem {
public:
    enum : int32_t { ID_BUY = 1, ID_TYPE = 2, ID_ANNOTATION = 3, ID_PRICE = 4, ID_IMAGE = 5, ID_SOLD_OUT = 6 };

    gPages_Shop_Item(const pugi::xml_node& element, int32_t index);
    ~gPages_Shop_Item() override;

    void LoadResources() override;
    void ReleaseResources() override;
    int32_t OnPointerUp(intptr_t key) override;
    int32_t OnPointerDown(intptr_t key) override;
    // Sets the tile up again and reloads its textures when loaded.
    void Refresh() override;

    // Looks the item on sale up and fills the tile's fields.
    void Setup();
    // The fields into the labels and the picture.
    void ApplyTexts();

    const std::string& GetType() const { return type; }
    int32_t GetPrice() const { return price; }
    const std::string& GetPriceText() const { return priceText; }
    const std::string& GetImage() const { return image; }
    const std::wstring& GetAnnotation() const { return annotation; }
    ZCStoreItem* GetItem() const { return item; }
    bool IsLoaded() const { return loaded; }

private:
    std::wstring annotationDefault;
    std::string imageDefault;
    std::string type;
    std::wstring annotation;
    std::string image;
    int32_t price = 0;
    std::string priceText;
    bool loaded = false;
    ZCStoreItem* item = nullptr;
};
