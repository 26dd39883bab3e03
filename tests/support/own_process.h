#pragma once

namespace test {

// Some libraries read their settings once per process (OpenAL its backend and
// capture file, Mesa its GL version override), and some engine state starts
// only once (the engine's error text). A test of such a setting or start
// state must be the first in its process. CTest runs every case in a process
// of its own, and the case runs here as it is; a program that runs many cases
// runs this one again alone in a child process and takes the child's result
// instead. Answers true when the case ran in a child: the caller then returns.
//   if (test::RanInOwnProcess()) return;
bool RanInOwnProcess();

}  // namespace test
