#pragma once

// What the game-centre service reports to the game (the game object
// implements it). The service of this platform never calls it.
class ZCGameCenter_Delegate {
public:
    virtual ~ZCGameCenter_Delegate() = default;
    virtual void OnSignedIn() {}
    virtual void OnSignedOut() {}
};
