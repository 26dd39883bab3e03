#pragma once

#include <stdexcept>
#include <string>

// What the property-list readers and writers raise: one error kind whose
// message text says what was refused.
class PlistError : public std::runtime_error {
public:
    explicit PlistError(const std::string& message) : std::runtime_error(message) {}
};

// Nesting deeper than this is refused by both readers: each level costs one
// recursion, and a damaged or hostile document must not exhaust the stack.
constexpr int kPlistMaxDepth = 512;

// The message of a read that ran out of memory.
constexpr const char* kPlistOutOfMemory = "Plist: not enough memory to read the document";
