/*
 * Exercises the input object without a message pump: key states are set through KeyDown or
 * directly, and AgeStates stands for the end of a frame. A state of 1 is a new press, larger
 * values are a held key, and kReleasedNow lasts for one frame. The constructor publishes the
 * object in globals, so each local one calls ClearGlobal before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/platform/app/input.h"
#include "engine/platform/app/key_translation.h"

namespace {

constexpr int kQ = 'Q';
constexpr int kW = 'W';

TEST(Input, PressAndReleaseWithinOneFrameIsOnlyEverReleased) {
    ZCInput input;
    input.KeyDown('Q');
    input.keyStates[kQ] = ZCInput::kReleasedNow;  // the pump's key up
    EXPECT_FALSE(input.IsPressedNow('Q'));
    EXPECT_TRUE(input.IsReleasedNow('Q'));
    input.AgeStates();
    EXPECT_EQ(input.keyStates[kQ], 0);
    EXPECT_FALSE(input.IsReleasedNow('Q'));
    input.ClearGlobal();
}

TEST(Input, HeldKeyGrowsTo125ThenStartsAgainAt2) {
    ZCInput input;
    input.KeyDown(VK_SPACE);
    std::vector<int> seen{input.keyStates[VK_SPACE]};
    for (int i = 0; i < 125; ++i) {
        input.AgeStates();
        seen.push_back(input.keyStates[VK_SPACE]);
    }
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[1], 2);
    EXPECT_EQ(seen[123], 124);
    EXPECT_EQ(seen[124], 125);
    // After 125 the count returns to 2 and not to 1, because 1 would make a held key look newly
    // pressed.
    EXPECT_EQ(seen[125], 2);
    EXPECT_TRUE(input.IsPressedNow(VK_SPACE) == false);
    input.ClearGlobal();
}

TEST(Input, AutoRepeatKeepsGrowingAndCapsByteNeverAges) {
    ZCInput input;
    input.KeyDown('W');
    input.KeyDown('W');  // repeat within the frame
    EXPECT_EQ(input.keyStates[kW], 2);
    // KeyDown wraps earlier than ageing does: from 121 it goes straight to 2.
    input.keyStates[kW] = 121;
    input.KeyDown('W');
    EXPECT_EQ(input.keyStates[kW], 2);

    input.keyStates[VK_CAPITAL] = 1;
    input.KeyDown(VK_CAPITAL);
    input.AgeStates();
    input.AgeStates();
    // Neither the repeated key down nor two ageings move this byte: it holds an on or off state
    // and not a duration.
    EXPECT_EQ(input.keyStates[VK_CAPITAL], 1);
    EXPECT_EQ(input.lastKey, 0);
    input.ClearGlobal();
}

TEST(Input, SpecialKeysAreTheEditingKeys) {
    const int special[] = {8, 13, 16, 17, 20, 27, 35, 36, 37, 38, 39, 40, 45, 46};
    // Going through all 256 codes catches an extra special key as well as a missing one.
    for (int key = 0; key < 256; ++key) {
        bool expected = false;
        for (int s : special) expected = expected || s == key;
        EXPECT_EQ(ZCInput::IsSpecialKey(key), expected) << key;
    }
}

TEST(Input, PublishesItselfUntilCleared) {
    auto* input = new ZCInput;
    EXPECT_EQ(gInput, input);
    EXPECT_EQ(gMousePosition, &input->mousePosition);
    input->ClearGlobal();
    EXPECT_EQ(gInput, nullptr);
    EXPECT_EQ(gMousePosition, nullptr);
    delete input;
}

// A move keeps the old position as the previous one and publishes the new
// one for other threads, negative coordinates (a pointer left of a
// letterboxed screen) included.
TEST(Input, MovePublishesThePositionForOtherThreads) {
    ZCInput input;
    EXPECT_EQ(input.GetSharedMousePosition().x, 0);
    input.MoveMouse(10, 20);
    input.MoveMouse(-7, 768);
    EXPECT_EQ(input.mousePosition.x, -7);
    EXPECT_EQ(input.mousePosition.y, 768);
    EXPECT_EQ(input.previousMousePosition.x, 10);
    EXPECT_EQ(input.previousMousePosition.y, 20);
    ZS_POINT seen;
    // The join orders the reader's write to seen before the checks below, so seen itself needs no
    // lock.
    std::thread reader([&input, &seen] { seen = input.GetSharedMousePosition(); });
    reader.join();
    EXPECT_EQ(seen.x, -7);
    EXPECT_EQ(seen.y, 768);
    input.ClearGlobal();
}

}  // namespace
