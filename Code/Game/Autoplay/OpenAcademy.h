#pragma once
// The academy opened for measurements and tests: every room and every seat bought with gold
// given for it (a gift outside the game's economy), and a crowd held at a size (a new student
// for each who leaves). The frame benchmarks, the scenario tests and `academy --crowd N` hold
// the academy this one way, so their figures describe the same load.
#include <cstddef>
#include <cstdint>

#include "Engine/Core/Application.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Core/GameManager.h"

namespace Game::Autoplay {

// The tuition resource (the Registration Desk's reward); null without stations.
Abstraction::IResource* GoldOf(Core::GameManager& game);
// Credits gold, as a gift outside the game's economy.
void GiveGold(Core::GameManager& game, uint64_t amount);
// Buys every seat of every main and side room, paid with gold given for it.
void OpenEveryRoomAndSeat(Core::GameManager& game);
// Spawns students until the academy holds `students` (or the manager spawns no more).
void HoldCrowd(Core::GameManager& game, size_t students);

// `academy --crowd N`: once the game scene is initialised it opens every room and seat, then
// after every frame tops the crowd up to N, so the next frame has N students again.
class CrowdRunner {
public:
    explicit CrowdRunner(size_t students) : students(students) {}
    void AfterFrame(Engine::Core::Application& app);
    bool Started() const { return game != nullptr; }

private:
    size_t students;
    Engine::Core::Scene* scene = nullptr;
    Core::GameManager* game = nullptr;
};

}  // namespace Game::Autoplay
