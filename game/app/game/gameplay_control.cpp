/*
 * Passes the game object's level calls one to one to the gcGameplay it owns, turning the integer
 * pointer answers into bools. gcGame::SetGameplay puts the wrapper in place. No method checks the
 * pointer, so a wrapper must be built around a real gcGameplay.
 */
#include "game/app/game/gameplay_control.h"

#include "game/app/game/game.h"
#include "game/gameplay/gameplay/gameplay.h"

gcGameplayControl::gcGameplayControl(std::unique_ptr<gcGameplay> gameplay) : gameplay_(std::move(gameplay)) {}

gcGameplayControl::~gcGameplayControl() = default;

void gcGameplayControl::Update() {
    gameplay_->Update();
}

void gcGameplayControl::Draw() {
    gameplay_->Draw();
}

// The controller answers 0 for an event it took or dropped alike: the walk
// ends with it either way.
bool gcGameplayControl::OnPointerDown(int key) {
    return gameplay_->OnPointerDown(key) != 0;
}

bool gcGameplayControl::OnPointerUp(int key) {
    return gameplay_->OnPointerUp(key) != 0;
}

bool gcGameplayControl::OnPointerMove() {
    return gameplay_->OnPointerMove() != 0;
}

void gcGameplayControl::OnLevelAction(const std::string& text) {
    gameplay_->OnLevelAction(text);
}

bool gcGameplayControl::LoadLevel(const std::string& path) {
    return gameplay_->LoadLevel(path);
}

void gcGameplayControl::SetBackground(const std::string& fileName) {
    gameplay_->SetBackground(fileName);
}

void gcGameplayControl::End() {
    gameplay_->End();
}

void gcGameplayControl::Resume() {
    gameplay_->Resume();
}

bool gcGameplayControl::IsLoaded() const {
    return gameplay_->IsLoaded();
}

void gcGame::SetGameplay(std::unique_ptr<gcGameplay> gameplay) {
    // Null removes the controller instead of wrapping it: the game object tests gameplay_ for
    // null, but a wrapper around null would crash at its first call.
    if (gameplay == nullptr) {
        gameplay_.reset();
        return;
    }
    gameplay_ = std::make_unique<gcGameplayControl>(std::move(gameplay));
}
