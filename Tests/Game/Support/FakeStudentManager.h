#pragma once
// The student manager as its listeners see it: students spawned and released by the test's
// hand, and no spawn or exit cells.
#include <vector>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Student/IStudentManager.h"

namespace GameTestSupport {

class FakeStudentManager : public Framework::Core::BaseComponent<Game::Abstraction::Student::IStudentManager>,
                           public Game::Abstraction::Student::IStudentManager {
public:
    Engine::Core::Event<Game::Abstraction::Student::IStudent*> spawned, released;

    Engine::Core::Event<Game::Abstraction::Student::IStudent*>& StudentSpawned() override { return spawned; }
    Engine::Core::Event<Game::Abstraction::Student::IStudent*>& StudentReleased() override { return released; }
    Engine::Core::Routine Initialize() override { co_return; }
    void ReleaseStudent(Game::Abstraction::Student::IStudent* s) override { released.Raise(s); }
    Game::Abstraction::Student::IStudent* SpawnStudent() override { return nullptr; }
    const std::vector<Game::Abstraction::MapCell>& SpawnCells() const override { return cells; }
    const std::vector<Game::Abstraction::MapCell>& ExitCells() const override { return cells; }

private:
    std::vector<Game::Abstraction::MapCell> cells;
};

}  // namespace GameTestSupport
