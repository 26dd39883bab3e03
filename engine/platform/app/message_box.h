#pragma once

struct SDL_Window;

// The engine's one way to tell the user something. Every message is written
// to stderr; a modal box with an OK button is shown as well when a display
// exists. Tests put a function of their own in place of the box.
using MessageBoxFunction = void (*)(const char* caption, const char* text);

// Shows the message, owned by `owner` when given (UTF-8 texts).
void ShowMessageBox(const char* caption, const char* text, SDL_Window* owner = nullptr);

// Replaces the box (stderr still gets every message); null restores the
// system box. Answers the function that was in place.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);
