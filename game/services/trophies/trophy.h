#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/graphics/animation.h"
#include "game/services/trophies/trophy_condition.h"

struct ZS_TROPHY_VALUE;

namespace ZOR {

// One achievement: a name (also the localization key of its title), a
// game-centre id, a description key, an image for the achieved and one for
// the not-yet state, a coin bonus and one condition. Only the achieved flag
// changes after loading.
class G_TROPHY {
public:
    // Reads the attributes "name", "gc_id", "desc", "image_open",
    // "image_close" (texture paths) and "bonus", then the child elements
    // "image_open" and "image_close" (animation descriptions), then the
    // conditions.
    explicit G_TROPHY(const pugi::xml_node& element);
    G_TROPHY(const G_TROPHY&) = delete;
    G_TROPHY& operator=(const G_TROPHY&) = delete;

    // The first "condition" child and every element after it, whatever its
    // tag; elements lacking a required attribute are skipped.
    void ReadConditions(const pugi::xml_node& element);

    // Nothing (false) once achieved or unless there is exactly one
    // condition; otherwise achieved := the condition's progress reaches 1,
    // and the answer is that flag.
    bool Evaluate(const ZS_TROPHY_VALUE& value);

    bool IsAchieved() const { return achieved; }
    void SetAchieved(bool value) { achieved = value; }
    G_ANIMATION& GetImageOpen() { return imageOpen; }
    G_ANIMATION& GetImageClose() { return imageClose; }
    const std::string& GetName() const { return name; }
    const std::string& GetGameCenterId() const { return gcId; }
    const std::string& GetDescription() const { return description; }
    int32_t GetBonus() const { return bonus; }
    const std::vector<ZCTrophyCondition>& GetConditions() const { return conditions; }

private:
    std::string name;
    std::string gcId;
    std::string description;
    G_ANIMATION imageOpen;
    G_ANIMATION imageClose;
    int32_t bonus = 0;
    bool achieved = false;
    std::vector<ZCTrophyCondition> conditions;
};

}  // namespace ZOR
