/*
 * Runs the current test again, alone, in a child process when the program has several tests to
 * run, and fails the test if the child fails.
 */
#include "support/own_process.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace test {

bool RanInOwnProcess() {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // This also ends the recursion: the child's filter selects a single test, so there the count
    // is 1 and the body runs.
    if (unit.test_to_run_count() <= 1) return false;
    const ::testing::TestInfo& info = *unit.current_test_info();
    const std::string name = std::string(info.test_suite_name()) + "." + info.name();
    const ProgramResult child = RunProgram({"/proc/self/exe", "--gtest_filter=" + name});
    EXPECT_EQ(child.status, 0) << name << " failed in its own process:\n" << child.out << child.err;
    return true;
}

}  // namespace test
