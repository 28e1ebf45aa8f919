/*
 * Turns a route step into a record that refers to stations by name instead of by pointer, and
 * tells whether the step leads to an open station.
 */
#include "Game/Station/BasicStationDestination.h"

#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace Game::Station {

namespace {
// A null station or one without a state counts as closed; the order of the tests guards each
// dereference.
bool Open(const Abstraction::Station::IStudentStation* station) {
    return station && station->State() && station->State()->IsUnlocked();
}
}  // namespace

Abstraction::Station::SerializedStationDestination BasicStationDestination::Serialize() {
    Abstraction::Station::SerializedStationDestination d;
    if (studentStation) d.destination = studentStation->Name();
    if (fallbackStudentStation) d.fallback = fallbackStudentStation->Name();
    d.goBefore.assign(goBefore.begin(), goBefore.end());
    return d;
}

bool BasicStationDestination::IsValid() const {
    return Open(studentStation) || Open(fallbackStudentStation);
}

}  // namespace Game::Station
