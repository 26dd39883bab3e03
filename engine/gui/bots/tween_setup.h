#pragma once

#include <cstdint>

#include "engine/core/base_object.h"
#include "engine/core/delegate.h"

namespace ZOR {

// What every self-contained tween bot sets on its base: its kind name, a
// priority above every ordinary object (a list ticks it first) and no
// drawing.
void SetUpTweenBot(ZC_BASE& bot, const char* kindName);

// MSG_SET_CALLBACK: data is a ZCDelegate to copy into the slot; null leaves
// the slot as it is.
void CopyCallbackRecord(ZCDelegate& slot, intptr_t data);

}  // namespace ZOR
