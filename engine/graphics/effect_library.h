#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/particles.h"

namespace pugi {
class xml_node;
}

// The game's particle effects by name, loaded from one XML document ("fx.xml",
// one child element of the root per effect), and updated, drawn, started and
// stopped by name. Several effects may share a name: all of them run and
// draw, and lookups by name reach the one loaded first. Main thread only.
class ZCEffectLibrary {
public:
    // Where the game's data loading finds the effects.
    static constexpr const char* kResourceName = "data/share/fx fx.xml";

    ZCEffectLibrary() = default;
    ~ZCEffectLibrary();
    ZCEffectLibrary(const ZCEffectLibrary&) = delete;
    ZCEffectLibrary& operator=(const ZCEffectLibrary&) = delete;

    // False for a null element. Otherwise every child element is one effect,
    // made by the renderer type its "system" names; an unknown type or an
    // effect that fails to load is skipped and the others still load. True.
    bool Load(const pugi::xml_node& root);

    // The first effect of that name, or null.
    ZCParticles* Get(const std::string& name) const;
    bool Has(const std::string& name) const;
    // Start / Stop of the first effect of that name; nothing when there is none.
    void Start(const std::string& name);
    void Stop(const std::string& name);

    // Every effect, in name order.
    void LoadResources();
    void ReleaseResources();
    void Update();
    void Draw();

    // For inspection: how many effects there are, and every effect of one
    // name in loading order.
    size_t GetCount() const { return effects.size(); }
    std::vector<ZCParticles*> GetAll(const std::string& name) const;

private:
    // Byte order of the names; equal names keep their loading order.
    std::multimap<std::string, std::unique_ptr<ZCParticles>> effects;
};
