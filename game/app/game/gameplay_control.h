/*
 * Fits gcGameplay to the gcLevelControl interface and owns it, so the game object can work with
 * this controller or any other behind the same calls.
 */
#pragma once

#include <memory>

#include "game/app/game/level_control.h"

class gcGameplay;

// The game's own level controller behind the game object's level calls.
class gcGameplayControl : public gcLevelControl {
public:
    explicit gcGameplayControl(std::unique_ptr<gcGameplay> gameplay);
    // Defined in the source file, because the unique_ptr can't delete gcGameplay while it is only
    // declared.
    ~gcGameplayControl() override;

    // Still owned here; callers must not delete it.
    gcGameplay* GetGameplay() override { return gameplay_.get(); }

    void Update() override;
    void Draw() override;
    bool OnPointerDown(int key) override;
    bool OnPointerUp(int key) override;
    bool OnPointerMove() override;
    void OnLevelAction(const std::string& text) override;
    bool LoadLevel(const std::string& path) override;
    void SetBackground(const std::string& fileName) override;
    void End() override;
    void Resume() override;
    bool IsLoaded() const override;

private:
    std::unique_ptr<gcGameplay> gameplay_;
};
