#pragma once

#include <cstdint>
#include <string>

// A value handed to a trophy: a name and the value in four forms. A test
// reads the form its condition's value type names; the kind is not read.
struct ZS_TROPHY_VALUE {
    std::string name;
    bool boolValue = false;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    uint32_t uintValue = 0;
    int32_t kind = 0;

    // The values the game feeds: an empty name and one form set.
    static ZS_TROPHY_VALUE Int(int32_t value) {
        ZS_TROPHY_VALUE v;
        v.intValue = value;
        return v;
    }
    static ZS_TROPHY_VALUE Bool(bool value) {
        ZS_TROPHY_VALUE v;
        v.boolValue = value;
        return v;
    }
};
