#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

struct ZS_TROPHY_VALUE;

// One condition on a value: its name, the target in the form of its value
// type and a comparison.
class ZCTrophyCondition {
public:
    enum ValueType : int32_t { TYPE_BOOL = 0, TYPE_FLOAT = 1, TYPE_INT = 2, TYPE_UINT = 3 };
    enum Operator : int32_t {
        OP_GREATER = 0,        // ">"
        OP_LESS = 1,           // "<"
        OP_EQUAL = 2,          // "=="
        OP_NOT_EQUAL = 3,      // "!="
        OP_GREATER_EQUAL = 4,  // ">="
        OP_LESS_EQUAL = 5,     // "<="
    };

    // Reads the attributes "name", "value_type", "value" and "operator".
    // False, with nothing usable read, when "value_type", "value" or
    // "operator" is missing (an empty one counts as present).
    bool Read(const pugi::xml_node& element);

    // "bool", "float", "int", "uint"; any other text is bool.
    static int32_t ParseValueType(const std::string& text);
    // ">", "<", "==", "!=", ">=", "<="; any other text is ">=".
    static int32_t ParseOperator(const std::string& text);

    // 0 when the names differ. Otherwise 1 or 0 for a comparison, and for
    // "==" and ">=" on numbers the progress towards the target: x / t, in
    // float for float values and as a 64-bit integer division for int and
    // uint values. An int or uint target of 0 gives progress 1 for any
    // value of at least 0 (and 0 below), without dividing.
    static double Test(const ZCTrophyCondition& condition, const ZS_TROPHY_VALUE& value);

    std::string name;
    bool boolTarget = false;
    float floatTarget = 0.0f;
    int32_t intTarget = 0;
    uint32_t uintTarget = 0;
    int32_t valueType = TYPE_BOOL;
    int32_t op = OP_GREATER_EQUAL;
};
