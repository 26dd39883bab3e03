/*
 * Gives tween bots their shared base settings and copies a callback record passed as an integer
 * message argument.
 */
#include "engine/gui/bots/tween_setup.h"

namespace ZOR {

void SetUpTweenBot(ZC_BASE& bot, const char* kindName) {
    bot.name = kindName;
    bot.priority = 3.4e38f;
    bot.drawLayer = 0;
}

void CopyCallbackRecord(ZCDelegate& slot, intptr_t data) {
    const ZCDelegate* record = reinterpret_cast<const ZCDelegate*>(data);
    if (record != nullptr) slot = *record;
}

}  // namespace ZOR
