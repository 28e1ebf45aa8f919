/*
 * Leads a student along a route of station steps, one station per call. pathIndex is the next step
 * to try, and TryGetNextStation moves it past closed stations until one is open or the steps run
 * out. Serialize turns the route into station names and an index, and Deserialize looks the names
 * up again through the manager. Steps given to AddDestination are only pointed to and must outlive
 * their use here, while steps rebuilt by Deserialize are held in owned.
 */
#include "Game/Station/StationDirections.h"

#include "Engine/Core/Log.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Engine/Storage/TextEncoding.h"

namespace Game::Station {

using Abstraction::Station::IStudentStation;

namespace {
// A null station or one without a state counts as closed.
bool Open(const IStudentStation* s) {
    return s && s->State() && s->State()->IsUnlocked();
}
}  // namespace

StationDirections::StationDirections() {
    destinations.reserve(8);
}
StationDirections::~StationDirections() = default;

void StationDirections::Clear() {
    destinations.clear();
    owned.clear();
    pathIndex = 0;
}

void StationDirections::AddDestination(Abstraction::Station::IStationDestination* destination) {
    destinations.push_back(destination);
    // A new step reopens a finished route: with 3 steps walked pathIndex is 3, and a fourth makes
    // the size 4, so 3 >= 4 is false.
    if (isFinished) isFinished = pathIndex >= static_cast<int32_t>(destinations.size());
}

bool StationDirections::TryGetNextStation(Abstraction::Student::IStudent* student, IStudentStation*& studentStation) {
    studentStation = nullptr;
    std::span<const Engine::Core::Vec3Int> goBefore;
    for (;;) {
        if (pathIndex < 0 || pathIndex >= static_cast<int32_t>(destinations.size())) {
            isFinished = true;
            return false;
        }
        auto* step = destinations[static_cast<size_t>(pathIndex)];
        // Advanced before the checks, so a skipped step is not tried again and a saved index
        // already points past the station handed out.
        ++pathIndex;
        if (!step) continue;
        currentStation = step->Station();
        goBefore = step->GoBefore();
        IStudentStation* fallback = step->FallBackStation();
        // The fall-back takes over from a full queue only if it is open itself; otherwise the
        // student still gets the full station.
        if (fallback && Open(fallback) && currentStation && currentStation->State() &&
            currentStation->State()->IsQueueFull())
            currentStation = fallback;
        // A step without a station (one the scene's itinerary could not bind) is skipped like a
        // locked one, unless its fall-back stands in.
        if (!currentStation && Open(fallback)) currentStation = fallback;
        if (Open(currentStation)) break;
    }
    // Queued only once a step is chosen, so the cells of skipped steps are not walked. The cells
    // belong to the step and are the same when its fall-back was taken.
    if (student)
        for (auto c : goBefore) student->DestinationQueue()->Enqueue(c);
    studentStation = currentStation;
    isFinished = false;
    return true;
}

Abstraction::Station::SerializedStationDirections StationDirections::Serialize() {
    Abstraction::Station::SerializedStationDirections d;
    d.destinations.reserve(destinations.size());
    for (auto* step : destinations)
        if (step) d.destinations.push_back(step->Serialize());
    d.isFinished = isFinished;
    d.index = pathIndex;
    d.currentStation = currentStation ? currentStation->Name() : std::string();
    return d;
}

void StationDirections::Deserialize(const Abstraction::Station::SerializedStationDirections& data,
                                    Abstraction::Station::IStudentStationManager* manager) {
    Clear();
    currentStationMissing = false;
    // A saved finished route is finished here too, whatever the reused route said before.
    if (data.isFinished) {
        isFinished = true;
        return;
    }
    pathIndex = data.index;
    currentStation = manager && !data.currentStation.empty() ? manager->GetStation(data.currentStation) : nullptr;
    if (!currentStation && !data.currentStation.empty()) {
        currentStationMissing = true;
        Engine::Core::Log::Warning("A saved route names the station '{}', which the academy does not have",
                                   Engine::Storage::ForLog(data.currentStation));
    }
    for (size_t i = 0; i < data.destinations.size(); ++i) {
        const auto& saved = data.destinations[i];
        IStudentStation* station =
            manager && !saved.destination.empty() ? manager->GetStation(saved.destination) : nullptr;
        IStudentStation* fallback = manager && !saved.fallback.empty() ? manager->GetStation(saved.fallback) : nullptr;
        // One of the two is enough to keep the step, as TryGetNextStation can work with either.
        if (!station && !fallback) {
            Engine::Core::Log::Warning(
                "A saved route step names neither a station nor a fall-back the academy has "
                "('{}', '{}'); it is dropped",
                saved.destination, saved.fallback);
            // The steps after it move up, so the index of the next step follows them.
            if (static_cast<int32_t>(i) < data.index) --pathIndex;
            continue;
        }
        owned.push_back(std::make_unique<BasicStationDestination>(station, fallback, saved.goBefore));
        // The step lives on the heap, so this pointer stays valid when owned grows.
        destinations.push_back(owned.back().get());
    }
    isFinished = false;
}

}  // namespace Game::Station
