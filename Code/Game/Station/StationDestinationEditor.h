#pragma once
// A step of an itinerary as the scene gives it: the side room's station data, an optional
// fall-back, and the cells to walk first. FindStation binds the data to the side rooms.
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Station/BasicStationDestination.h"
#include "Game/Station/Data/StudentStationData.h"

namespace Game::Station {

class StationDestinationEditor final : public BasicStationDestination {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("station", station);
        v("haveFallback", haveFallback)("fallbackStation", fallbackStation)("goBefore", goBefore);
    }

    // Finds the station (and the fall-back) among stations by name, ignoring case; a name not
    // found is logged and leaves the step without it.
    void FindStation(const std::vector<Abstraction::Station::IStudentStation*>& stations);

    Data::StudentStationData* StationData() const { return station; }
    Data::StudentStationData* FallbackData() const { return haveFallback ? fallbackStation : nullptr; }

private:
    Data::StudentStationData* station = nullptr;
    bool haveFallback = false;
    Data::StudentStationData* fallbackStation = nullptr;
};

}  // namespace Game::Station
