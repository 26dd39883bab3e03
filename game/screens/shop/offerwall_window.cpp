/*
 * Keeps a stack of the providers that announced offers and opens either the newest offer or one
 * fixed provider's wall, hiding the window after each button it knows.
 */
#include "game/screens/shop/offerwall_window.h"

#include "engine/gui/widgets/gui_loader.h"
#include "engine/gui/windows/window_manager.h"
#include "game/services/ads/ad_manager.h"

namespace {

// The provider whose own offer wall button 2 opens.
constexpr int32_t kOfferWallProvider = 8;

}  // namespace

void gcWindow_Offerwall::UpdateOfferButton() {
    if (offers.empty()) {
        DisableButton(guiTree, ID_NEWEST_OFFER);
    } else {
        EnableButton(guiTree, ID_NEWEST_OFFER);
    }
}

void gcWindow_Offerwall::OnShowStart() { UpdateOfferButton(); }

void gcWindow_Offerwall::AddOffer(int32_t providerId) {
    offers.push_back(providerId);
    EnableButton(guiTree, ID_NEWEST_OFFER);
}

void gcWindow_Offerwall::OnButton(int32_t widgetId) {
    switch (widgetId) {
    case ID_CLOSE:
        break;
    case ID_PROVIDER_WALL:
        ZCAdManager::Instance().OpenOfferWall(kOfferWallProvider);
        break;
    case ID_NEWEST_OFFER:
        // Guards back and pop_back, which are undefined on an empty vector. With offers 3 and 5,
        // the click uses 5 and leaves 3 for the next.
        if (offers.empty()) break;
        {
            const int32_t provider = offers.back();
            offers.pop_back();
            ZCAdManager::Instance().OfferAction(provider, "");
        }
        break;
    default:
        // Returns past the hiding code below, so an unknown button leaves the window open.
        return;
    }
    if (manager != nullptr) {
        manager->Hide(name, false);
    } else {
        Hide(false);
    }
}
