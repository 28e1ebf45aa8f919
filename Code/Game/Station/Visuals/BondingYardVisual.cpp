/*
 * Swaps a walking student's own dog for a pooled yard dog and tracks which cells the yard dogs
 * occupy. Initialize builds the area, subscribes to the student events and sets up the pool; those
 * events then take a dog through start, roaming, exit and release. activeDogs links student ids to
 * dogs, and dogsAreaCells is the free part of the fixed areaCells. Since a held cell is read from
 * the dog itself, it must be returned before the dog is sent elsewhere.
 */
#include "Game/Station/Visuals/BondingYardVisual.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Core/Constants.h"
#include "Game/Station/Queue/StudentQueueBase.h"
#include "Game/Station/Visuals/StudentPictures.h"

namespace Game::Station::Visuals {

using Abstraction::MapCell;
using Abstraction::Student::IStudent;
using Core::Constants;
using Engine::Core::Vec3Int;

void BondingYardVisual::Initialize() {
    WanderingStationVisualBase::Initialize();
    if (!parent || !state || !mapManager) return;
    const auto& cells = mapManager->MapCells();
    for (int32_t i = 0; i < dogAreaDimensions.x; ++i)
        for (int32_t j = 0; j < dogAreaDimensions.y; ++j) {
            // The first dimension counts rows of falling y, the second columns of rising x: start
            // (2, 5) with dimensions (3, 4) covers y 5 to 3 and x 2 to 5.
            const Vec3Int at{dogAreaStart.x + j, dogAreaStart.y - i, 0};
            const auto found = cells.find(at);
            if (found == cells.end()) continue;
            if (std::find(dogAreaCellsToExclude.begin(), dogAreaCellsToExclude.end(), at) != dogAreaCellsToExclude.end())
                continue;
            areaCells.push_back(found->second);
        }
    dogsAreaCells = areaCells;
    if (const auto start = cells.find(Vec3Int{dogFirstPosition.x, dogFirstPosition.y, 0}); start != cells.end())
        dogStartCell = start->second;
    if (const auto exit = cells.find(Vec3Int{dogFirstPosition.x, dogFirstPosition.y + 1, 0}); exit != cells.end())
        dogExitCell = exit->second;
    // Every seat, not seat 0 only: with three seats each student must get its own dog back.
    for (auto* each : state->SeatInfo()) {
        yardSubscriptions += each->StudentStarted().Connect([this](IStudent* s, float, float) { SeatStudentStarted(s); });
        yardSubscriptions += each->StudentFinished().Connect([this](IStudent* s) { SeatStudentFinished(s); });
    }
    // Sent away without a seat (its seat queue full) the student leaves with its own dog too.
    yardSubscriptions += parent->StudentFinished().Connect(
        [this](Abstraction::Station::IStudentStation*, IStudent* s) { SeatStudentFinished(s); });
    if (auto* queue = state->StudentQueue())
        yardSubscriptions += queue->StudentEntered().Connect([this](IStudent* s) { StudentEnteredSeatQueue(s); });
    // Release is one more way out: it frees the yard dog even when no finish was signalled for the
    // student.
    if (auto* students = Resolve<Abstraction::Student::IStudentManager>())
        yardSubscriptions += students->StudentReleased().Connect([this](IStudent* s) {
            if (s) LetGo(s->StudentId());
        });
    using Pool = Engine::Core::ObjectPool<PropDogVisual*>;
    Pool::Hooks hooks;
    hooks.create = [this]() -> PropDogVisual* {
        if (!propDogTemplate) return nullptr;
        auto* dog = GetScene().Instantiate(propDogTemplate->Object(), &Object()).GetComponent<PropDogVisual>();
        if (!dog) return nullptr;
        dog->SetRandom(&cellDraws);
        dog->Initialize(
            dogStartCell,
            [this](const MapCell& current) {
                // With nothing free the dog gets its own cell back, and the id test keeps that
                // cell from being listed as free while the dog stands on it.
                const MapCell next = TakeFreeCell(current);
                if (next.cellId != current.cellId) ReturnCell(current);
                return next;
            },
            DogMoveInterval);
        dog->SetZPosition(YardDogZ);
        return dog;
    };
    hooks.onGet = [](PropDogVisual*& dog) {
        if (dog) dog->SetActive(true);
    };
    hooks.onRelease = [](PropDogVisual*& dog) {
        if (dog) dog->SetActive(false);
    };
    hooks.onDestroy = [this](PropDogVisual*& dog) {
        // At the scene's end the scene destroys the dogs with the yard.
        if (dog && !tearingDown) GetScene().Destroy(dog->Object());
    };
    dogVisualPool = std::make_unique<Pool>(std::move(hooks), true, 10, 10000);
}

void BondingYardVisual::OnDestroyed() {
    // Set before the pool is reset, because the pool's destroy hook reads it.
    tearingDown = true;
    yardSubscriptions.Clear();
    dogVisualPool.reset();
    WanderingStationVisualBase::OnDestroyed();
}

PropDogVisual* BondingYardVisual::YardDog(int32_t studentId) const {
    const auto it = activeDogs.find(studentId);
    return it == activeDogs.end() ? nullptr : it->second;
}

// Draws a dog from the pool on the student's first need and returns the same one afterwards. A
// failed draw is not recorded, so a later call tries again.
PropDogVisual* BondingYardVisual::DogOf(IStudent* student) {
    if (auto* dog = YardDog(student->StudentId())) return dog;
    auto* dog = dogVisualPool ? dogVisualPool->Get() : nullptr;
    if (dog) activeDogs[student->StudentId()] = dog;
    return dog;
}

bool BondingYardVisual::IsAreaCell(const MapCell& cell) const {
    return std::any_of(areaCells.begin(), areaCells.end(), [&](const MapCell& c) { return c.cellId == cell.cellId; });
}

MapCell BondingYardVisual::TakeFreeCell(const MapCell& own) {
    if (dogsAreaCells.empty()) return own;
    const auto index = static_cast<size_t>(cellDraws.Range(0, static_cast<int32_t>(dogsAreaCells.size())));
    const MapCell cell = dogsAreaCells[index];
    dogsAreaCells.erase(dogsAreaCells.begin() + static_cast<std::ptrdiff_t>(index));
    return cell;
}

// The two checks keep out cells beyond the area and duplicates; a cell listed twice could be drawn
// by two dogs.
void BondingYardVisual::ReturnCell(const MapCell& cell) {
    if (!IsAreaCell(cell)) return;
    if (std::any_of(dogsAreaCells.begin(), dogsAreaCells.end(), [&](const MapCell& c) { return c.cellId == cell.cellId; }))
        return;
    dogsAreaCells.push_back(cell);
}

// A roaming dog gave up the cell behind it when it took the next, so between A and B it holds B,
// and on arrival B is its current cell.
std::optional<MapCell> BondingYardVisual::HeldCell(const PropDogVisual& dog) const {
    const MapCell& cell = dog.ReachedTarget() ? dog.CurrentCell() : dog.TargetCell();
    if (!IsAreaCell(cell)) return std::nullopt;
    return cell;
}

// An id without a dog is ignored, so the seat finish, the station finish and the release may all
// arrive for one student. The held cell must be read before the dog is moved to the start cell.
void BondingYardVisual::LetGo(int32_t studentId) {
    const auto it = activeDogs.find(studentId);
    if (it == activeDogs.end()) return;
    auto* dog = it->second;
    activeDogs.erase(it);
    if (!dog) return;
    if (const auto held = HeldCell(*dog)) ReturnCell(*held);
    // It stands on the start cell while pooled, so its old cell is never given back twice.
    dog->SetPosition(dogStartCell, {}, DogMoveInterval);
    if (dogVisualPool) dogVisualPool->Release(dog);
}

void BondingYardVisual::StudentStartedWandering(IStudent* student, float processingTime, float endTime) {
    WanderingStationVisualBase::StudentStartedWandering(student, processingTime, endTime);
    if (!student) return;
    if (auto* own = DogPictureOf(student))
        own->SetVisualActive(false);
    else
        StartRoutine(HideOwnDog(student, false));
    auto* dog = DogOf(student);
    if (!dog) return;
    const float now = static_cast<float>(GetScene().App().GetTime().time);
    // The left side is the time already walked. With processingTime 20 and endTime 100, at 90 it
    // is 20 - 10 = 10, above the interval of 3, so the dog roams; at 82 it is 2 and the dog begins
    // at the start cell.
    if (endTime > 0 && processingTime - (endTime - now) > DogMoveInterval) {
        // Well into its walk: the yard dog is already out roaming.
        if (const auto held = HeldCell(*dog)) ReturnCell(*held);
        dog->SetPosition(TakeFreeCell(dog->CurrentCell()), {}, DogMoveInterval);
    } else {
        if (auto* path = student->Path()) path->SetMovementVector(Constants::DirectionSouth);
        // The cell form, so the dog's stale cell from an earlier student is never given back.
        dog->SetPosition(dogStartCell, Constants::DirectionSouth, 1);
    }
    dog->SetUpdateMovement(true);
}

void BondingYardVisual::SeatStudentStarted(IStudent* student) {
    if (!student) return;
    auto* dog = DogOf(student);
    if (dog)
        if (const auto held = HeldCell(*dog)) ReturnCell(*held);
    // With time left the dog is placed at the exit at once, and the routine waits for the
    // student's own picture in order to hide it. Otherwise the student shows its attention emotion
    // and the dog walks to the exit.
    if (student->RemainingTime() > 0) {
        if (dog) dog->SetPosition(dogExitCell, Constants::DirectionNorth, 0);
        StartRoutine(HideOwnDog(student, false));
        return;
    }
    if (studentEmotionFeedback && student->Transform())
        studentEmotionFeedback->Show(student->Transform(), Abstraction::Student::StudentEmotion::Attention, 0);
    if (dog) dog->SetTargetPosition(dogExitCell);
}

void BondingYardVisual::SeatStudentFinished(IStudent* student) {
    if (!student) return;
    if (auto* own = DogPictureOf(student)) own->SetVisualActive(true);
    LetGo(student->StudentId());
}

void BondingYardVisual::StudentEnteredSeatQueue(IStudent* student) {
    if (student) StartRoutine(HideOwnDog(student, true));
}

Engine::Core::Routine BondingYardVisual::HideOwnDog(IStudent* student, bool roam) {
    while (!DogPictureOf(student)) {
        // Checked on each pass, since a student released before its picture appears would
        // otherwise keep this loop waiting.
        if (IsReleased(student)) co_return;
        co_await Engine::Core::NextFrame{};
    }
    auto* own = DogPictureOf(student);
    // An own dog that is already inactive ends the routine before the roam step, so a yard dog
    // already out keeps its place.
    if (!own->IsActive()) co_return;
    own->SetVisualActive(false);
    if (!roam) co_return;
    auto* dog = DogOf(student);
    if (!dog) co_return;
    if (const auto held = HeldCell(*dog)) ReturnCell(*held);
    dog->SetPosition(TakeFreeCell(dog->CurrentCell()), {}, dog->GetMoveInterval());
    dog->SetUpdateMovement(true);
}

}  // namespace Game::Station::Visuals
