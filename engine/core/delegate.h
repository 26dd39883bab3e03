#pragma once

#include <cstdint>
#include <string>

// The engine's one callback record: a plain function taking and answering an
// integer, a user value handed to it when the caller passes 0, and an optional
// name. The user value and the argument are pointer-sized, because callers
// routinely pass the owning object's address through them.
struct ZCDelegate {
    using Function = int (*)(intptr_t);

    intptr_t userValue = 0;
    std::string name;
    Function function = nullptr;

    // A new delegate on the heap, owned by whoever stores it. A null name
    // leaves the name empty.
    static ZCDelegate* Create(Function function, const char* name, intptr_t userValue);

    // -108 for a null delegate, 0 when it has no function, otherwise the
    // function's answer for the argument (the user value when the argument is 0).
    static int Invoke(const ZCDelegate* delegate, intptr_t argument);
};
