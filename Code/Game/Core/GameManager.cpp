/*
 * Brings the game up step by step and then runs its frame loop. OnCreated gathers services and
 * tuning values, OnFirstRun starts InitializeGame, and that starts GameLoop once everything is
 * restored. Each frame the loop moves the students, advances their states through the station
 * manager and then lets the stations work. The students list is shared between the spawn event,
 * which appends, and ProcessStudent, which removes those who have left. Stopping the loop and
 * scaling the clock are separate controls, both reached through SetTimeScale.
 */
#include "Game/Core/GameManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Framework/Abstraction/IAnalytics.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Abstraction/IDateManager.h"
#include "Game/Abstraction/IDoggyBank.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IUiManager.h"
#include "Game/Core/StartupProgress.h"

namespace Game::Core {

using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;
using Engine::Core::Application;
using Engine::Core::Log;

// Services are looked up when the component is created; one still missing at its first use
// is fatal, naming it.
Abstraction::IGameDatabase& GameManager::Database() {
    if (!database) database = &Require<Abstraction::IGameDatabase>();
    return *database;
}
Abstraction::Student::IStudentManager& GameManager::StudentManager() {
    if (!studentManager) studentManager = &Require<Abstraction::Student::IStudentManager>();
    return *studentManager;
}
Abstraction::Station::IStudentStationManager& GameManager::StationManager() {
    if (!studentStationManager) studentStationManager = &Require<Abstraction::Station::IStudentStationManager>();
    return *studentStationManager;
}
Abstraction::IMapManager& GameManager::MapManager() {
    if (!mapManager) mapManager = &Require<Abstraction::IMapManager>();
    return *mapManager;
}
Abstraction::IPathManager& GameManager::PathManager() {
    if (!pathManager) pathManager = &Require<Abstraction::IPathManager>();
    return *pathManager;
}
Abstraction::ISaveGame& GameManager::SaveGame() {
    if (!saveGame) saveGame = &Require<Abstraction::ISaveGame>();
    return *saveGame;
}

void GameManager::OnCreated() {
    database = Resolve<Abstraction::IGameDatabase>();
    studentManager = Resolve<Abstraction::Student::IStudentManager>();
    mapManager = Resolve<Abstraction::IMapManager>();
    pathManager = Resolve<Abstraction::IPathManager>();
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();

    Require<Framework::Abstraction::IAnalytics>().Initialize();

    Abstraction::IGameplayData* gameplay = Database().GameplayData();
    if (!gameplay)
        throw Engine::Core::FatalError("GameManager on '" + ObjectName() + "' needs the gameplay data, which " +
                                       "the game database does not hold");
    // Once, so the loop never grows the list while it runs.
    students.reserve(static_cast<size_t>(std::max(0, gameplay->MaxStudentAmount())));
    movementSpeed.AddValue(gameplay->StudentBaseMovementSpeed(), true);
    queuePatience.AddValue(static_cast<float>(gameplay->QueuePatienceTime()), true);
}

void GameManager::OnFirstRun() {
    StartRoutine(InitializeGame());
    // InitializeGame gives up a frame before it reaches the student manager, so the handler is
    // connected by the time that manager's set-up or the restore can spawn anyone.
    studentSpawned = StudentManager().StudentSpawned().Connect([this](IStudent* s) { OnStudentSpawned(s); });
}

void GameManager::Report(int32_t percent) {
    Log::Info("Game initialisation progress: {}%", percent);
    // Reaching 100 completes the start-up progress instead of reporting a number; listeners of
    // progressionChanged get the value either way.
    if (percent >= 100)
        StartupProgress::Get().Complete();
    else
        StartupProgress::Get().Report(percent);
    progressionChanged.Raise(percent);
}

Engine::Core::Routine GameManager::InitializeGame() {
    if (initialized) co_return;
    // The only service the game runs without: no ads, no ad start.
    if (auto* ads = Resolve<Abstraction::IAdManager>()) ads->Initialize();
    Require<Abstraction::IDateManager>().Initialize();
    co_await Engine::Core::NextFrame{};

    Require<Framework::Abstraction::IAudioManager>().StartMusic();
    // Each awaited set-up finishes before the next begins, so the student manager starts on a
    // finished map and the station manager after both.
    co_await MapManager().Initialize();

    Report(65);
    co_await StudentManager().Initialize();

    Report(70);
    co_await StationManager().Initialize();

    Report(75);
    // The lists are copied once, after the station manager is set up. Their order here, main
    // before side, is the order in which GameLoop calls DoWork.
    for (auto* s : StationManager().MainStations()) studentStations.push_back(s);
    for (auto* s : StationManager().SideStations()) studentStations.push_back(s);
    Report(80);
    co_await Require<Abstraction::IStoreManager>().Initialize();

    Report(85);
    Require<Abstraction::IDoggyBank>().Initialize();
    // Restoring comes after the map, students, stations and store are set up, and before the UI
    // starts and gameInitialized is raised, so their code runs after the restore.
    SaveGame().RestoreAllState();
    Report(90);
    Require<Abstraction::IUiManager>().Initialize();
    gameInitialized.Raise();
    Report(100);
    StartRoutine(GameLoop());
    Require<Abstraction::IClickableManager>().SetActive(true);
    // Set last, so the flag means that every step above has finished.
    initialized = true;
}

void GameManager::OnStudentSpawned(IStudent* student) {
    if (!student) return;
    students.push_back(student);
    // A student restored from the save goes back into its queue or seat.
    if (student->State() != StudentState::Free) StationManager().RestoreStudent(student);
}

Engine::Core::Routine GameManager::GameLoop() {
    for (;;) {
        if (!isStopped) {
            // Read once per pass, so all students of a frame move at the same speed.
            cachedMovementSpeed = movementSpeed.Value();
            // Last to first: a student leaving is taken out without disturbing those still to come.
            for (size_t i = students.size(); i-- > 0;) {
                // ProcessStudent calls into other managers, so the size is checked again in case
                // the list has shrunk. Removing index 2 of 5 only shifts 3 and 4, which have had
                // their turn; the loop goes on with 1.
                if (i >= students.size()) continue;
                IStudent* student = students[i];
                try {
                    ProcessStudent(i);
                } catch (const Engine::Core::FatalError&) {
                    // Stands before the general handler so that a fatal error leaves the loop
                    // instead of being logged as one student's trouble.
                    throw;
                } catch (const std::exception& e) {
                    // The insert succeeds only the first time, so a student failing on every frame
                    // is logged once, yet still tried again each frame.
                    if (faulted.insert(student).second)
                        Log::Error("Student {} cannot go on: {}", student ? student->StudentId() : -1, e.what());
                }
            }
            // Stations work after the students, so one assigned in this pass is already in place
            // for its station's DoWork.
            for (auto* station : studentStations) station->DoWork();
        }
        // Outside the stop test on purpose: a stopped loop must still yield, or it would spin
        // without ever ending the frame.
        co_await Engine::Core::NextFrame{};
    }
}

const Abstraction::MapCell& GameManager::CellAt(Engine::Core::Vec3Int id) {
    const auto& cells = MapManager().MapCells();
    auto it = cells.find(id);
    // The exception carries the cell into the log; GameLoop catches it per student, so the others
    // carry on.
    if (it == cells.end())
        throw std::out_of_range("the cell (" + std::to_string(id.x) + ", " + std::to_string(id.y) + ", " +
                                std::to_string(id.z) + ") is not on the map");
    return it->second;
}

void GameManager::ProcessStudent(size_t index) {
    IStudent* student = students[index];
    Abstraction::IPath* path = student->Path();
    Abstraction::IActorDestinations* destinations = student->DestinationQueue();
    if (path->IsFinished()) {
        // The next leg starts here and the student moves from the next frame on.
        if (destinations->Count() > 0) {
            const auto under = MapManager().CellUnder(student->Position());
            if (!under) throw std::logic_error("the map has no grid to find the cell under a student");
            const Abstraction::MapCell& start = CellAt(*under);
            // The destination is taken off the queue before its cell is looked up, so one that is
            // off the map is used up by the failed attempt.
            const Abstraction::MapCell& end = CellAt(destinations->Dequeue());
            Abstraction::IPathManager* finder = &PathManager();
            path->FindPath(start, end, finder);
        }
    } else {
        path->PerformMovement(cachedMovementSpeed);
    }
    switch (student->State()) {
        case StudentState::Free:
            StationManager().MoveStudentToStation(student);
            break;
        case StudentState::MovingToStation:
            // A finished path alone may just be the gap between two legs. Arrival also needs an
            // empty queue, and the path is asked again because FindPath may have started a new leg
            // above.
            if (path->IsFinished() && destinations->Count() == 0) StationManager().AssignStationToStudent(student);
            break;
        case StudentState::Leaving:
            if (path->IsFinished() && destinations->Count() == 0) {
                // The student leaves both collections before the release, so neither still holds
                // it when the manager takes it back. Clearing its fault mark lets the same object
                // be logged again if it returns.
                students.erase(students.begin() + static_cast<std::ptrdiff_t>(index));
                faulted.erase(student);
                StudentManager().ReleaseStudent(student);
            }
            break;
        case StudentState::Inactive:
        case StudentState::InQueue:
        case StudentState::Processing:
            break;
        default:
            throw std::out_of_range("student state " + std::to_string(static_cast<int32_t>(student->State())));
    }
}

void GameManager::SetTimeScale(float newScale, bool stopGame) {
    // Handled before the scale, because the early return below would skip it. With the scale
    // staying at 1, stopGame = true halts the loop while the clock runs on.
    if (stopGame != isStopped) {
        isStopped = stopGame;
        // No save while the game stands still in the middle of something (the intro comic, a
        // tutorial step).
        SaveGame().PauseSaveGame(isStopped, SaveHoldName);
        gameStopChanged.Raise();
    }
    if (newScale < 0) newScale = 0;
    // A change below 0.01, such as 1 to 1.005, is dropped before isPaused is touched, so asking
    // for the current scale does not lift a pause made by PauseGame.
    if (std::fabs(newScale - timeScale) < 0.01f) return;
    timeScale = newScale;
    Application::Current().SetTimeScale(newScale);
    isPaused = newScale == 0;
}

void GameManager::SetTimeScale(float newScale, float delay, bool stopGame) {
    StartRoutine(DelayedTimeScale(newScale, delay, stopGame));
}

Engine::Core::Routine GameManager::DelayedTimeScale(float newScale, float delay, bool stopGame) {
    // A later call does not cancel an earlier one; each takes effect when its own delay ends.
    co_await Engine::Core::WaitSeconds{delay};
    SetTimeScale(newScale, stopGame);
}

void GameManager::PauseGame(bool pause) {
    if (isPaused == pause) return;
    isPaused = pause;
    // Pausing leaves timeScale as it was, so a game running at 2 goes to 0 and comes back at 2.
    Application::Current().SetTimeScale(pause ? 0 : timeScale);
}

void GameManager::OnFocusChanged(bool hasFocus) {
    // Paused is made to match the lack of focus. Losing focus while already paused changes nothing
    // here, but the event below is raised on every call.
    if (isPaused != !hasFocus) {
        isPaused = !hasFocus;
        Application::Current().SetTimeScale(hasFocus ? timeScale : 0);
    }
    gameFocusChanged.Raise(hasFocus);
}

}  // namespace Game::Core
