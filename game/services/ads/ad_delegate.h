#pragma once

#include <cstdint>
#include <string>

// What the ad service reports to the game (the game object implements it).
// Ad kinds: 0 banner, 2 interstitial.
class ZIAdDelegate {
public:
    virtual ~ZIAdDelegate() = default;
    virtual void OnReward(int32_t amount, int32_t second) = 0;
    virtual void OnAdOpening(int32_t provider) = 0;
    virtual void OnAdOpened(int32_t provider) = 0;
    virtual void OnAdClosed(int32_t provider) = 0;
    virtual void OnAdReady(int32_t provider, int32_t kind, int32_t value) = 0;
    virtual void OnAdFailed(int32_t provider, int32_t kind, const std::string& placement) = 0;
    virtual void OnOffer(int32_t offerId, int32_t second) = 0;
    virtual void OnAdNotice(int32_t, int32_t) {}
};
