#pragma once

// A description boolean, as sprite, animation, widget and window
// descriptions write it: true when the first character is 1, t, T, y or Y;
// false for null or empty text.
bool ParseDescriptionBool(const char* text);
