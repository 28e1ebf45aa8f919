/*
 * Makes, spawns, recycles, saves and restores the students. Initialize has to finish first: it
 * finds the services, resolves the two paths to map cells and fills a pool, whose hooks set a
 * student up when it is taken and reset it when it goes back. Students enter play through the
 * countdown routine, SpawnStudent or Restore, all of which take one from the pool and announce it
 * with studentSpawned. ReleaseStudent is the way out, announcing the student before it is reset.
 * The countdown and the students in play go into the save, and RestoreState leaves out records
 * that do not fit the current map.
 */
#include "Game/Student/StudentManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Station/StationDirections.h"

namespace Game::Student {

using Abstraction::MapCell;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentDogState;
using Abstraction::Student::StudentState;
using Abstraction::Student::StudentSubState;
using Engine::Core::Vec3Int;

StudentManager::StudentManager() = default;
StudentManager::~StudentManager() = default;

// The handlers and the routine use this object, so both are cut off before it goes.
void StudentManager::OnDestroyed() {
    subscriptions.Clear();
    StopSpawnRoutine();
}

// The students vector owns the object and the pool only handles the raw pointer. Because each
// student sits behind a unique_ptr, its address stays valid when the vector grows. The id belongs
// to the object and stays the same through every reuse.
IStudent* StudentManager::CreateStudent() {
    students.push_back(std::make_unique<Student>(counter++, std::make_unique<Station::StationDirections>()));
    return students.back().get();
}

void StudentManager::OnGetStudent(IStudent* student) {
    // The student stands on the first spawn cell and walks to the rest: with three cells it starts
    // on index 0 and queues 1 and 2. Initialize refuses an empty path, so front() has a cell to
    // return.
    student->SetPosition(spawnCells.front().cellCenter);
    for (size_t i = 1; i < spawnCells.size(); ++i) student->DestinationQueue()->Enqueue(spawnCells[i].cellId);
    student->SetState(StudentState::Free);
    student->SetSubStateMessage(std::string());
    const auto* data = database->GameplayData();
    // A pooled student has rank 0 here, so loading None makes the dog wait for the rank change
    // that activates it.
    student->Dog()->LoadState(StudentDogState::None, data ? data->BaseDogPoopChance() : 0.0f, 0);
}

void StudentManager::OnReleaseStudent(IStudent* student) {
    // Inactive also marks the student as pooled, which is what ReleaseStudent tests to refuse a
    // second release.
    student->SetState(StudentState::Inactive);
    student->SetSubState(StudentSubState::Default);
    student->SetRank(0);
    student->SetRemainingTime(0);
    if (student->Directions()) student->Directions()->Clear();
    student->DestinationQueue()->Clear();
    student->SetDisgustLevel(0);
    // A one-shot pass of the tutorial belongs to the student it was given to, never to the next
    // one this object serves.
    student->SetShouldPass(false);
}

// Keeps the order of ids, so a cell's index matches its field entry. The first id not on the map
// ends the lookup with an error naming that entry.
void StudentManager::LookUpCells(const std::vector<Vec3Int>& ids, std::vector<MapCell>& cells,
                                 const char* field) const {
    cells.clear();
    const auto& map = mapManager->MapCells();
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto it = map.find(ids[i]);
        if (it == map.end())
            throw Engine::Core::FatalError(Object().Path() + "#StudentManager, field '" + field + "[" +
                                           std::to_string(i) + "]': " + ids[i].ToString() +
                                           " is not a cell of the map");
        cells.push_back(it->second);
    }
}

Engine::Core::Routine StudentManager::Initialize() {
    // The flag is set on the last line, so a call after a completed run does nothing.
    if (initialized) co_return;
    database = &Require<Abstraction::IGameDatabase>();
    mapManager = &Require<Abstraction::IMapManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    gameManager = &Require<Abstraction::IGameManager>();
    stationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    spawnInterval = &Require<Abstraction::Student::IStudentSpawnInterval>();
    if (spawnPath.empty())
        throw Engine::Core::FatalError(Object().Path() +
                                       "#StudentManager, field 'spawnPath': a new student needs a cell to stand on");
    // The hooks capture this, so the pool must not be used beyond the manager's life.
    Engine::Core::ObjectPool<IStudent*>::Hooks hooks;
    hooks.create = [this] { return CreateStudent(); };
    hooks.onGet = [this](IStudent*& s) { OnGetStudent(s); };
    hooks.onRelease = [this](IStudent*& s) { OnReleaseStudent(s); };
    hooks.onDestroy = [this](IStudent*& s) {
        // Erasing the owning entry is what frees the student, so the pointer is dead afterwards.
        std::erase_if(students, [s](const std::unique_ptr<Student>& owned) { return owned.get() == s; });
    };
    pool = std::make_unique<Engine::Core::ObjectPool<IStudent*>>(std::move(hooks), true, PoolCapacity, PoolMaxSize);
    // Must come before the first Get, whose hook reads spawnCells.
    LookUpCells(spawnPath, spawnCells, "spawnPath");
    LookUpCells(exitPath, exitCells, "exitPath");
    remainingTime = studentSpawnInterval;
    co_await Engine::Core::NextFrame{};

    // The prefill makes the students of a full academy now, so spawning later reuses them.
    std::vector<IStudent*> made;
    // Missing gameplay data gives 0 and so no prefill. The clamp in reserve matters because a
    // negative amount cast to size_t would ask for an enormous block.
    const int32_t amount = database->GameplayData() ? database->GameplayData()->MaxStudentAmount() : 0;
    made.reserve(static_cast<size_t>(std::max(amount, 0)));
    // All are taken before any is returned; releasing each at once would hand the same student out
    // again and leave the pool with one.
    for (int32_t i = 0; i < amount; ++i) made.push_back(pool->Get());
    co_await Engine::Core::NextFrame{};

    // These go straight to the pool and not through ReleaseStudent, so studentReleased is not
    // raised for students that never played.
    for (IStudent* s : made) pool->Release(s);
    made.clear();
    co_await Engine::Core::NextFrame{};

    studentSpawnInterval = spawnInterval->StudentSpawnInterval();
    subscriptions += gameManager->GameInitialized().Connect([this] {
        if (autoStartSpawn) StartSpawnRoutine();
    });
    // A new interval applies from the next refill of the countdown; the time already running is
    // left alone.
    subscriptions += spawnInterval->SpawnIntervalChanged().Connect(
        [this] { studentSpawnInterval = spawnInterval->StudentSpawnInterval(); });
    initialized = true;
}

void StudentManager::StartSpawnRoutine() {
    // A second routine would count the same remainingTime down as well and spawn students too
    // fast.
    if (spawnRoutine.IsRunning()) return;
    spawnRoutine = StartRoutine(SpawnStudentsRoutine());
}

// Leaves remainingTime as it is, so a later start carries on with the countdown where it stopped.
void StudentManager::StopSpawnRoutine() {
    if (spawnRoutine.IsRunning()) StopRoutine(spawnRoutine);
    spawnRoutine.Reset();
}

Engine::Core::Routine StudentManager::SpawnStudentsRoutine() {
    for (;;) {
        if (remainingTime <= 0) {
            // With no listener nobody would take charge of the student, so none is drawn from the
            // pool. The interval is used up all the same.
            if (!studentSpawned.Empty() && pool) studentSpawned.Raise(pool->Get());
            // Adding instead of assigning carries the overshoot over: with an interval of 3, a
            // countdown at -0.02 restarts at 2.98, so the average rate holds.
            remainingTime += studentSpawnInterval;
            co_await Engine::Core::NextFrame{};
            continue;
        }
        // While the game is stopped the countdown is not even looked at.
        while (gameManager->IsStopped()) co_await Engine::Core::NextFrame{};
        remainingTime -= GetScene().App().GetTime().deltaTime;
        co_await Engine::Core::NextFrame{};
    }
}

// Spawns at once and leaves the countdown alone. Unlike the routine it takes a student even when
// nobody listens, because the caller receives it. The result is null before the pool exists.
IStudent* StudentManager::SpawnStudent() {
    if (!pool) {
        Engine::Core::Log::Error("StudentManager: a student was asked for before the manager initialised");
        return nullptr;
    }
    IStudent* student = pool->Get();
    if (!studentSpawned.Empty()) studentSpawned.Raise(student);
    return student;
}

void StudentManager::ReleaseStudent(IStudent* student) {
    if (!student) throw std::invalid_argument("student");
    // A student back in the pool (or never taken out) must not be counted as a graduate again.
    if (!pool || student->State() == StudentState::Inactive)
        throw std::logic_error("Trying to release an object that has already been released to the pool.");
    // Raised before the release, since the pool's hook wipes rank, state and route, which a
    // handler may still want to read.
    studentReleased.Raise(student);
    pool->Release(student);
}

void StudentManager::SaveState() {
    if (!saveGame || !gameManager) return;
    StudentManagerState state;
    state.remainingTime = remainingTime;
    state.students.reserve(gameManager->Students().size());
    // Walks the game manager's list and not the students vector, which also owns the idle ones in
    // the pool.
    for (IStudent* s : gameManager->Students()) {
        SerializedStudent& r = state.students.emplace_back();
        r.id = s->StudentId();
        r.rank = s->Rank();
        r.position = Framework::Abstraction::SerializedVector3(s->Position());
        r.state = s->State();
        r.subState = s->SubState();
        r.destinations = s->DestinationQueue()->ToArray();
        r.path = Abstraction::SerializedPath(*s->Path());
        r.remainingTime = s->RemainingTime();
        r.dog = {s->Dog()->PoopChance(), s->Dog()->PoopCooldown(), s->Dog()->State()};
        if (s->Directions()) r.directions = s->Directions()->Serialize();
        r.seatIndex = s->SeatIndex();
        r.subStateMessage = s->SubStateMessage();
        r.disgustLevel = s->DisgustLevel();
    }
    // The object's name is the key, and RestoreState reads with the same one, so renaming the
    // object cuts it off from earlier saves.
    saveGame->SaveState(Object().Name(), state);
}

// Returns true at the first cell the map lacks and puts it in foreign. It covers every id that
// Restore looks up with at(), which would throw on an unknown one.
bool StudentManager::FindForeignCell(const SerializedStudent& saved, Vec3Int& foreign) const {
    const auto& map = mapManager->MapCells();
    auto missing = [&](Vec3Int id) {
        if (map.find(id) != map.end()) return false;
        foreign = id;
        return true;
    };
    if (missing(saved.path.currentCell)) return true;
    // The target of a finished path is not tested, because Restore uses the current cell in its
    // place.
    if (!saved.path.isFinished && missing(saved.path.targetCell)) return true;
    if (saved.path.pathCells)
        for (Vec3Int id : *saved.path.pathCells)
            if (missing(id)) return true;
    for (Vec3Int id : saved.destinations)
        if (missing(id)) return true;
    if (const auto under = mapManager->CellUnder(saved.position.Deserialize()); under && missing(*under)) return true;
    return false;
}

// Expects a record that FindForeignCell has passed. The student comes out of the pool set up as a
// new arrival, and the saved values then replace that setup.
void StudentManager::Restore(const SerializedStudent& saved) {
    IStudent* s = pool->Get();
    s->SetRank(saved.rank);
    s->SetPosition(saved.position.Deserialize());
    s->SetState(saved.state);
    s->SetSubState(saved.subState);
    s->SetRemainingTime(saved.remainingTime);
    s->SetSeatIndex(saved.seatIndex);
    s->SetSubStateMessage(saved.subStateMessage);
    // The pool's hook has just queued the spawn path; without this the student would walk those
    // cells before its saved destinations.
    s->DestinationQueue()->Clear();
    s->SetDisgustLevel(saved.disgustLevel);
    for (Vec3Int id : saved.destinations) s->DestinationQueue()->Enqueue(id);

    const auto& map = mapManager->MapCells();
    const MapCell& current = map.at(saved.path.currentCell);
    // A finished path keeps no target in the save; the actor stands on it.
    const MapCell& target = saved.path.isFinished ? current : map.at(saved.path.targetCell);
    std::vector<MapCell> cells;
    if (saved.path.pathCells) {
        cells.reserve(saved.path.pathCells->size());
        for (Vec3Int id : *saved.path.pathCells) cells.push_back(map.at(id));
    }
    s->Path()->LoadState(current, target, cells, saved.path.movementVector.Deserialize(), saved.path.index,
                         saved.path.isFinished);
    // Has to follow SetRank: a dog saved as None looks at the rank, becoming Active at once at
    // rank 9 but waiting at rank 5.
    s->Dog()->LoadState(saved.dog.state, saved.dog.poopChance, saved.dog.poopCooldown);
    if (s->Directions()) s->Directions()->Deserialize(saved.directions, stationManager);
    // Comes last so that listeners meet the student with its path, dog and route already restored.
    studentSpawned.Raise(s);
}

void StudentManager::RestoreState() {
    if (!saveGame || !pool) return;
    StudentManagerState record;
    if (!saveGame->RestoreState(Object().Name(), record)) return;
    // The countdown is taken over even if every saved student is then skipped.
    remainingTime = record.remainingTime;
    for (const SerializedStudent& saved : record.students) {
        // An enum read from a save can hold any number, so the values are checked before use. An
        // unfit record costs only that student, and the loop goes on with the next.
        const bool knownState = saved.state >= StudentState::Free && saved.state <= StudentState::Leaving;
        const bool knownSubState =
            saved.subState >= StudentSubState::Default && saved.subState <= StudentSubState::GiveUp;
        const bool knownDog = saved.dog.state == StudentDogState::None || saved.dog.state == StudentDogState::Active;
        if (!knownState || !knownSubState || !knownDog) {
            Engine::Core::Log::Warning(
                "A saved student (id {}) was skipped: its state {}, sub-state {} or dog state {} is unknown", saved.id,
                static_cast<int32_t>(saved.state), static_cast<int32_t>(saved.subState),
                static_cast<int32_t>(saved.dog.state));
            continue;
        }
        Vec3Int foreign;
        // Tested before Restore takes a student from the pool, so a skipped record leaves no
        // half-restored student behind.
        if (FindForeignCell(saved, foreign)) {
            Engine::Core::Log::Warning("A saved student (id {}) was skipped: {} is not a cell of the map", saved.id,
                                       foreign.ToString());
            continue;
        }
        Restore(saved);
    }
}

}  // namespace Game::Student
