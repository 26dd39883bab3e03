#pragma once

#include <cstdint>
#include <string>

class ZCPropertyMap;

// One ad network behind the ad manager.
class ZIAdWrapper {
public:
    virtual ~ZIAdWrapper() = default;
    // The provider's settings; false when the network cannot be used.
    virtual bool Init(const ZCPropertyMap& settings) = 0;
    virtual void OpenOfferWall() = 0;
    virtual void Show(int32_t kind, const std::string& placement) = 0;
    virtual void Present(int32_t kind, int32_t value) = 0;
    virtual void Hide(int32_t a, const std::string& b) = 0;
    virtual void Refresh() = 0;
    virtual void Prepare(const std::string& placement) = 0;
    virtual void OfferAction(const std::string& value) = 0;
};
