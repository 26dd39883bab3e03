#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/windows/window.h"

// The offer wall ("offerwall"): the offers the ad providers announced,
// newest last. Close (1), the provider's own offer wall (2), the newest
// offer (3, enabled while there is one).
class gcWindow_Offerwall : public ZCWindow {
public:
    enum : int32_t { ID_CLOSE = 1, ID_PROVIDER_WALL = 2, ID_NEWEST_OFFER = 3 };

    static ZCWindow* Create() { return new gcWindow_Offerwall(); }

    void OnShowStart() override;
    void OnButton(int32_t widgetId) override;

    // An offer announced by that provider; enables button 3.
    void AddOffer(int32_t providerId);
    const std::vector<int32_t>& GetOffers() const { return offers; }

private:
    void UpdateOfferButton();

    std::vector<int32_t> offers;
};
