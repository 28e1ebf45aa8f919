#pragma once
// The scene types of the dog mess, its pictures and the cleaning robot.
#include "Engine/Assets/TypeRegistry.h"

namespace Game::Poop {

void RegisterPoopTypes(Engine::Assets::TypeRegistry& r);

}  // namespace Game::Poop
