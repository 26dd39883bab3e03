#pragma once

#include <cstdint>
#include <string>

#include "engine/core/vector2.h"

// One loosely typed setting held in five forms at once (signed, unsigned,
// float, text and 2D point), all kept in step by the setters so that a reader
// can ask for whichever form it needs. A set reports itself to the callback
// when one is bound (a property map binds every value it stores).
class ZCPropertyValue {
public:
    using Callback = void (*)(intptr_t userValue, ZCPropertyValue* value);

    // v in every number form (the float form through unsigned, so -1 gives
    // 4294967296), its decimal text, point (0, 0).
    void SetInt(int32_t v);
    // Numbers read from the start of t, point from its first two blank-separated
    // numbers.
    void SetString(const std::string& t);
    // Number forms 0, text "x y" with three decimals each.
    void SetPoint(const ZS_VECTOR2& p);
    // 1 or 0 in every form, point (0, 0). Unlike the other setters it does not
    // report the change.
    void SetBool(bool b);

    const std::string& GetString() const { return textForm; }
    int32_t GetInt() const { return intForm; }
    uint32_t GetUInt() const { return uintForm; }
    float GetFloat() const { return floatForm; }
    bool GetBool() const { return intForm != 0; }

    int32_t intForm = 0;
    uint32_t uintForm = 0;
    float floatForm = 0.0f;
    std::string textForm;
    ZS_VECTOR2 pointForm;
    intptr_t callbackUserValue = 0;
    Callback callback = nullptr;

private:
    void ReportChange();
};
