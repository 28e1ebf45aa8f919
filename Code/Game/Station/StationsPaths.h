#pragma once
// A set of alternative itineraries, with the cells walked before the first of them.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Station/StationPath.h"

namespace Game::Station {

struct StationsPaths {
    std::vector<Engine::Core::Vec3Int> prePath;
    std::vector<StationPath> paths;

    template <class V>
    void Fields(V& v) {
        v("prePath", prePath)("paths", paths);
    }

    // Binds every step of every itinerary to the stations (the side rooms).
    void Initialize(const std::vector<Abstraction::Station::IStudentStation*>& stations);
    // Clears the student's route and fills it with one of the itineraries valid now, drawn at
    // random, queueing the pre-path cells after it; with none valid the route stays empty and
    // nothing is queued. False then.
    bool GetDirections(Abstraction::Student::IStudent* student);

private:
    std::vector<StationPath*> cache;
};

}  // namespace Game::Station
