#pragma once

#include <string>

class gcGameplay;

// What the game object asks of the running level's controller. The game
// object owns one once the game data have loaded; the real one forwards to
// `gcGameplay`, tests give their own.
class gcLevelControl {
public:
    virtual ~gcLevelControl() = default;

    // The controller behind this, when it is the game's own.
    virtual gcGameplay* GetGameplay() { return nullptr; }

    virtual void Update() = 0;
    virtual void Draw() = 0;
    // True when the level took the pointer event.
    virtual bool OnPointerDown(int key) = 0;
    virtual bool OnPointerUp(int key) = 0;
    virtual bool OnPointerMove() = 0;
    // A command text beginning "level_".
    virtual void OnLevelAction(const std::string& text) = 0;
    // Reads and deals the level of that resource name; false when it does
    // not load (nothing shown then).
    virtual bool LoadLevel(const std::string& path) = 0;
    virtual void SetBackground(const std::string& fileName) = 0;
    // The level ends (its resources go).
    virtual void End() = 0;
    // One pause taken back.
    virtual void Resume() = 0;
    // A level is on screen.
    virtual bool IsLoaded() const = 0;
};
