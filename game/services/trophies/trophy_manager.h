#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

class gListenerList;
struct ZS_TROPHY_VALUE;
namespace ZOR {
class G_TROPHY;
}

// The trophies in file order, and an optional event hub of the manager's
// own that hears of each trophy achieved. Loaded on the loading thread
// before the main thread uses it; main thread only afterwards.
class ZCTrophyManager {
public:
    // Event id sent on the own hub with the trophy just achieved.
    static constexpr int32_t kTrophyAchievedEvent = -1;

    ZCTrophyManager() = default;
    ~ZCTrophyManager();
    ZCTrophyManager(const ZCTrophyManager&) = delete;
    ZCTrophyManager& operator=(const ZCTrophyManager&) = delete;

    // One trophy per child element of the root, appended. False, with
    // nothing read, for a null element; true also for a root without
    // children.
    bool Load(const pugi::xml_node& root);

    // The first trophy of that exact name, or null.
    ZOR::G_TROPHY* Find(const std::string& name) const;
    // Evaluates the named trophy; false when there is none. A trophy that
    // becomes achieved is sent to the own hub, when there is one.
    bool Update(const std::string& name, const ZS_TROPHY_VALUE& value);
    void ResetAchieved();

    // Not owned; null (the game's choice) sends nothing.
    void SetListeners(gListenerList* listeners) { listeners_ = listeners; }
    const std::vector<ZOR::G_TROPHY*>& GetTrophies() const { return trophies_; }

private:
    std::vector<ZOR::G_TROPHY*> trophies_;
    gListenerList* listeners_ = nullptr;
};
