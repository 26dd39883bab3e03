#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    std::string out;  // what it wrote to standard output
    std::string err;  // what it wrote to standard error
};

// Runs the program (looked up on PATH when the name has no "/") with exactly
// these arguments, no shell, in the given folder (the current one when
// empty), with standard input empty, and waits for it.
ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         const std::string& folder = std::string());
