/*
 * Stores the error text first, so the OnError callback reads the new message.
 */
#include "engine/core/engine_error.h"

#include "engine/core/delegate.h"

std::string EngineErrorText = "Created with Zorvane2";
ZCDelegate* OnError = nullptr;

void ReportEngineError(const char* text) {
    EngineErrorText = text;
    ZCDelegate::Invoke(OnError, 0);
}
