#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/core/transform.h"
#include "engine/gui/bots/tween_color.h"
#include "engine/gui/bots/tween_move.h"
#include "engine/gui/bots/tween_sleep.h"
#include "engine/gui/bots/tween_transform.h"

// The tween bots window transitions and the slide effect make. Each answers
// a new bot; the caller adds it to an object list, which then owns it.

// A tween of the mesh's colour to the target colour in the time, after the
// delay. The colour is a ZS_COLOR, not a number, so that a call with the
// time and the colour swapped does not compile.
ZOR::ZC_BOT_COLOR* CreateBotColor(ZOR::ZC_MESH* mesh, float time, const ZS_COLOR& target, float delay);
// A move of the transform's position to (x, y, z); speed 0 gives a timed move.
ZOR::ZC_BOT_MOVE* CreateBotMoveTo(ZS_TRANSFORM* transform, float time, float speed, float x, float y, float z,
                                  float delay);
// After the time, stores the value into the target when there is one and
// fires a copy of the delegate when one is given.
ZOR::ZC_BOT_SLEEP* CreateBotSleep(int32_t* target, const ZCDelegate* finish, float time, int32_t value);
// A tween of pivot, rotation, scale and position towards the target transform.
ZOR::ZC_BOT_TRANSFORM* CreateBotTransform(ZS_TRANSFORM* transform, const ZS_TRANSFORM& target, float time,
                                          float delay);
