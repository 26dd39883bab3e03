/*
 * Turns the text values of window descriptions into constants and coordinates, with a fallback for
 * text it cannot read.
 */
#include "engine/gui/windows/window_description.h"

#include <sstream>

#include "engine/gui/windows/window.h"

int32_t ParseShowHideType(const std::string& keyword) {
    static const char* const kKeywords[] = {"SH_FADE",      "SH_MOVE_UP",    "SH_MOVE_DOWN",
                                            "SH_MOVE_LEFT", "SH_MOVE_RIGHT", "SH_MOMENTAL"};
    for (int32_t i = 0; i < 6; ++i) {
        // The table must keep the order of the constants: "SH_MOVE_DOWN" at index 2 gives SH_FADE
        // + 2.
        if (keyword == kKeywords[i]) return SH_FADE + i;
    }
    return SH_NONE;
}

int32_t ParsePositionType(const std::string& keyword) {
    if (keyword == "POS_MIDDLE_SCREEN") return POS_MIDDLE_SCREEN;
    if (keyword == "POS_IN_PIX") return POS_IN_PIX;
    return POS_RELATIVE;
}

void ParseDescriptionPoint(const char* text, float& x, float& y) {
    std::istringstream in(text != nullptr ? text : "");
    float a = 0.0f, b = 0.0f;
    // Reading into locals keeps a half-read point out: "12" gives (0, 0), not (12, 0).
    if (in >> a >> b) {
        x = a;
        y = b;
    } else {
        x = 0.0f;
        y = 0.0f;
    }
}
