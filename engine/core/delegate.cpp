/*
 * Builds callback records on the heap and invokes them, answering with result codes for a null
 * record or an empty function.
 */
#include "engine/core/delegate.h"

#include <new>

#include "engine/core/result_codes.h"

ZCDelegate* ZCDelegate::Create(Function function, const char* name, intptr_t userValue) {
    auto* delegate = new (std::nothrow) ZCDelegate;
    if (delegate == nullptr) return nullptr;
    delegate->function = function;
    delegate->userValue = userValue;
    if (name != nullptr) delegate->name = name;
    return delegate;
}

int ZCDelegate::Invoke(const ZCDelegate* delegate, intptr_t argument) {
    if (delegate == nullptr) return ZOR::RESULT_MISSING;
    if (delegate->function == nullptr) return ZOR::RESULT_NOTHING;
    // With userValue 7, an argument of 0 passes 7 and an argument of 3 passes 3.
    return delegate->function(argument != 0 ? argument : delegate->userValue);
}
