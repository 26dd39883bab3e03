#pragma once

#include "engine/core/property_map.h"
#include "engine/core/transform.h"
#include "engine/gui/bots/bot_animation.h"
#include "engine/gui/windows/bot_gui_hide.h"
#include "engine/gui/windows/bot_gui_show.h"
#include "engine/gui/bots/bot_move.h"
#include "engine/gui/bots/bot_move_loop.h"

// Bots made from a window's bot descriptions. A key that is absent reads as 0
// (a position as the point 0 0 0); positions are texts "x y z".

// "position_begin", "position_end", "time", "delay".
ZCBot_Move* CreateBotMove(const ZCPropertyMap& description, ZS_TRANSFORM* transform);
// The same keys and "delay_step", the pause between legs.
ZCBot_MoveLoop* CreateBotMoveLoop(const ZCPropertyMap& description, ZS_TRANSFORM* transform);
// "time", "delay": a fade-in of the widget (hidden at once until it starts).
ZCBot_GuiShow* CreateBotGuiShow(const ZCPropertyMap& description, ZOR::ZC_GUI_OBJECT* widget);
// "time", "delay": a fade-out of the widget.
ZCBot_GuiHide* CreateBotGuiHide(const ZCPropertyMap& description, ZOR::ZC_GUI_OBJECT* widget);
// "delay": the animation plays from its start after it.
ZCBot_Animation* CreateBotAnimation(const ZCPropertyMap& description, ZOR::G_ANIMATION* animation);
