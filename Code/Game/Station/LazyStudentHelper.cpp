/*
 * Tracks which seated students are lazy and decides when laziness is on and when a roll is forced.
 * Classroom events feed Add and Remove, which change keys and lazyStudents together and then raise
 * countChanged; Focus, TryGetCurrentLazyStudent and SlapStudent work from those lists.
 * OnGameInitialized either enables laziness at once or waits for the target station's unlock,
 * which also adds one forced roll. Only the count of forced rolls is saved, not the list of lazy
 * students.
 */
#include "Game/Station/LazyStudentHelper.h"

#include <algorithm>

#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Station/State/ClassroomState.h"

namespace Game::Station {

using Abstraction::Student::IStudent;

void LazyStudentHelper::OnCreated() {
    cam = Resolve<Abstraction::ICamera>();
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    uiManager = Resolve<Abstraction::IUiManager>();
    if (studentStationManager)
        for (auto* station : studentStationManager->MainStations()) {
            // Stations whose state is not a classroom are skipped, as are null entries.
            auto* classroom = station ? dynamic_cast<State::ClassroomState*>(station->State()) : nullptr;
            if (!classroom) continue;
            subscriptions += classroom->StudentBecameLazy().Connect([this](IStudent* s, bool) { Add(s); });
            subscriptions += classroom->StudentLeftSeat().Connect([this](IStudent* s) { Remove(s); });
        }
    if (auto* game = Resolve<Abstraction::IGameManager>())
        subscriptions += game->GameInitialized().Connect([this] { OnGameInitialized(); });
}

void LazyStudentHelper::OnGameInitialized() {
    Abstraction::Station::IStudentStation* station = nullptr;
    const bool found = unlockTargetStation && studentStationManager &&
                       studentStationManager->TryGetStation(unlockTargetStation->Identifier(), station) && station &&
                       station->State();
    // Without a station to wait for, or with one already unlocked, laziness starts at once and no
    // forced roll is added.
    if (!found || station->State()->IsUnlocked()) {
        isLazyEnabled = true;
        return;
    }
    unlockWait = station->State()->StationUnlocked().Connect([this](Abstraction::Station::IStudentStationState*) {
        // Dropping the connection first keeps a later unlock event from adding another forced
        // roll.
        unlockWait.Disconnect();
        isLazyEnabled = true;
        ++certainLazyCounter;
    });
}

bool LazyStudentHelper::IsLazy(const IStudent* student) const {
    return student && std::find(keys.begin(), keys.end(), student->StudentId()) != keys.end();
}

void LazyStudentHelper::Add(IStudent* student) {
    // A student is reported once per seat stay; a second report changes nothing.
    if (!student || IsLazy(student)) return;
    keys.push_back(student->StudentId());
    lazyStudents.emplace_back(student->StudentId(), student);
    countChanged.Raise();
}

void LazyStudentHelper::Remove(IStudent* student) {
    if (!IsLazy(student)) return;
    const int32_t id = student->StudentId();
    std::erase(keys, id);
    std::erase_if(lazyStudents, [id](const auto& e) { return e.first == id; });
    countChanged.Raise();
}

bool LazyStudentHelper::IsStudentLazy() {
    if (certainLazyCounter == 0) return false;
    // An open menu leaves the counter as it is, so the forced roll is still owed at the next call.
    if (uiManager && uiManager->ActiveMenus() > 0) return false;
    --certainLazyCounter;
    return true;
}

void LazyStudentHelper::Focus() {
    if (keys.empty()) return;
    // The index may be past the end after the last step or after removals. With three students,
    // calls visit 0, 1, 2 and then 0 again.
    if (focusIndex >= static_cast<int32_t>(keys.size())) focusIndex = 0;
    const int32_t id = keys[static_cast<size_t>(focusIndex)];
    for (const auto& [key, s] : lazyStudents)
        if (key == id && cam) cam->Focus(s->Position(), 0, true);
    ++focusIndex;
}

bool LazyStudentHelper::TryGetCurrentLazyStudent(IStudent*& student) {
    student = nullptr;
    if (keys.empty()) return false;
    // The front key belongs to the student who has been lazy longest; the camera's focusIndex
    // plays no part here.
    for (const auto& [key, s] : lazyStudents)
        if (key == keys.front()) student = s;
    return student != nullptr;
}

void LazyStudentHelper::SlapStudent(IStudent* student, std::function<void()> callback) {
    if (slap) slap->Play(student, std::move(callback));
    Remove(student);
}

void LazyStudentHelper::SaveState() {
    if (saveGame) saveGame->SaveState(SaveId, certainLazyCounter);
}

void LazyStudentHelper::RestoreState() {
    uint32_t saved = 0;
    // Reading into a local leaves the counter untouched when there is no save to restore.
    if (saveGame && saveGame->RestoreState(SaveId, saved)) certainLazyCounter = saved;
}

}  // namespace Game::Station
