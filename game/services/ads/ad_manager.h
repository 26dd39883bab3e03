#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "game/services/ads/ad_wrapper.h"

class ZIAdDelegate;

// Provider ids.
enum : int32_t {
    AD_PROVIDER_IAD = 0,
    AD_PROVIDER_IAD_FS = 1,
    AD_PROVIDER_ADMOB = 2,
    AD_PROVIDER_CHARTBOOST = 3,
    AD_PROVIDER_ADBUDDIZ = 4,
    AD_PROVIDER_ADCOLONY = 5,
    AD_PROVIDER_GAMEHOUSE = 6,
    AD_PROVIDER_FLURRY = 7,
    AD_PROVIDER_SPONSORPAY = 8,
    AD_PROVIDER_TAPJOY = 9,
    AD_PROVIDER_ALL = 10,      // every provider, for hiding
    AD_PROVIDER_UNKNOWN = 11,  // any other name
};

// The ad networks the game may use, by provider id. On this platform every
// network's wrapper fails to initialise, so none is kept and every request
// is ignored (Show answers false). Main thread only.
class ZCAdManager {
public:
    // The one instance, made on first use and destroyed at exit.
    static ZCAdManager& Instance();

    ZCAdManager() = default;
    ZCAdManager(const ZCAdManager&) = delete;
    ZCAdManager& operator=(const ZCAdManager&) = delete;

    // The id of a provider name, compared exactly (case counts).
    static int32_t ProviderId(const std::string& name);
    // A wrapper for ids 0 to 9 (the stand-in), null otherwise.
    std::unique_ptr<ZIAdWrapper> CreateWrapper(int32_t id);

    // Each child element is read as a property map (its "key"/"value"
    // children) naming a provider ("name"); a provider without a wrapper
    // gets one, kept when it initialises with the map. True.
    bool Load(const pugi::xml_node& element);

    bool Has(int32_t id) const { return Find(id) != nullptr; }
    // False when the provider has no wrapper; else forwards and answers true.
    bool Show(int32_t id, int32_t kind, const std::string& placement);
    void Present(int32_t id, int32_t kind, int32_t value);
    void Refresh(int32_t id);
    void Prepare(int32_t id, const std::string& placement);
    void OpenOfferWall(int32_t id);
    void OfferAction(int32_t id, const std::string& value);
    // Id 10 hides every provider with a wrapper, in the order 0, 1, 3, 4,
    // 5, 6, 7, 8, 9, 2; another id hides that provider's wrapper, if any.
    void Hide(int32_t id, int32_t a, const std::string& b);

    void SetDelegate(ZIAdDelegate* delegate) { delegate_ = delegate; }
    ZIAdDelegate* GetDelegate() const { return delegate_; }

    // Keeps a wrapper under the id, replacing any (for platforms with real
    // networks, and tests).
    void AddWrapper(int32_t id, std::unique_ptr<ZIAdWrapper> wrapper);
    void Clear() { wrappers_.clear(); }
    size_t GetWrapperCount() const { return wrappers_.size(); }

    static constexpr int32_t kHideOrder[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 2};

private:
    ZIAdWrapper* Find(int32_t id) const;

    std::map<int32_t, std::unique_ptr<ZIAdWrapper>> wrappers_;
    ZIAdDelegate* delegate_ = nullptr;
};
