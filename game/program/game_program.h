#pragma once

// Hands the start-up what lives above it before the engine starts: the
// screens' window factory and window classes, the game object's maker, and
// the access through which the lifecycle callbacks reach the game object.
void PrepareGameProgram();

// The program's whole run after registration: the folder of the executable
// becomes the current one, the game parts are handed in, the engine runs,
// and the process ends with status 0 (a normal end) or 1 (a failed start).
[[noreturn]] void RunGameProgram(int argc, char** argv);
