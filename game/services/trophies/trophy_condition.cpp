/*
 * Reads a trophy condition from XML and measures a named value against it. The value type chosen
 * while reading decides which target field is filled, and Test uses the same type to pick the
 * matching pair of fields. For numbers, "==" and ">=" answer a ratio to the target, and the other
 * operators answer 1 or 0.
 */
#include "game/services/trophies/trophy_condition.h"

#include "engine/core/c_number_parse.h"
#include "game/services/trophies/trophy_value.h"

namespace {

// The text must not be null. An empty one is false, as its first character is the terminator.
bool IsTrueText(const char* text) {
    const char c = text[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

// Handles the four plain comparisons. The callers deal with "==" and ">=" beforehand, so those
// would fall to the default 0 here.
template <typename T>
double Compare(int32_t op, T x, T t) {
    switch (op) {
        case ZCTrophyCondition::OP_GREATER: return x > t ? 1.0 : 0.0;
        case ZCTrophyCondition::OP_LESS: return x < t ? 1.0 : 0.0;
        case ZCTrophyCondition::OP_NOT_EQUAL: return x != t ? 1.0 : 0.0;
        case ZCTrophyCondition::OP_LESS_EQUAL: return x <= t ? 1.0 : 0.0;
        default: return 0.0;
    }
}

bool IsProgress(int32_t op) {
    return op == ZCTrophyCondition::OP_EQUAL || op == ZCTrophyCondition::OP_GREATER_EQUAL;
}

// A bool has no partial progress, so both progress operators test whether the two are equal.
double TestBool(int32_t op, bool x, bool t) {
    if (IsProgress(op)) return x == t ? 1.0 : 0.0;
    return Compare<int>(op, x ? 1 : 0, t ? 1 : 0);
}

double TestFloat(int32_t op, float x, float t) {
    // A fraction is kept here: 7.5 against a target of 10 gives 0.75.
    if (IsProgress(op)) return static_cast<double>(x / t);
    return Compare(op, x, t);
}

double TestInt(int32_t op, int32_t x, int32_t t) {
    if (!IsProgress(op)) return Compare(op, x, t);
    if (t == 0) return x >= 0 ? 1.0 : 0.0;
    // The integer division drops the fraction, so against a target of 10 a value of 7 gives 0, 10
    // gives 1 and 25 gives 2. In 64 bits the lowest int divided by -1 does not overflow.
    return static_cast<double>(static_cast<int64_t>(x) / static_cast<int64_t>(t));
}

double TestUInt(int32_t op, uint32_t x, uint32_t t) {
    if (!IsProgress(op)) return Compare(op, x, t);
    // An unsigned value is at least 0, so a target of 0 is already met, and dividing by it must be
    // avoided.
    if (t == 0) return 1.0;
    return static_cast<double>(static_cast<uint64_t>(x) / static_cast<uint64_t>(t));
}

}  // namespace

int32_t ZCTrophyCondition::ParseValueType(const std::string& text) {
    if (text == "float") return TYPE_FLOAT;
    if (text == "int") return TYPE_INT;
    if (text == "uint") return TYPE_UINT;
    return TYPE_BOOL;
}

int32_t ZCTrophyCondition::ParseOperator(const std::string& text) {
    if (text == ">") return OP_GREATER;
    if (text == "<") return OP_LESS;
    if (text == "==") return OP_EQUAL;
    if (text == "!=") return OP_NOT_EQUAL;
    if (text == "<=") return OP_LESS_EQUAL;
    return OP_GREATER_EQUAL;
}

bool ZCTrophyCondition::Read(const pugi::xml_node& element) {
    const pugi::xml_attribute type = element.attribute("value_type");
    const pugi::xml_attribute value = element.attribute("value");
    const pugi::xml_attribute oper = element.attribute("operator");
    // Checked before anything is stored, so a refused element leaves the condition as it was. A
    // missing "name" is accepted and gives an empty name.
    if (!type || !value || !oper) return false;
    name = element.attribute("name").value();
    valueType = ParseValueType(type.value());
    op = ParseOperator(oper.value());
    // Only the target of the parsed type is set; the others keep their earlier values.
    switch (valueType) {
        case TYPE_FLOAT: floatTarget = ParseCFloat(value.value()); break;
        case TYPE_INT: intTarget = ParseCInt32(value.value()); break;
        case TYPE_UINT: uintTarget = ParseCUInt32(value.value()); break;
        default: boolTarget = IsTrueText(value.value()); break;
    }
    return true;
}

double ZCTrophyCondition::Test(const ZCTrophyCondition& c, const ZS_TROPHY_VALUE& v) {
    if (c.name != v.name) return 0.0;
    // The condition's type selects which field of the value is read, so the caller must have
    // filled in that one.
    switch (c.valueType) {
        case TYPE_FLOAT: return TestFloat(c.op, v.floatValue, c.floatTarget);
        case TYPE_INT: return TestInt(c.op, v.intValue, c.intTarget);
        case TYPE_UINT: return TestUInt(c.op, v.uintValue, c.uintTarget);
        default: return TestBool(c.op, v.boolValue, c.boolTarget);
    }
}
