#pragma once
// What the shipped academy's seat bars must show, checked over a whole game scene: each seat of
// a pictured station in a lesson has one shown bar of the three bar pools over it (the seat plus
// the seat picture's offset, 1.2 up), as full as the lesson; and no bar is out without such a
// seat. Bars riding on students (the wandering rooms' wanderers and the grooming station's seated
// students) are counted apart: no more of them than such students. Used by the game-loop tests
// and the headless scenarios alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/Visuals/MidExamSeatVisual.h"
#include "Game/Station/Visuals/SeatProgressionVisual.h"
#include "Game/Station/Visuals/StudentStationVisual.h"

namespace SeatBarChecks {

struct Counts {
    int seatsInLesson = 0;
    int bars = 0;
};

// A student still seated after its lesson's end (leaving, or waiting for a way out) has no bar:
// the bar ends by itself at the end time. Seats this close to the end are left out either way.
constexpr float NearTheEnd = 0.98f;

// The mid exam seats whose booth plays its sequence: busy past their lesson and its bar.
inline int SeatsHeldByBooths(Engine::Core::Scene& scene) {
    std::vector<Game::Station::Visuals::MidExamSeatVisual*> booths;
    scene.FindAll(booths);
    return static_cast<int>(std::count_if(booths.begin(), booths.end(), [](auto* b) {
        return b->IsPlaying() && b->SeatInfo()->State() == Game::Abstraction::Station::SeatState::Occupied;
    }));
}

inline Counts ExpectEverySeatInALessonShowsItsBar(Engine::Core::Scene& scene, const std::string& when) {
    std::vector<Game::Station::Visuals::SeatProgressionVisualPool*> pools;
    scene.FindAll(pools);
    std::vector<Game::Station::Visuals::SeatProgressionVisual*> bars;
    int riding = 0;
    for (auto* pool : pools)
        for (auto* bar : pool->ActiveVisuals()) {
            auto* parent = bar->Object().Parent();
            if (parent && !parent->GetComponent<Game::Station::Visuals::SeatProgressionVisualPool>())
                ++riding;
            else
                bars.push_back(bar);
        }
    std::vector<Game::Station::AdvancedGenerationStudentStation*> wandering;
    scene.FindAll(wandering);
    int riders = 0;
    for (auto* room : wandering) {
        riders += static_cast<int>(room->WanderingStudents().size());
        for (auto* seat : room->StationState()->SeatInfo())
            riders += seat->State() == Game::Abstraction::Station::SeatState::Occupied ? 1 : 0;
    }
    EXPECT_LE(riding, riders) << when << ": a bar rides on a student who neither wanders nor sits in a wandering room";
    // Every picture over a plain station, the generation room's included.
    std::vector<Game::Station::Visuals::StudentStationVisualBase<Game::Station::StudentStationBase>*> visuals;
    scene.FindAll(visuals);
    EXPECT_FALSE(visuals.empty()) << when;
    Counts counts;
    counts.bars = static_cast<int>(bars.size());
    std::vector<Game::Station::Visuals::SeatProgressionVisual*> matched;
    int nearTheEnd = 0;
    for (auto* visual : visuals)
        for (auto* seatPicture : visual->SeatVisuals()) {
            std::vector<Game::Abstraction::Station::IStudentSeatInfo*> seats{seatPicture->SeatInfo()};
            seats.insert(seats.end(), seatPicture->SecondarySeats().begin(), seatPicture->SecondarySeats().end());
            for (auto* seat : seats) {
                if (seat->State() != Game::Abstraction::Station::SeatState::Occupied) continue;
                if (seat->Progress() >= NearTheEnd) {
                    ++nearTheEnd;
                    continue;
                }
                ++counts.seatsInLesson;
                const auto at = seat->WorldPosition();
                const auto bar = std::find_if(bars.begin(), bars.end(), [&](Game::Station::Visuals::SeatProgressionVisual* b) {
                    const auto p = b->GetTransform().Position();
                    return std::abs(p.x - at.x) < 1e-3 && std::abs(p.y - (at.y + 1.2f)) < 1e-3;
                });
                if (bar == bars.end()) {
                    ADD_FAILURE() << when << ", " << visual->Station()->Name() << ": a seat in a lesson without a bar at "
                                  << at.x << ", " << at.y << ", progress " << seat->Progress();
                    continue;
                }
                matched.push_back(*bar);
                EXPECT_TRUE((*bar)->Object().ActiveInHierarchy()) << when << ", " << visual->Station()->Name();
                EXPECT_TRUE((*bar)->IsShown()) << when << ", " << visual->Station()->Name();
                EXPECT_NEAR((*bar)->Progression(), seat->Progress(), 0.05) << when << ", " << visual->Station()->Name();
            }
        }
    // Every bar out belongs to a seat in its lesson (or one a frame from its end).
    std::sort(matched.begin(), matched.end());
    EXPECT_EQ(std::adjacent_find(matched.begin(), matched.end()), matched.end()) << when << ": two seats share a bar";
    EXPECT_GE(counts.bars, counts.seatsInLesson) << when;
    EXPECT_LE(counts.bars, counts.seatsInLesson + nearTheEnd) << when << ": a bar is out with no lesson under it";
    return counts;
}

}  // namespace SeatBarChecks
