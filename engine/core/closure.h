#pragma once

// One event handler of a listener: the listening object and a plain function
// that the hub calls as function(target, arguments...). Listeners use small
// static forwarders that cast the target back and call their own handler.
template <class Signature>
struct Closure;

template <class... Args>
struct Closure<void(Args...)> {
    using Function = void (*)(void* target, Args...);

    void* target = nullptr;
    Function function = nullptr;

    // Calls the function when there is one.
    void operator()(Args... args) const {
        if (function != nullptr) function(target, args...);
    }
};
