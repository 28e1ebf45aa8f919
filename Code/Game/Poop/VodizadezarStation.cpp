/*
 * Runs the cleaning robot through two cooperating parts. CleaningRoutine decides the trip: it
 * queues cells with Go, sets the robot's state and waits. OnFrame does the walking: it takes one
 * queued cell at a time, finds a path and moves along it. They meet in the robot's state and
 * destination queue, so the routine must put the robot in a moving state before it waits for an
 * arrival. New mess goes into poopQueue, which the routine reads again after each mess.
 */
#include "Game/Poop/VodizadezarStation.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Core/Constants.h"

namespace Game::Poop {

using Abstraction::CellFloor;
using Abstraction::MapCell;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;

void VodizadezarStation::OnCreated() {
    poopManager = dynamic_cast<PoopManager*>(Resolve<Abstraction::IPoopManager>());
    mapManager = Resolve<Abstraction::IMapManager>();
    pathManager = Resolve<Abstraction::IPathManager>();
    if (!poopManager) {
        Engine::Core::Log::Error("VodizadezarStation on '{}' has no mess manager", ObjectName());
        return;
    }
    // When the service changes, mess that is already there is reason enough to start; a routine
    // already running is left alone.
    subscriptions += poopManager->VodizadezarStateChanged().Connect([this] {
        if (poopManager->PoopCount() != 0) StartVodizadezarRoutine(false);
    });
    subscriptions += poopManager->NewPoop().Connect([this](const std::shared_ptr<DogPoop>& p) { NewPoop(p); });
    if (vodizadezarVisuals) {
        vodizadezarVisuals->SetActor(&vodizadezar);
        // Hidden here; EnableVodizadezarVisuals turns it on once the station is unlocked.
        vodizadezarVisuals->Object().SetActive(false);
    }
}

void VodizadezarStation::OnDestroyed() {
    subscriptions.Clear();
    unlockConnection.Disconnect();
}

Engine::Core::Transform* VodizadezarStation::VisualTransform() const {
    return vodizadezarVisuals ? &vodizadezarVisuals->GetTransform() : nullptr;
}

const MapCell* VodizadezarStation::CellOf(Vec3Int id) const {
    if (!mapManager) return nullptr;
    const auto& cells = mapManager->MapCells();
    auto it = cells.find(id);
    return it == cells.end() ? nullptr : &it->second;
}

const MapCell* VodizadezarStation::CellUnderRobot() const {
    if (!mapManager) return nullptr;
    if (auto under = mapManager->CellUnder(vodizadezar.Position()))
        if (const MapCell* cell = CellOf(*under)) return cell;
    return hasLastPoopCell ? CellOf(lastPoopCell) : nullptr;
}

// The result's address matters: CleaningRoutine compares it to tell whether two messes share an
// area, so return the member lists themselves and never copies. The floor is tested first, then x,
// then y: off the second floor, (20, 5) takes the lobby hallway, (30, 5) none, (40, 3) above the
// mid exam, (40, -12) the hall of fame and (40, 0) none.
const std::vector<Vec3Int>& VodizadezarStation::GetHelperPath(Vec3Int cell, CellFloor floor) const {
    const int32_t x = cell.x, y = cell.y;
    if (floor == CellFloor::SecondFloor) return pathToSecondFloor;
    if (x <= 1) return pathToLobby;
    if (x <= 24) return pathToLobbyHallway;
    if (x <= 37) return noHelperPath;
    if (y >= 1 && y <= 4) return pathToAboveMidExam;
    if (y <= -10) return pathToHallOfFame;
    return noHelperPath;
}

std::vector<std::pair<const char*, const std::vector<Vec3Int>*>> VodizadezarStation::HelperPaths() const {
    return {{"pathToSecondFloor", &pathToSecondFloor},
            {"pathToLobbyHallway", &pathToLobbyHallway},
            {"pathToLobby", &pathToLobby},
            {"pathToAboveMidExam", &pathToAboveMidExam},
            {"pathToHallOfFame", &pathToHallOfFame}};
}

void VodizadezarStation::OnFrame() {
    const auto state = vodizadezar.State();
    // In these states the robot stands still, even with cells queued.
    if (state == VodizadezarState::None || state == VodizadezarState::Idle || state == VodizadezarState::Cleaning)
        return;
    auto& path = vodizadezar.ActorPath();
    if (!path.IsFinished()) {
        path.PerformMovement(vodizadezarMovementSpeed);
        return;
    }
    auto* destinations = vodizadezar.DestinationQueue();
    if (destinations->Count() == 0) return;
    // The cell leaves the queue before it is checked, so a leg off the map is dropped and the next
    // frame goes on with the one after it.
    const MapCell* end = CellOf(destinations->Dequeue());
    const MapCell* start = CellUnderRobot();
    if (!start || !end) {
        Engine::Core::Log::Warning("The cleaning robot has a leg off the map");
        return;
    }
    // A leg to the cell the robot stands on ends at once: an off-centre robot on a one-cell
    // route would never pass the centre it waits for.
    if (start->cellId == end->cellId) {
        vodizadezar.SetPosition(end->cellCenter);
        return;
    }
    path.FindPath(*start, *end, pathManager);
}

bool VodizadezarStation::ReachedDestination() const {
    // Both are needed: between two legs the path is finished while cells still wait in the queue.
    return vodizadezar.DestinationQueue()->Count() == 0 && vodizadezar.Path()->IsFinished();
}

bool VodizadezarStation::ReachedDestinationOrPoopCleaned() const {
    // Lets the robot give up a walk as soon as its mess is gone, for example cleaned by tap.
    return ReachedDestination() || !targetPoop || !targetPoop->IsActive();
}

void VodizadezarStation::FaceWest() { vodizadezar.Path()->SetMovementVector(Core::Constants::DirectionWest); }

void VodizadezarStation::EnableVodizadezarVisuals() {
    if (!poopManager) return;
    if (poopManager->PoopsCleaned() < PoopManager::VodizadezarStationPoopUnlockTarget) {
        // Before the unlock this waits for the event, which calls the method again. The check
        // keeps repeated calls from connecting twice.
        if (!unlockConnection.Connected())
            unlockConnection = poopManager->VodizadezarStationUnlocked().Connect([this] {
                unlockConnection.Disconnect();
                EnableVodizadezarVisuals();
            });
        return;
    }
    // Any other state means the robot is already set up; going on would throw it back to its chair
    // in the middle of a trip.
    if (vodizadezar.State() != VodizadezarState::None) return;
    if (vodizadezarVisuals) vodizadezarVisuals->Object().SetActive(true);
    if (const MapCell* chair = CellOf(vodizadezarChairPosition)) chairCell = *chair;
    // The idle state comes first because SetState raises the event in which the picture picks its
    // clip.
    vodizadezar.SetIdleState(VodizadezarIdleState::SleepSit);
    vodizadezar.SetState(VodizadezarState::Idle);
    vodizadezar.SetPosition(chairCell.cellCenter);
    FaceWest();
    if (vodizadezarVisuals) vodizadezarVisuals->ManualUpdate();
}

void VodizadezarStation::RestoreState() {
    if (const MapCell* chair = CellOf(vodizadezarChairPosition); chair && chairPicture)
        chairPicture->SetPosition(chair->cellCenter);
    if (const MapCell* cabinet = CellOf(cabinetPosition); cabinet && cabinetPicture)
        cabinetPicture->SetPosition(cabinet->cellCenter);
    // Comes before the routine starts: only a robot idle on its chair takes the opening leg to the
    // cabinet.
    if (IsActiveAndEnabled()) EnableVodizadezarVisuals();
    if (poopManager && poopManager->HaveVodizadezar() && poopManager->PoopCount() > 0) StartVodizadezarRoutine(false);
}

void VodizadezarStation::StartVodizadezarRoutine(bool hard) {
    if (!IsActiveAndEnabled()) return;
    if (vodizadezarRoutine.IsRunning()) {
        // A running routine finds new mess in the queue by itself, so a soft start leaves it
        // alone; a hard one begins again.
        if (!hard) return;
        StopRoutine(vodizadezarRoutine);
    }
    vodizadezarRoutine = StartRoutine(CleaningRoutine());
}

void VodizadezarStation::NewPoop(const std::shared_ptr<DogPoop>& poop) {
    // Queued even while the service is off: the robot takes what is left once it is on.
    poopQueue.push_back(poop);
    if (poopManager->HaveVodizadezar()) StartVodizadezarRoutine(false);
}

Engine::Core::Routine VodizadezarStation::CleaningRoutine() {
    auto reached = [this] { return ReachedDestination(); };
    auto reachedOrCleaned = [this] { return ReachedDestinationOrPoopCleaned(); };
    // One pass a trip: from the chair (or wherever the robot stands) through every queued mess
    // back to the chair; mess that comes while it sits down starts the next pass.
    for (;;) {
        const Vec3 at = vodizadezar.Position(), chair = chairCell.cellCenter;
        const float dx = at.x - chair.x, dy = at.y - chair.y, dz = at.z - chair.z;
        // Compares squared distance, so the limit is about 0.00001 units: in practice exactly on
        // the chair. A robot restarted elsewhere skips the cabinet and goes straight to the queue.
        if (vodizadezar.State() == VodizadezarState::Idle && dx * dx + dy * dy + dz * dz < 9.99999944e-11f) {
            vodizadezar.SetIdleState(VodizadezarIdleState::Default);
            Go(cabinetPosition);
            // Leaving Idle is what lets OnFrame walk the queued leg; without it the wait below
            // would not end.
            vodizadezar.SetState(VodizadezarState::Moving);
            co_await Engine::Core::WaitUntil{reached};
            FaceWest();
            if (vodizadezarVisuals) vodizadezarVisuals->ManualUpdate();
            co_await Engine::Core::WaitSeconds{CabinetDuration};
            // The cart appears with this state, after the stop at the cabinet.
            vodizadezar.SetState(VodizadezarState::MovingToClean);
            co_await Engine::Core::NextFrame{};
            Go(entrancePosition);
            co_await Engine::Core::WaitUntil{reached};
        }
        for (;;) {
            // The service is checked before each mess, so switching it off lets the current one
            // finish and leaves the rest queued.
            while (!poopQueue.empty() && poopManager->HaveVodizadezar()) {
                targetPoop = std::move(poopQueue.front());
                poopQueue.pop_front();
                // Cleaned by tap or used up since it was announced.
                if (!targetPoop->IsActive()) {
                    targetPoop.reset();
                    co_await Engine::Core::NextFrame{};
                    continue;
                }
                const MapCell* here = CellUnderRobot();
                // Helper paths start at the entrance. From anywhere else, such as the previous
                // mess in the same area, the robot goes straight to the next one and keeps the
                // current helper path for the way back.
                if (here && here->cellId == entrancePosition) {
                    currentHelperPath = &GetHelperPath(targetPoop->GridPosition(), targetPoop->CellFloor());
                    for (auto c : *currentHelperPath) Go(c);
                }
                Go(targetPoop->GridPosition());
                co_await Engine::Core::WaitUntil{reachedOrCleaned};
                if (targetPoop->IsActive()) {
                    const bool flipped = vodizadezarVisuals && vodizadezarVisuals->IsFlipped();
                    // Stands beside the mess, on the side that suits its facing: an offset of
                    // (0.5, 0, 0) becomes (-0.5, 0, 0) when flipped.
                    vodizadezar.SetPosition(targetPoop->Position() + (flipped ? cleanOffset * -1.0f : cleanOffset));
                    // Remembered because the offset can put the robot off any map cell, and
                    // CellUnderRobot then falls back on this one.
                    lastPoopCell = targetPoop->GridPosition();
                    hasLastPoopCell = true;
                    vodizadezar.SetState(VodizadezarState::Cleaning);
                    if (vodizadezarVisuals) vodizadezarVisuals->ManualUpdate();
                    co_await Engine::Core::WaitSeconds{CleanDuration};
                    // The mess may have been cleaned by tap during the wait; only those the robot
                    // ended itself are counted.
                    if (targetPoop->IsActive()) {
                        targetPoop->SetIsActive(false);
                        ++poopsMopped;
                    }
                    // OnFrame does nothing in Cleaning, so the next leg needs a moving state.
                    vodizadezar.SetState(VodizadezarState::MovingToClean);
                } else {
                    // Gone while the robot walked to it: it stops short and moves on.
                    vodizadezar.DestinationQueue()->Clear();
                    vodizadezar.Path()->Flush();
                }
                targetPoop.reset();
                // With the next mess in the same area, the robot skips the way back. Areas without
                // a helper path share one empty list, so they count as the same.
                if (!poopQueue.empty() &&
                    &GetHelperPath(poopQueue.front()->GridPosition(), poopQueue.front()->CellFloor()) ==
                        currentHelperPath)
                    continue;
                // Walks the helper path backwards: out by A, B, C means back by C, B, A and then
                // the entrance.
                for (auto it = currentHelperPath->rbegin(); it != currentHelperPath->rend(); ++it) Go(*it);
                Go(entrancePosition);
                co_await Engine::Core::WaitUntil{reached};
            }
            // After a full return the robot already stands here, and OnFrame ends a leg to its own
            // cell at once.
            Go(entrancePosition);
            co_await Engine::Core::WaitUntil{reached};
            // Mess that came on the way back: out again from the entrance.
            if (poopQueue.empty() || !poopManager->HaveVodizadezar()) break;
        }
        Go(cabinetPosition);
        co_await Engine::Core::WaitUntil{reached};
        // The cart is put away as the stop at the cabinet begins.
        vodizadezar.SetState(VodizadezarState::Moving);
        co_await Engine::Core::WaitSeconds{CabinetDuration};
        Go(vodizadezarChairPosition);
        co_await Engine::Core::WaitUntil{reached};
        FaceWest();
        vodizadezar.SetIdleState(VodizadezarIdleState::SleepSit);
        vodizadezar.SetState(VodizadezarState::Idle);
        if (vodizadezarVisuals) vodizadezarVisuals->ManualUpdate();
        // Otherwise the next pass begins from the chair, with a new trip to the cabinet.
        if (poopQueue.empty()) co_return;
    }
}

}  // namespace Game::Poop
