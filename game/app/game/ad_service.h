#pragma once

#include <cstdint>
#include <string>

// The ad requests of the game object, as the ad manager takes them. The
// default one forwards to `ZCAdManager::Instance`; tests put in their own
// to stand for providers that refuse.
class gcAdService {
public:
    virtual ~gcAdService() = default;

    virtual bool Has(int32_t provider);
    // False when the provider did not take the request.
    virtual bool Show(int32_t provider, int32_t kind, const std::string& placement);
    virtual void Present(int32_t provider, int32_t kind, int32_t value);
    virtual void Refresh(int32_t provider);
    virtual void Prepare(int32_t provider, const std::string& placement);
    virtual void Hide(int32_t provider, int32_t a, const std::string& b);

    // The one that forwards to the ad manager.
    static gcAdService& Default();
};
