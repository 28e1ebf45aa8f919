#pragma once
namespace Game {
// Registers every component and asset type of the framework and the game.
void RegisterTypes();
}  // namespace Game
