/*
 * Gives a student one of the itineraries that can be visited now; Initialize has to bind the steps
 * to stations first.
 */
#include "Game/Station/StationsPaths.h"

#include "Engine/Core/Application.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/Station/IStationDirections.h"

namespace Game::Station {

void StationsPaths::Initialize(const std::vector<Abstraction::Station::IStudentStation*>& stations) {
    for (auto& path : paths)
        for (auto& step : path.destinations) step.FindStation(stations);
    // The cache never holds more than one entry per itinerary, so filling it later needs no new
    // allocation.
    cache.reserve(paths.size());
}

bool StationsPaths::GetDirections(Abstraction::Student::IStudent* student) {
    auto* route = student->Directions();
    if (!route) return false;
    route->Clear();
    cache.clear();
    for (auto& path : paths)
        if (path.IsValid()) cache.push_back(&path);
    if (cache.empty()) return false;
    const int32_t pick = Engine::Core::Application::Current().Random().Range(0, static_cast<int32_t>(cache.size()));
    // The route gets pointers to these steps, so the lists must not be resized while a route uses
    // them.
    for (auto& step : cache[static_cast<size_t>(pick)]->destinations) route->AddDestination(&step);
    for (auto c : prePath) student->DestinationQueue()->Enqueue(c);
    return true;
}

}  // namespace Game::Station
