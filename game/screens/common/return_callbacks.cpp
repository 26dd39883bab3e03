/*
 * Runs callbacks last in, first out, copying each record before popping it.
 */
#include "game/screens/common/return_callbacks.h"

void ZCReturnCallbacks::RunTop() {
    if (entries.empty()) return;
    const Entry top = entries.back();
    entries.pop_back();
    if (top.function != nullptr) top.function(top.user);
}
