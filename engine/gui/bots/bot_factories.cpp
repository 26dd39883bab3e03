/*
 * Builds window bots out of the key and value texts of a description. Each factory reads its keys
 * once and passes plain values to a constructor, so later edits to the description do not reach a
 * bot already made. The new bot is returned without being added to a list, which leaves its
 * ownership to the caller.
 */
#include "engine/gui/bots/bot_factories.h"

#include <string>

#include "engine/core/vector3.h"

namespace {

// These keys are built during static initialisation, so a static initialiser in another source
// file must not call the factories: the strings might not exist yet.
const std::string kPositionBegin = "position_begin";
const std::string kPositionEnd = "position_end";
const std::string kTime = "time";
const std::string kDelay = "delay";
const std::string kDelayStep = "delay_step";

float ReadFloat(const ZCPropertyMap& description, const std::string& key) {
    return description.Get(key).GetFloat();
}

ZS_VECTOR3 ReadPoint(const ZCPropertyMap& description, const std::string& key) {
    return ZS_VECTOR3(description.Get(key).GetString());
}

}  // namespace

// The transform jumps to the begin point during this call, even when a delay is set.
ZCBot_Move* CreateBotMove(const ZCPropertyMap& description, ZS_TRANSFORM* transform) {
    return new ZCBot_Move(transform, ReadPoint(description, kPositionBegin), ReadPoint(description, kPositionEnd),
                          ReadFloat(description, kTime), ReadFloat(description, kDelay));
}

// Unlike CreateBotMove, this leaves the transform where it is until the delay has passed, because
// the first leg is only made then. The last three arguments are all floats (leg time, start delay,
// pause), so a swapped pair would still compile.
ZCBot_MoveLoop* CreateBotMoveLoop(const ZCPropertyMap& description, ZS_TRANSFORM* transform) {
    return new ZCBot_MoveLoop(transform, ReadPoint(description, kPositionBegin),
                              ReadPoint(description, kPositionEnd), ReadFloat(description, kTime),
                              ReadFloat(description, kDelay), ReadFloat(description, kDelayStep));
}

ZCBot_GuiShow* CreateBotGuiShow(const ZCPropertyMap& description, ZOR::ZC_GUI_OBJECT* widget) {
    return new ZCBot_GuiShow(widget, ReadFloat(description, kTime), ReadFloat(description, kDelay));
}

ZCBot_GuiHide* CreateBotGuiHide(const ZCPropertyMap& description, ZOR::ZC_GUI_OBJECT* widget) {
    return new ZCBot_GuiHide(widget, ReadFloat(description, kTime), ReadFloat(description, kDelay));
}

ZCBot_Animation* CreateBotAnimation(const ZCPropertyMap& description, ZOR::G_ANIMATION* animation) {
    return new ZCBot_Animation(animation, ReadFloat(description, kDelay));
}
