/*
 * Holds one value in several forms at once: signed, unsigned, float, text and point. Each setter
 * rewrites all of them, so no form is left over from an earlier set. Where a setter reports, it
 * does so last, and the callback sees the finished value.
 */
#include "engine/core/property_value.h"

#include "engine/core/string_conversions.h"

void ZCPropertyValue::SetInt(int32_t v) {
    intForm = v;
    uintForm = static_cast<uint32_t>(v);
    floatForm = static_cast<float>(uintForm);
    textForm = IntToString(v);
    pointForm.Clear();
    ReportChange();
}

void ZCPropertyValue::SetString(const std::string& t) {
    intForm = StringToInt(t);
    uintForm = StringToUInt(t);
    floatForm = StringToFloat(t);
    textForm = t;
    pointForm = ZS_VECTOR2(t);
    ReportChange();
}

void ZCPropertyValue::SetPoint(const ZS_VECTOR2& p) {
    intForm = 0;
    uintForm = 0;
    floatForm = 0.0f;
    textForm = p.ToString();
    pointForm = p;
    ReportChange();
}

void ZCPropertyValue::SetBool(bool b) {
    intForm = b ? 1 : 0;
    uintForm = b ? 1u : 0u;
    floatForm = b ? 1.0f : 0.0f;
    textForm = BoolToString(b);
    pointForm.Clear();
}

void ZCPropertyValue::ReportChange() {
    // A value without a callback can be set silently.
    if (callback != nullptr) callback(callbackUserValue, this);
}
