#pragma once

#include "engine/core/closure.h"

// A hub handler of the given signature for a panel: the panel and a plain
// function (a lambda without captures) that casts it back.
template <class Signature, class Function>
Closure<Signature> HudHandler(void* target, Function function) {
    Closure<Signature> closure;
    closure.target = target;
    closure.function = function;
    return closure;
}
