/*
 * Keeps at most one wrapper per ad provider and forwards requests to it by id. Load reads the
 * providers from XML and stores those whose wrapper initialises; the request methods then go
 * through Find and do nothing when the id has no entry.
 */
#include "game/services/ads/ad_manager.h"

#include "engine/core/property_map.h"
#include "game/services/ads/ad_wrapper_test.h"

ZCAdManager& ZCAdManager::Instance() {
    static ZCAdManager instance;
    return instance;
}

// The position in the table is the id, so its order must match the provider enum. "admob" gives 2,
// while "AdMob" matches nothing and gives 11.
int32_t ZCAdManager::ProviderId(const std::string& name) {
    static const char* const kNames[] = {"iad",      "iad_fs", "admob",      "chartboost", "adbuddiz",
                                         "adcolony", "gamehouse", "flurry", "sponsorpay", "tapjoy"};
    for (int32_t id = 0; id < 10; ++id)
        if (name == kNames[id]) return id;
    return AD_PROVIDER_UNKNOWN;
}

std::unique_ptr<ZIAdWrapper> ZCAdManager::CreateWrapper(int32_t id) {
    // This also turns away 10 (all) and 11 (unknown), which are not single providers.
    if (id < 0 || id > 9) return nullptr;
    return std::make_unique<ZCAdWrapperTest>(this);
}

bool ZCAdManager::Load(const pugi::xml_node& element) {
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        ZCPropertyMap settings;
        settings.LoadXml(child);
        const int32_t id = ProviderId(settings.Get("name").GetString());
        // The first element that initialises wins, and later ones for the same provider are
        // skipped. After a failed Init the id is still free, so a later element can try again.
        if (Has(id)) continue;
        std::unique_ptr<ZIAdWrapper> wrapper = CreateWrapper(id);
        if (wrapper && wrapper->Init(settings)) wrappers_[id] = std::move(wrapper);
    }
    return true;
}

ZIAdWrapper* ZCAdManager::Find(int32_t id) const {
    const auto found = wrappers_.find(id);
    return found == wrappers_.end() ? nullptr : found->second.get();
}

// True means that the request was handed to a wrapper, not that an ad appeared.
bool ZCAdManager::Show(int32_t id, int32_t kind, const std::string& placement) {
    ZIAdWrapper* wrapper = Find(id);
    if (wrapper == nullptr) return false;
    wrapper->Show(kind, placement);
    return true;
}

void ZCAdManager::Present(int32_t id, int32_t kind, int32_t value) {
    if (ZIAdWrapper* wrapper = Find(id)) wrapper->Present(kind, value);
}

void ZCAdManager::Refresh(int32_t id) {
    if (ZIAdWrapper* wrapper = Find(id)) wrapper->Refresh();
}

void ZCAdManager::Prepare(int32_t id, const std::string& placement) {
    if (ZIAdWrapper* wrapper = Find(id)) wrapper->Prepare(placement);
}

void ZCAdManager::OpenOfferWall(int32_t id) {
    if (ZIAdWrapper* wrapper = Find(id)) wrapper->OpenOfferWall();
}

void ZCAdManager::OfferAction(int32_t id, const std::string& value) {
    if (ZIAdWrapper* wrapper = Find(id)) wrapper->OfferAction(value);
}

void ZCAdManager::Hide(int32_t id, int32_t a, const std::string& b) {
    // Id 10 is a request for all providers and is never looked up as a wrapper itself.
    if (id != AD_PROVIDER_ALL) {
        if (ZIAdWrapper* wrapper = Find(id)) wrapper->Hide(a, b);
        return;
    }
    // Looked up afresh at each step, so a wrapper that changes the set
    // while hiding leaves the walk safe.
    for (int32_t each : kHideOrder)
        if (ZIAdWrapper* wrapper = Find(each)) wrapper->Hide(a, b);
}

// A null wrapper is ignored and does not remove the present one. The id is not range-checked: a
// wrapper stored outside 0 to 9 is not reached by hiding all.
void ZCAdManager::AddWrapper(int32_t id, std::unique_ptr<ZIAdWrapper> wrapper) {
    if (wrapper) wrappers_[id] = std::move(wrapper);
}
