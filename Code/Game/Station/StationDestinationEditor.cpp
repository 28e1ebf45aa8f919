/*
 * Binds an itinerary step's station data to the live side rooms by name, so the step can hand out
 * station pointers.
 */
#include "Game/Station/StationDestinationEditor.h"

#include "Engine/Core/Log.h"
#include "Framework/Core/CaseFolding.h"
#include "Game/Abstraction/Station/IStudentStation.h"

namespace Game::Station {

namespace {
// Null entries are skipped and the first match wins; null means no station has that name.
Abstraction::Station::IStudentStation* Named(const std::vector<Abstraction::Station::IStudentStation*>& stations,
                                             const std::string& name) {
    for (auto* s : stations)
        if (s && Framework::Core::EqualsOrdinalIgnoreCase(s->Name(), name)) return s;
    return nullptr;
}
}  // namespace

void StationDestinationEditor::FindStation(const std::vector<Abstraction::Station::IStudentStation*>& stations) {
    // Cleared first, so a second call cannot keep an earlier binding when haveFallback is off.
    fallbackStudentStation = nullptr;
    if (haveFallback) {
        fallbackStudentStation = fallbackStation ? Named(stations, fallbackStation->Name()) : nullptr;
        if (!fallbackStudentStation) Engine::Core::Log::Error("Could not find station fallback in the list provided.");
    }
    studentStation = station ? Named(stations, station->Name()) : nullptr;
    if (!studentStation) Engine::Core::Log::Error("Could not find station index in the list provided.");
}

}  // namespace Game::Station
