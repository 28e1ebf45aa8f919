/*
 * Keeps the mess on the map, the prints students carry out of it, and the counts that unlock the
 * cleaning robot. A dog's mess starts inactive and is counted once PoopOnActiveChanged hears of
 * it; mess born active goes through RegisterPoop instead. Ended mess is marked at once but leaves
 * the lookup tables in OnAfterFrame, so code later in the same frame still finds it there,
 * inactive. Those tables are keyed by cell and must change together. Having the robot halves the
 * chance of new mess, lowers disgust and stops idle mess.
 */
#include "Game/Poop/PoopManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IGameplayData.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Station/IExamStationState.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Poop/PoopManagerSaveState.h"

namespace Game::Poop {

using Abstraction::MapCell;
using Abstraction::PoopType;
using Abstraction::Student::IStudent;
using Abstraction::Student::StudentState;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;

namespace {
// Disgust added by a step onto mess and by passing beside it, without and with the robot.
constexpr int32_t StepDisgust = 100, StepDisgustWithRobot = 20;
constexpr int32_t BesideDisgust = 25, BesideDisgustWithRobot = 5;
// Idle mess is made this long in the past, so its flies are busy at once.
constexpr float IdlePoopAge = 61;

// RestoreState uses this to replace saved vectors holding NaN or infinity, which would otherwise
// become positions and directions in the scene.
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Cell ids are saved as float vectors.
Framework::Abstraction::SerializedVector3 Saved(Vec3Int cell) {
    // A float holds whole numbers exactly up to 16,777,216, so cell ids within that range lose
    // nothing here.
    return Framework::Abstraction::SerializedVector3(
        Vec3{static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)});
}
}  // namespace

// Null tells the caller to skip the entry; `what` serves the warning alone.
const MapCell* PoopManager::SavedCell(const Framework::Abstraction::SerializedVector3& saved, const char* what) const {
    const Vec3Int id = saved.DeserializeAsInt();
    const MapCell* cell = CellOf(id);
    if (!cell) Engine::Core::Log::Warning("PoopManager: saved {} on {} is not on the map and is dropped", what, id.ToString());
    return cell;
}

// The services are looked up once and kept. The handlers capture this object, so their connections
// are held in subscriptions and dropped in OnDestroyed.
void PoopManager::OnCreated() {
    studentManager = Resolve<Abstraction::Student::IStudentManager>();
    cam = Resolve<Abstraction::ICamera>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    idleTimeManager = Resolve<Abstraction::IIdleTimeManager>();
    stationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    spawnInterval = Resolve<Abstraction::Student::IStudentSpawnInterval>();
    mapProgression = Resolve<Abstraction::IMapProgression>();
    mapManager = Resolve<Abstraction::IMapManager>();
    database = Resolve<Abstraction::IGameDatabase>();
    exclusions.insert(messExclusions.begin(), messExclusions.end());
    if (studentManager) {
        subscriptions += studentManager->StudentSpawned().Connect([this](IStudent* s) { WatchStudent(s); });
        subscriptions += studentManager->StudentReleased().Connect([this](IStudent* s) { ForgetStudent(s); });
    }
    if (idleTimeManager)
        subscriptions += idleTimeManager->IdleTimeChanged().Connect([this](const std::string&) { IdleTimeChanged(); });
}

// Student handlers and mess connections refer back to this manager, and a mess can outlive it
// through other shared pointers, so they are let go here.
void PoopManager::OnDestroyed() {
    subscriptions.Clear();
    studentHandlers.clear();
    poopConnections.clear();
}

float PoopManager::Now() const { return static_cast<float>(GetScene().App().GetTime().time); }

float PoopManager::Draw(float min, float max) const { return GetScene().App().Random().Range(min, max); }

// Null stands both for a missing map manager and for an id that the map does not have.
const MapCell* PoopManager::CellOf(Vec3Int id) const {
    if (!mapManager) return nullptr;
    const auto& cells = mapManager->MapCells();
    auto it = cells.find(id);
    return it == cells.end() ? nullptr : &it->second;
}

void PoopManager::WatchStudent(IStudent* student) {
    if (!student) return;
    // A repeated spawn replaces the handler; the old one stops listening as it goes.
    studentHandlers.erase(student->StudentId());
    studentHandlers.emplace(student->StudentId(), std::make_unique<StudentHandler>(*student, *this));
}

void PoopManager::ForgetStudent(IStudent* student) {
    if (student) studentHandlers.erase(student->StudentId());
}

const StudentHandler* PoopManager::HandlerOf(int32_t studentId) const {
    auto it = studentHandlers.find(studentId);
    return it == studentHandlers.end() ? nullptr : it->second.get();
}

std::shared_ptr<DogPoop> PoopManager::PoopAt(Vec3Int cell) const {
    auto it = poopDictionary.find(cell);
    return it == poopDictionary.end() ? nullptr : it->second;
}

void PoopManager::CheckForPoop(IStudent& student) {
    auto* dog = student.Dog();
    const MapCell& cell = student.Path()->CurrentCell();
    if (!dog || dog->State() != Abstraction::Student::StudentDogState::Active || !cell.canPoop) return;
    // The cooldown counts calls of this method on cells that allow mess, not seconds: a cooldown
    // of 3 uses up three calls, and the fourth rolls the chance.
    if (dog->PoopCooldown() >= 1) {
        dog->SetPoopCooldown(dog->PoopCooldown() - 1);
        return;
    }
    float chance = dog->PoopChance();
    if (haveVodizadezar) chance *= 0.5f;
    // A chance of 30 becomes 15 with the robot, and a draw above 15 ends the attempt. The draw
    // comes before the position test, so a refused cell still uses up a random number.
    if (Draw(0, 100) > chance || !ValidatePosition(cell.cellId)) return;
    const auto* gameplay = database ? database->GameplayData() : nullptr;
    dog->SetPoopCooldown(dog->PoopCooldown() + (gameplay ? gameplay->PoopCooldown() : 0));
    const PoopType type = DogPoop::GetPoopType(Draw(0, 1));
    auto poop = std::make_shared<DogPoop>(cell.cellId, cell.cellCenter, cell.floor, type, Now(), false);
    // The dog's own student counts as affected from the start, so passing beside this mess adds no
    // disgust for that student. Stepping into it still does.
    poop->AffectedStudents().Insert(student.StudentId());
    // Registered before the dog hears of it, so a picture that activates it at once is counted.
    Register(poop);
    ++poopsCreated;
    dog->DogPooped(poop.get());
}

// Returns the mess on the student's own cell, or null. That mess may already be inactive on
// return, since the step can take its last hit point.
std::shared_ptr<DogPoop> PoopManager::CheckStudentProximity(IStudent& student) {
    if (student.State() != StudentState::MovingToStation) return nullptr;
    const int32_t id = student.StudentId();
    const Vec3Int at = student.Path()->CurrentCell().cellId;
    auto addDisgust = [&student](int32_t amount) { student.SetDisgustLevel(student.DisgustLevel() + amount); };
    std::shared_ptr<DogPoop> stepped;
    // Only mess on the student's cell or its eight neighbours can reach it: those are looked up
    // instead of walking every mess of the academy.
    if (auto it = poopDictionary.find(at); it != poopDictionary.end() && it->second->IsActive()) {
        // Stepping does not ask whether the student was affected before: each call on this cell
        // adds disgust and costs a hit point. Marking the student keeps the same mess from adding
        // the smaller amount when the student walks off beside it.
        stepped = it->second;
        stepped->AffectedStudents().Insert(id);
        addDisgust(haveVodizadezar ? StepDisgustWithRobot : StepDisgust);
        stepped->ReduceHp();
    }
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            auto it = poopDictionary.find({at.x + dx, at.y + dy, 0});
            if (it == poopDictionary.end()) continue;
            DogPoop& poop = *it->second;
            if (!poop.IsActive() || poop.AffectedStudents().Contains(id) || !poop.IsSurroundingTile(at)) continue;
            // One mess disgusts a passing student once, however many of its neighbouring cells the
            // student crosses. Several mess cells around one spot add up: two of them give 50, or
            // 10 with the robot.
            poop.AffectedStudents().Insert(id);
            addDisgust(haveVodizadezar ? BesideDisgustWithRobot : BesideDisgust);
        }
    return stepped;
}

void PoopManager::CreateMess(IStudent& student, const std::shared_ptr<DogPoop>& poop) {
    const MapCell& cell = student.Path()->CurrentCell();
    // A cell holds one set of prints at most, and the excluded cells none.
    if (exclusions.contains(cell.cellId) || messPositions.contains(cell.cellId)) return;
    auto mess = std::make_shared<PoopMess>();
    mess->gridPosition = cell.cellId;
    mess->position = cell.cellCenter;
    mess->floor = cell.floor;
    mess->lookDirection = student.Path()->MovementVector();
    mess->poop = poop;
    messList.push_back(mess);
    messPositions.insert(cell.cellId);
    messCreated.Raise(mess);
}

// Fills the tables but leaves the counts alone, because mess that is still inactive is counted
// when it becomes active. poopKeys keeps the order of arrival, which Focus and SaveState follow.
void PoopManager::Register(const std::shared_ptr<DogPoop>& poop) {
    const Vec3Int cell = poop->GridPosition();
    poopDictionary[cell] = poop;
    poopKeys.push_back(cell);
    poopPositions.insert(cell);
    poopConnections[cell] = poop->ActiveChanged().Connect([this](DogPoop& p) { PoopOnActiveChanged(p); });
}

// For mess that is active from its construction: no change event comes for it, so the count and
// the newPoop event are handled here.
void PoopManager::RegisterPoop(const std::shared_ptr<DogPoop>& poop) {
    Register(poop);
    ++poopCount;
    ++poopsCreated;
    newPoop.Raise(poop);
}

void PoopManager::PoopOnActiveChanged(DogPoop& poop) {
    const Vec3Int cell = poop.GridPosition();
    poopCount += poop.IsActive() ? 1 : -1;
    ++poopsCreated;
    poopCountChanged.Raise();
    if (poop.IsActive()) {
        // The event hands out a shared pointer, which is taken from the dictionary; the comparison
        // makes sure the entry is this very mess and not another on the same cell.
        if (auto it = poopDictionary.find(cell); it != poopDictionary.end() && it->second.get() == &poop)
            newPoop.Raise(it->second);
        return;
    }
    // From here on the manager no longer listens to this mess, so a later activation would not be
    // counted.
    poopConnections.erase(cell);
    poop.MarkRemoved();
    // Erasing from the dictionary here could destroy the mess while its own event is being raised,
    // as that entry may be its last owner.
    poopsToRemove.push_back(cell);
    // Walking backwards keeps the indices still to come valid after an erase. The prints are found
    // by the cell of the mess they came from, not by their own, and are off both lists before
    // their listeners hear of it.
    for (size_t i = messList.size(); i-- > 0;) {
        if (!messList[i]->poop || messList[i]->poop->GridPosition() != cell) continue;
        auto mess = std::move(messList[i]);
        messList.erase(messList.begin() + static_cast<std::ptrdiff_t>(i));
        messPositions.erase(mess->gridPosition);
        mess->cleaned.Raise();
    }
    // Mess that was worn down by steps ends here; just cleaned mess counts towards the robot.
    if (!poop.IsCleaned()) return;
    ++poopsCleaned;
    poopCleaned.Raise(poop.Position());
    // Equality makes the unlock fire at the moment the target is reached, not again for later
    // cleanings. Listeners of the first event still find haveVodizadezar false; those of the
    // second find it true.
    if (poopsCleaned == VodizadezarStationPoopUnlockTarget) {
        vodizadezarStationUnlocked.Raise();
        haveVodizadezar = true;
        vodizadezarStateChanged.Raise();
    }
}

// Until this has run, the cell stays in poopPositions and SpawnPoop refuses it, so a new mess
// there cannot be erased in place of the old one.
void PoopManager::OnAfterFrame() {
    while (!poopsToRemove.empty()) {
        const Vec3Int cell = poopsToRemove.back();
        poopsToRemove.pop_back();
        poopPositions.erase(cell);
        poopDictionary.erase(cell);
        poopConnections.erase(cell);
        if (auto it = std::find(poopKeys.begin(), poopKeys.end(), cell); it != poopKeys.end()) poopKeys.erase(it);
    }
}

// With notify false the caller raises poopCountChanged itself, once for a whole batch.
void PoopManager::SpawnPoop(const MapCell& cell, float creationTime, PoopType type, bool notify) {
    if (poopPositions.contains(cell.cellId)) return;
    RegisterPoop(std::make_shared<DogPoop>(cell.cellId, cell.cellCenter, cell.floor, type, creationTime, true));
    if (notify) poopCountChanged.Raise();
}

void PoopManager::SpawnPoop(Vec3Int cellId) {
    if (const MapCell* cell = CellOf(cellId)) SpawnPoop(*cell, Now(), PoopType::Poop, true);
}

// Each call moves on to the next mess. Removals can leave the index past the end, for example 4
// with three keys left, and it then starts again at 0.
void PoopManager::Focus() {
    if (poopKeys.empty()) return;
    if (focusIndex >= poopKeys.size()) focusIndex = 0;
    if (cam) cam->Focus(poopDictionary.at(poopKeys[focusIndex])->Position(), 0, true);
    ++focusIndex;
}

void PoopManager::StartLeaveRoutine(IStudent& student) {
    if (IsActiveAndEnabled()) StartRoutine(LeaveRoutine(&student));
}

Engine::Core::Routine PoopManager::LeaveRoutine(IStudent* student) {
    student->Path()->SetPause(true);
    // The student's state can change during this frame, which is why it is tested after the wait
    // and not before.
    co_await Engine::Core::NextFrame{};
    // A student already on its way out (or gone) is not sent out a second time.
    if (student->State() == StudentState::Leaving || student->State() == StudentState::Inactive) {
        student->Path()->SetPause(false);
        co_return;
    }
    // The old destinations and path go before LeaveAcademy is called, so that nothing planned
    // earlier mixes with the way out.
    student->DestinationQueue()->Clear();
    student->Path()->Flush();
    ++disgustedGiveUps;
    if (stationManager)
        stationManager->LeaveAcademy(student, Abstraction::Student::StudentSubState::GiveUp, {});
    // The path stays paused meanwhile, so the student stands for LeaveDelay seconds before walking
    // off.
    co_await Engine::Core::WaitSeconds{StudentHandler::LeaveDelay};
    student->Path()->SetPause(false);
}

// With 3 students a minute, a maximum idle time of 120, a success chance of 50 and a base chance
// of 7, the product is 3 * 120 * 0.5 * 0.07 = 12.6, cut to 12. At progression 5 the cap is 10, so
// 10 is returned. A missing service or data counts as 0 and gives no mess.
int32_t PoopManager::GetIdlePoopCount() {
    if (!dogUnlockStation || !stationManager) return 0;
    Abstraction::Station::IStudentStation* station = nullptr;
    if (!stationManager->TryGetStation(dogUnlockStation->Identifier(), station) || !station || !station->State() ||
        !station->State()->IsUnlocked())
        return 0;
    auto* exam = dynamic_cast<Abstraction::Station::IExamStationState*>(station->State());
    if (!exam) return 0;
    const int32_t success = exam->GetStudentTypeSuccessChance(0);
    const float factor = success > 0 ? static_cast<float>(success) / 100.0f : static_cast<float>(success);
    const auto* gameplay = database ? database->GameplayData() : nullptr;
    const float perMinute = spawnInterval ? spawnInterval->StudentsPerMinute() : 0.0f;
    const float maxIdle = idleTimeManager ? static_cast<float>(idleTimeManager->MaxIdleTime()) : 0.0f;
    const float base = gameplay ? gameplay->BaseDogPoopChance() : 0.0f;
    const float product = perMinute * maxIdle * factor * (base * 0.01f);
    // Converting NaN or infinity to an integer is undefined in C++, so the product is tested
    // first.
    const int64_t count = std::isfinite(product) ? static_cast<int64_t>(std::trunc(product)) : 0;
    const int64_t cap = 2 * static_cast<int64_t>(mapProgression ? mapProgression->Progression() : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(std::min(count, cap), 0, INT32_MAX));
}

void PoopManager::IdleTimeChanged() {
    // An academy that has not had any mess yet gets none from idle time either.
    if (haveVodizadezar || poopsCreated == 0 || !IsActiveAndEnabled()) return;
    StartRoutine(SpawnRandomPoops());
}

Engine::Core::Routine PoopManager::SpawnRandomPoops() {
    const int32_t count = GetIdlePoopCount();
    const int64_t level = mapProgression ? mapProgression->Progression() : 0;
    std::vector<const MapCell*> free;
    // The list holds pointers to the map's cells and is used over several frames, so those cells
    // must stay in place until the routine ends.
    if (mapManager)
        for (const auto& [id, cell] : mapManager->MapCells())
            if (cell.isWalkable && cell.canPoop && ValidatePosition(id) && cell.progression <= level)
                free.push_back(&cell);
    // The map's own order is its hash table's: the ids put the draw on a fixed list.
    std::sort(free.begin(), free.end(), [](const MapCell* a, const MapCell* b) { return a->cellId < b->cellId; });
    co_await Engine::Core::NextFrame{};
    auto& random = GetScene().App().Random();
    for (int32_t i = 0; i < count && !free.empty(); ++i) {
        const auto index = static_cast<size_t>(random.Range(0, static_cast<int32_t>(free.size())));
        const MapCell* cell = free[index];
        // A drawn cell leaves the list and cannot be drawn twice.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
        // One mess is made per frame. If a dog has used the cell since the list was built,
        // SpawnPoop makes nothing and the turn is spent.
        SpawnPoop(*cell, Now() - IdlePoopAge, DogPoop::GetPoopType(random.Value()), false);
        co_await Engine::Core::NextFrame{};
    }
    poopCountChanged.Raise();
}

void PoopManager::SaveState() {
    if (!saveGame) return;
    PoopManagerSaveState record;
    const float now = Now();
    for (const auto& cell : poopKeys) {
        // at() throws for an unknown key, so each entry of poopKeys needs its partner in the
        // dictionary.
        const auto& poop = poopDictionary.at(cell);
        // Taken off the map this frame: it must not come back with the save.
        if (poop->Removed()) continue;
        SerializedDogPoop& s = record.poops.emplace_back();
        s.gridPos = Saved(cell);
        s.pos = Framework::Abstraction::SerializedVector3(poop->Position());
        s.hp = poop->Hp();
        // The age is saved because the clock may read differently after loading. Mess made at 40
        // and saved at 100 has age 60; restored at 5 it gets creation time -55 and is still 60
        // old.
        s.age = poop->Age(now);
        s.floor = poop->CellFloor();
        s.affectedStudents = poop->AffectedStudents().Ids();
        s.type = poop->Type();
    }
    for (const auto& mess : messList) {
        SerializedPoopMess& s = record.messes.emplace_back();
        s.gridPos = Saved(mess->gridPosition);
        s.pos = Framework::Abstraction::SerializedVector3(mess->position);
        s.lookDir = Framework::Abstraction::SerializedVector3(mess->lookDirection);
        s.floor = mess->floor;
        // The parent's cell is the link between prints and mess; RestoreState looks the mess up by
        // it.
        s.parentPoopGridPosition = Saved(mess->poop->GridPosition());
    }
    record.poopsCreated = poopsCreated;
    record.poopsCleaned = poopsCleaned;
    saveGame->SaveState(SaveId, record);
}

void PoopManager::RestoreState() {
    PoopManagerSaveState record;
    if (!saveGame || !saveGame->RestoreState(SaveId, record)) return;
    poopsCreated = record.poopsCreated;
    poopsCleaned = record.poopsCleaned;
    // A restored robot is switched on without raising the unlock events.
    haveVodizadezar = poopsCleaned >= VodizadezarStationPoopUnlockTarget;
    // With the robot on, the mess was its to clean: none comes back.
    if (haveVodizadezar) return;
    const float now = Now();
    for (const auto& saved : record.poops) {
        const MapCell* cell = SavedCell(saved.gridPos, "mess");
        if (!cell) continue;
        const Vec3Int cellId = cell->cellId;
        if (poopPositions.contains(cellId)) {
            Engine::Core::Log::Warning("PoopManager: a second saved mess on {} is dropped", cellId.ToString());
            continue;
        }
        // An age that is negative or not a finite number counts as 0, as if the mess were new.
        const float age = std::isfinite(saved.age) && saved.age >= 0 ? saved.age : 0.0f;
        const Vec3 pos = Finite(saved.pos.Deserialize()) ? saved.pos.Deserialize() : cell->cellCenter;
        // Restored mess is active from the start, so RegisterPoop must count it.
        auto poop = std::make_shared<DogPoop>(cellId, pos, saved.floor, saved.type, now - age, true, saved.hp);
        for (int32_t id : saved.affectedStudents) poop->AffectedStudents().Insert(id);
        RegisterPoop(poop);
    }
    poopCountChanged.Raise();
    // The prints come after the mess because PoopAt has to find their parents. Prints whose parent
    // was dropped above are dropped too.
    for (const auto& saved : record.messes) {
        auto poop = PoopAt(saved.parentPoopGridPosition.DeserializeAsInt());
        if (!poop) continue;
        const MapCell* cell = SavedCell(saved.gridPos, "prints");
        if (!cell || messPositions.contains(cell->cellId)) continue;
        const Vec3Int cellId = cell->cellId;
        auto mess = std::make_shared<PoopMess>();
        mess->gridPosition = cellId;
        mess->position = Finite(saved.pos.Deserialize()) ? saved.pos.Deserialize() : cell->cellCenter;
        mess->floor = saved.floor;
        mess->lookDirection = Finite(saved.lookDir.Deserialize()) ? saved.lookDir.Deserialize() : Vec3{};
        mess->poop = std::move(poop);
        messList.push_back(mess);
        messPositions.insert(cellId);
        messCreated.Raise(mess);
    }
}

}  // namespace Game::Poop
