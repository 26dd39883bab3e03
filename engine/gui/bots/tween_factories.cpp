/*
 * Gives callers plain functions for making tween bots, without adding them to a list or starting
 * them.
 */
#include "engine/gui/bots/tween_factories.h"

ZOR::ZC_BOT_COLOR* CreateBotColor(ZOR::ZC_MESH* mesh, float time, const ZS_COLOR& target, float delay) {
    // The colour is packed into one ARGB word, the form in which the bot splits it into channels.
    return new ZOR::ZC_BOT_COLOR(mesh, target.GetARGB(), time, delay);
}

// Time, speed, coordinates and delay are all floats, so the compiler cannot catch swapped
// arguments.
ZOR::ZC_BOT_MOVE* CreateBotMoveTo(ZS_TRANSFORM* transform, float time, float speed, float x, float y, float z,
                                  float delay) {
    return new ZOR::ZC_BOT_MOVE(transform, time, speed, x, y, z, delay);
}

ZOR::ZC_BOT_SLEEP* CreateBotSleep(int32_t* target, const ZCDelegate* finish, float time, int32_t value) {
    return new ZOR::ZC_BOT_SLEEP(target, finish, time, value);
}

ZOR::ZC_BOT_TRANSFORM* CreateBotTransform(ZS_TRANSFORM* transform, const ZS_TRANSFORM& target, float time,
                                          float delay) {
    return new ZOR::ZC_BOT_TRANSFORM(transform, target, time, delay);
}
