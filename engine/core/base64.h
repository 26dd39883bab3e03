#pragma once

#include <string>

#include "engine/core/variant_value.h"

// The standard alphabet, "=" padding, and a CR LF after every 72 characters
// (18 complete groups), also after the last group when the input length is a
// multiple of 54.
std::string Base64Encode(const PlistData& bytes);

// Skips every character outside the alphabet and stops at the first "=". A
// final group that is complete or closed by "=" yields its bytes; an open
// final group of one to three characters yields nothing.
PlistData Base64Decode(const std::string& text);
