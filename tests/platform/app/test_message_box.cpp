/*
 * Replaces the box function with one that stores its arguments, then checks that a single message
 * arrives both there and on stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/app/message_box.h"

namespace {

std::string gCaption;
std::string gText;

void Record(const char* caption, const char* text) {
    gCaption = caption;
    gText = text;
}

TEST(MessageBox, EveryMessageReachesStderrAndTheBox) {
    MessageBoxFunction previous = SetMessageBoxFunction(Record);
    testing::internal::CaptureStderr();
    ShowMessageBox("Warning", "No sound device has been detected.");
    const std::string err = testing::internal::GetCapturedStderr();
    // Restored before the checks, so the recording function does not stay installed for later
    // tests.
    SetMessageBoxFunction(previous);

    EXPECT_EQ(err, "Warning: No sound device has been detected.\n");
    EXPECT_EQ(gCaption, "Warning");
    EXPECT_EQ(gText, "No sound device has been detected.");
}

}  // namespace
