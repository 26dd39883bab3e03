#pragma once

#include "game/services/ads/ad_wrapper.h"

class ZCAdManager;

// The stand-in of every ad network on this platform: it never initialises,
// so the manager keeps none, and every request does nothing.
class ZCAdWrapperTest : public ZIAdWrapper {
public:
    explicit ZCAdWrapperTest(ZCAdManager* manager) : manager_(manager) {}

    bool Init(const ZCPropertyMap&) override { return false; }
    void OpenOfferWall() override {}
    void Show(int32_t, const std::string&) override {}
    void Present(int32_t, int32_t) override {}
    void Hide(int32_t, const std::string&) override {}
    void Refresh() override {}
    void Prepare(const std::string&) override {}
    void OfferAction(const std::string&) override {}

    ZCAdManager* GetManager() const { return manager_; }
    // Never set here: the stand-in never becomes ready.
    bool IsReady() const { return ready_; }

private:
    ZCAdManager* manager_ = nullptr;
    bool ready_ = false;
};
