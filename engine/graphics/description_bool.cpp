/*
 * Reads a flag from the first character of a text.
 */
#include "engine/graphics/description_bool.h"

#include <cstring>

bool ParseDescriptionBool(const char* text) {
    // strchr also finds the terminating zero, so empty text must be ruled out first.
    return text != nullptr && text[0] != '\0' && std::strchr("1tTyY", text[0]) != nullptr;
}
