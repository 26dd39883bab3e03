#pragma once

#include "engine/core/property_map.h"
#include "engine/core/transform.h"
#include "engine/gui/bot_move.h"
#include "engine/gui/bot_move_loop.h"

// Bots made from a window's bot descriptions. A key that is absent reads as 0
// (a position as the point 0 0 0); positions are texts "x y z".

// "position_begin", "position_end", "time", "delay".
ZCBot_Move* CreateBotMove(const ZCPropertyMap& description, ZS_TRANSFORM* transform);
// The same keys and "delay_step", the pause between legs.
ZCBot_MoveLoop* CreateBotMoveLoop(const ZCPropertyMap& description, ZS_TRANSFORM* transform);
