#pragma once
// The prints a student leaves on a cell after stepping in a mess. They live until their mess
// stops being active; the manager then takes them off and they raise Cleaned.
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/CellFloor.h"
#include "Game/Poop/DogPoop.h"

namespace Game::Poop {

struct PoopMess {
    Engine::Core::Event<> cleaned;
    Engine::Core::Vec3Int gridPosition{};
    Engine::Core::Vec3 position{};
    Abstraction::CellFloor floor = Abstraction::CellFloor::FirstFloor;
    // The movement vector of the student who left them.
    Engine::Core::Vec3 lookDirection{};
    std::shared_ptr<DogPoop> poop;

    Engine::Core::Event<>& Cleaned() { return cleaned; }
};

}  // namespace Game::Poop
