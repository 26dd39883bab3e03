#pragma once

// Gives the service locator the game object's maker and the start-up its
// way to the game object.
void InstallGameObject();
