/*
 * Checks what ZCDelegate::Invoke hands to its function and what it answers. An argument other than
 * 0 goes through as it is, 0 is replaced by the stored user value, and the function's return value
 * comes back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/delegate.h"
#include "engine/core/result_codes.h"

namespace {

int Echo(intptr_t value) { return static_cast<int>(value); }

TEST(Delegate, InvokeAnswersByWhatIsThere) {
    EXPECT_EQ(ZCDelegate::Invoke(nullptr, 5), RESULT_MISSING);

    std::unique_ptr<ZCDelegate> empty(ZCDelegate::Create(nullptr, "empty", 77));
    // A delegate without a function can still be invoked: it answers 0 and keeps its user value.
    EXPECT_EQ(ZCDelegate::Invoke(empty.get(), 5), 0);
    EXPECT_EQ(empty->userValue, 77);
}

TEST(Delegate, ZeroArgumentPassesUserValue) {
    std::unique_ptr<ZCDelegate> d(ZCDelegate::Create(Echo, nullptr, 42));
    EXPECT_EQ(ZCDelegate::Invoke(d.get(), 0), 42);
    EXPECT_EQ(ZCDelegate::Invoke(d.get(), 5), 5);
    EXPECT_TRUE(d->name.empty());
}

// The user value is pointer-sized: an owner's address reaches the function whole.
int* gSeen = nullptr;
int Remember(intptr_t value) {
    gSeen = reinterpret_cast<int*>(value);
    return 1;
}

TEST(Delegate, UserValueCarriesAPointer) {
    int target = 0;
    std::unique_ptr<ZCDelegate> p(ZCDelegate::Create(Remember, "ptr", reinterpret_cast<intptr_t>(&target)));
    EXPECT_EQ(ZCDelegate::Invoke(p.get(), 0), 1);
    EXPECT_EQ(gSeen, &target);
    EXPECT_EQ(p->name, "ptr");
}

}  // namespace
