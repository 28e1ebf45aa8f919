#pragma once
// The game scene's game manager: initialises the services in a fixed order while reporting a
// percentage for the loading splash, restores the saved game, raises GameInitialized, then
// runs the game loop each frame (every student moved along its path, last to first, and handed
// to the station manager by its state; then every station's work). It owns the game's time
// scale, the stop flag, the reaction to focus changes, the students in the academy, and the
// students' movement-speed and queue-patience stats.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Core/Stats/FloatStat.h"

namespace Game::Core {

class GameManager final : public Framework::Core::BaseComponent<Abstraction::IGameManager>,
                          public Abstraction::IGameManager {
public:
    // The save hold taken while the game is stopped.
    static constexpr const char* SaveHoldName = "GameManager";

    template <class V>
    void Fields(V&) {}

    Engine::Core::Event<>& GameInitialized() override { return gameInitialized; }
    Engine::Core::Event<int32_t>& InitializationProgressionChanged() override { return progressionChanged; }
    Engine::Core::Event<>& GameStopChanged() override { return gameStopChanged; }
    Engine::Core::Event<bool>& GameFocusChanged() override { return gameFocusChanged; }
    void SetTimeScale(float timeScale, bool stopGame) override;
    void SetTimeScale(float timeScale, float delay, bool stopGame) override;
    const std::vector<Abstraction::Student::IStudent*>& Students() const override { return students; }
    void PauseGame(bool pause) override;
    bool IsPaused() const override { return isPaused; }
    bool IsStopped() const override { return isStopped; }
    Abstraction::IStat<float>* StudentMovementSpeed() const override { return &movementSpeed; }
    Abstraction::IStat<float>* StudentQueuePatience() const override { return &queuePatience; }

    bool IsInitialized() const { return initialized; }
    float TimeScale() const { return timeScale; }
    const std::vector<Abstraction::Station::IStudentStation*>& StudentStations() const { return studentStations; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroyed() override { studentSpawned.Disconnect(); }

private:
    Engine::Core::Routine InitializeGame();
    Engine::Core::Routine GameLoop();
    Engine::Core::Routine DelayedTimeScale(float timeScale, float delay, bool stopGame);
    void ProcessStudent(size_t index);
    void OnStudentSpawned(Abstraction::Student::IStudent* student);
    void Report(int32_t percent);
    const Abstraction::MapCell& CellAt(Engine::Core::Vec3Int id);

    Abstraction::IGameDatabase& Database();
    Abstraction::Student::IStudentManager& StudentManager();
    Abstraction::Station::IStudentStationManager& StationManager();
    Abstraction::IMapManager& MapManager();
    Abstraction::IPathManager& PathManager();
    Abstraction::ISaveGame& SaveGame();

    Abstraction::IGameDatabase* database = nullptr;
    Abstraction::Student::IStudentManager* studentManager = nullptr;
    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::IPathManager* pathManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;

    std::vector<Abstraction::Station::IStudentStation*> studentStations;
    std::vector<Abstraction::Student::IStudent*> students;
    float cachedMovementSpeed = 0;
    float timeScale = 1;
    bool initialized = false;
    bool isStopped = false;
    bool isPaused = false;
    mutable Stats::FloatStat movementSpeed;
    mutable Stats::FloatStat queuePatience;
    // Students whose move failed (a cell off the map): reported once, not every frame.
    std::unordered_set<Abstraction::Student::IStudent*> faulted;

    Engine::Core::Event<> gameInitialized;
    Engine::Core::Event<int32_t> progressionChanged;
    Engine::Core::Event<> gameStopChanged;
    Engine::Core::Event<bool> gameFocusChanged;
    Engine::Core::Connection studentSpawned;
};

}  // namespace Game::Core
