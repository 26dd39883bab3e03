/*
 * Shows what a shop currently sells for one item type and lets only its buy button count as a
 * click. Setup asks the game for the item, copies its data into fields and passes them to
 * ApplyTexts, which writes them to the widgets. Refresh repeats this and, for a loaded tile, swaps
 * the textures too. The loaded flag pairs each load with one release.
 */
#include "game/screens/shop/pages_shop_item.h"

#include <pugixml.hpp>

#include "engine/core/base_object.h"
#include "engine/core/result_codes.h"
#include "engine/graphics/localization.h"
#include "engine/gui/widgets/gui_button5.h"
#include "engine/gui/widgets/gui_event.h"
#include "engine/gui/widgets/gui_image.h"
#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "game/screens/common/game_calls.h"
#include "game/services/app/game_app.h"
#include "game/services/app/game_interface.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/shop/store_item.h"

namespace {

ZOR::ZC_GUI_IMAGE* FindImage(ZCGuiTree* tree, int32_t id) {
    return tree != nullptr ? dynamic_cast<ZOR::ZC_GUI_IMAGE*>(tree->FindById(id)) : nullptr;
}

// Without the string table each byte becomes one wide character, which suits plain ASCII text.
std::wstring Widen(const std::string& text) {
    ZCLocalization* strings = gcApp::Instance().GetStrings();
    return strings != nullptr ? strings->TranslateWide(text) : std::wstring(text.begin(), text.end());
}

}  // namespace

gPages_Shop_Item::gPages_Shop_Item(const pugi::xml_node& element, int32_t index)
    : ZCPagesItem(element, index, gcApp::Instance().GetStrings()), type(element.attribute("type").as_string()) {
    // The defaults are read from the freshly built widgets here, before Setup can overwrite them;
    // a sold out tile goes back to them.
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(guiTree.get(), ID_ANNOTATION)) annotationDefault = label->GetText();
    if (ZOR::ZC_GUI_IMAGE* picture = FindImage(guiTree.get(), ID_IMAGE)) imageDefault = picture->GetTexturePath();
}

gPages_Shop_Item::~gPages_Shop_Item() {
    // A virtual call in a destructor reaches this class's own version, which also runs the base
    // class's release.
    if (loaded) ReleaseResources();
}

void gPages_Shop_Item::Setup() {
    ZCGuiTree* tree = guiTree.get();
    // Hidden first on every setup, so a tile that has an item again loses the mark; the branch
    // without an item shows it once more.
    if (ZOR::ZC_GUI_OBJECT* soldOut = tree != nullptr ? tree->FindById(ID_SOLD_OUT) : nullptr) {
        soldOut->SetVisible(false);
    }
    gcGameInterface* game = ScreenGame();
    item = game != nullptr ? game->FindShopItem(type) : nullptr;
    if (item != nullptr) {
        annotation = Widen(item->GetAnnotation());
        price = item->GetPrice();
        priceText = std::to_string(price);
        image = item->GetImage();
        const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer();
        // Without a profile the coins count as 0, so an item with a price above 0 cannot be
        // bought.
        const int32_t coins = player != nullptr ? player->GetCounter("player_money") : 0;
        // The exact price is enough: 100 coins enable an item at 100, 99 do not.
        if (coins >= price) {
            EnableButton(tree, ID_BUY);
        } else {
            DisableButton(tree, ID_BUY);
        }
    } else {
        annotation = annotationDefault;
        price = 0;
        priceText.clear();
        image = imageDefault;
        DisableButton(tree, ID_BUY);
        if (ZOR::ZC_GUI_OBJECT* soldOut = tree != nullptr ? tree->FindById(ID_SOLD_OUT) : nullptr) {
            soldOut->SetVisible(true);
        }
    }
    ApplyTexts();
}

// Empty type, annotation and image leave their widgets as they are. The price is written even when
// empty, which wipes the old price from a sold out tile.
void gPages_Shop_Item::ApplyTexts() {
    ZCGuiTree* tree = guiTree.get();
    if (!type.empty()) {
        if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_TYPE)) label->SetText(Widen(type));
    }
    if (!annotation.empty()) {
        if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_ANNOTATION)) label->SetText(annotation);
    }
    if (ZOR::ZC_GUI_WLABEL* label = FindLabel(tree, ID_PRICE)) {
        label->SetText(std::wstring(priceText.begin(), priceText.end()));
    }
    if (!image.empty()) {
        if (ZOR::ZC_GUI_IMAGE* picture = FindImage(tree, ID_IMAGE)) picture->SetTexture(image);
    }
}

void gPages_Shop_Item::Refresh() {
    Setup();
    if (!loaded) return;
    // A changed picture is loaded anew.
    ReleaseResources();
    LoadResources();
}

void gPages_Shop_Item::LoadResources() {
    if (loaded) return;
    ZCPagesItem::LoadResources();
    ApplyTexts();
    loaded = true;
}

void gPages_Shop_Item::ReleaseResources() {
    if (!loaded) return;
    ZCPagesItem::ReleaseResources();
    loaded = false;
}

int32_t gPages_Shop_Item::OnPointerDown(intptr_t) {
    if (!guiTree) return 0;
    // A press on any widget the tree answers for is consumed, not just one on the buy button; the
    // choice is made at the release.
    return guiTree->OnPointerDown() != nullptr ? ZOR::RESULT_CONSUMED : 0;
}

int32_t gPages_Shop_Item::OnPointerUp(intptr_t) {
    if (!guiTree) return 0;
    const ZS_GUI_EVENT* answer = guiTree->OnPointerUp();
    // The record test comes first, so the id is read only from an answer that passes it.
    return IsGuiEventRecord(answer) && answer->id == ID_BUY ? ZOR::RESULT_CONSUMED : 0;
}
