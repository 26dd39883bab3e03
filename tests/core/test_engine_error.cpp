#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/engine_error.h"
#include "support/own_process.h"

namespace {

std::string gTextSeen;
intptr_t gValueSeen = 0;

int RecordError(intptr_t value) {
    gTextSeen = EngineErrorText;
    gValueSeen = value;
    return 1;
}

TEST(EngineError, TextStartsWithTheEngineMark) {
    if (test::RanInOwnProcess()) return;  // only until the first error
    EXPECT_EQ(EngineErrorText, "Created with Zorvane2");
}

TEST(EngineError, ReportWritesTheTextBeforeTheCallbackRuns) {
    std::unique_ptr<ZCDelegate> callback(ZCDelegate::Create(RecordError, nullptr, 9));
    OnError = callback.get();
    ReportEngineError("Cant load res ");
    OnError = nullptr;
    EXPECT_EQ(gTextSeen, "Cant load res ");
    EXPECT_EQ(gValueSeen, 9);  // the user value, as for every slot fired without an argument

    ReportEngineError("Main repository is empty");  // no callback: only the text changes
    EXPECT_EQ(EngineErrorText, "Main repository is empty");
}

}  // namespace
