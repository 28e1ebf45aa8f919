#pragma once
// The three itinerary sets of the side rooms: after passing the mid exam, after leaving once
// past the mid exam (failed, or with nothing left to learn), and after passing the final exam.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Station/StationsPaths.h"

namespace Game::Station {

struct SideStationPaths {
    StationsPaths passedMidExam;
    StationsPaths failedAfterMidExam;
    StationsPaths passedFinalExam;

    template <class V>
    void Fields(V& v) {
        v("passedMidExam", passedMidExam)("failedAfterMidExam", failedAfterMidExam)("passedFinalExam", passedFinalExam);
    }

    void Initialize(const std::vector<Abstraction::Station::IStudentStation*>& sideRooms) {
        passedMidExam.Initialize(sideRooms);
        failedAfterMidExam.Initialize(sideRooms);
        passedFinalExam.Initialize(sideRooms);
    }
    StationsPaths& PassedMidExam() { return passedMidExam; }
    StationsPaths& FailedAfterMidExam() { return failedAfterMidExam; }
    StationsPaths& PassedFinalExam() { return passedFinalExam; }
};

}  // namespace Game::Station
