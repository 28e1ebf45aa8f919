#pragma once
// Spawning and release of students, and the spawn and exit cells.
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::Abstraction::Student {

class IStudent;

class IStudentManager {
public:
    static constexpr std::string_view TypeName = "IStudentManager";
    virtual ~IStudentManager() = default;
    // Raised for every new student and for every student restored from the save.
    virtual Engine::Core::Event<IStudent*>& StudentSpawned() = 0;
    // Raised before the released student is reset, so listeners still read its final state.
    virtual Engine::Core::Event<IStudent*>& StudentReleased() = 0;
    virtual Engine::Core::Routine Initialize() = 0;
    virtual void ReleaseStudent(IStudent* student) = 0;
    virtual IStudent* SpawnStudent() = 0;
    virtual const std::vector<MapCell>& SpawnCells() const = 0;
    virtual const std::vector<MapCell>& ExitCells() const = 0;
};

}  // namespace Game::Abstraction::Student
