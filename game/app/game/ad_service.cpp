/*
 * Passes each ad request on unchanged to the ad manager's single instance, fetched at every call,
 * so the service itself keeps no state.
 */
#include "game/app/game/ad_service.h"

#include "game/services/ads/ad_manager.h"

bool gcAdService::Has(int32_t provider) {
    return ZCAdManager::Instance().Has(provider);
}

bool gcAdService::Show(int32_t provider, int32_t kind, const std::string& placement) {
    return ZCAdManager::Instance().Show(provider, kind, placement);
}

void gcAdService::Present(int32_t provider, int32_t kind, int32_t value) {
    ZCAdManager::Instance().Present(provider, kind, value);
}

void gcAdService::Refresh(int32_t provider) {
    ZCAdManager::Instance().Refresh(provider);
}

void gcAdService::Prepare(int32_t provider, const std::string& placement) {
    ZCAdManager::Instance().Prepare(provider, placement);
}

void gcAdService::Hide(int32_t provider, int32_t a, const std::string& b) {
    ZCAdManager::Instance().Hide(provider, a, b);
}

// Made on the first call and shared from then on; the game object points at it without owning it,
// so callers must not delete it.
gcAdService& gcAdService::Default() {
    static gcAdService service;
    return service;
}
