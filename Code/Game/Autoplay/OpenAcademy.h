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
#include "Game/Station/StationOffers.h"

namespace Game::Autoplay {

// The tuition resource (the Registration Desk's reward); null without stations.
Abstraction::IResource* GoldOf(Core::GameManager& game);
// Credits gold, as a gift outside the game's economy.
void GiveGold(Core::GameManager& game, uint64_t amount);
// Buys every seat of every main and side room, paid with gold given for it.
void OpenEveryRoomAndSeat(Core::GameManager& game);
// Buys the station's offers of one kind (a track: `index`) up to the kind's level `level` (a
// booster is level 1) or its last, each through the state's own purchase with what it charges
// (its prices and point gate) given for it first; the last level bought (0 for none).
int32_t BuyUpTo(Core::GameManager& game, Abstraction::Station::IStudentStation& station, Station::OfferKind kind,
                int32_t index, int32_t level);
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
