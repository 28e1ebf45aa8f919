// The shipped academy headless from the rooms' save fixture (Tests/fixtures/saves/Rooms: every
// room and seat bought, Classroom 1 past its first major level with booster and teacher), on
// the fixed seed with a crowd of 300 held, for an hour of game time: what must hold whatever the
// rooms' pictures play. No seat stays paused longer than its lesson plus the longest scene a
// picture plays, nor holds its student longer; an exam's student leaves its seat only once the
// seat's time is over; every student leaving the bonding yard or the grooming station has its
// own dog with it, following and shown as its rank shows it; the yard's free cells and those its
// dogs hold are always its area. Half-way through, a save and a
// restore bring back every seated and wandering student: the same students (by rank and dog),
// on the same seats or cells, with the same time left. And the watch names a seat paused for
// good. Labelled long: the hour takes a while.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"
#include "Game/Station/Visuals/BondingYardVisual.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Student/Dog/DogVisual.h"
#include "Game/Student/Visuals/StudentVisualsPool.h"

namespace {

using Game::Abstraction::Station::IStudentSeat;
using Game::Abstraction::Station::IStudentStation;
using Game::Abstraction::Student::IStudent;
using Game::Autoplay::HeadlessAcademy;
using ShippedAcademy::FramesPerMinute;
using ShippedAcademy::Scratch;

constexpr size_t Crowd = 300;
// The longest scene a room's picture plays while it holds a seat or its student (a mid exam
// booth's 0.6 + 4.6 s, a final exam lane's walk through its five tests to the judge). A gate
// that waits on a clip event or tween end that never comes holds its seat past it.
constexpr double LongestRoomSequence = 30;
constexpr double Frame = HeadlessAcademy::Frame;
// How far a dog that walks with its student stands from it (its picture's offset beside it).
constexpr float DogBesideStudent = 1.5f;

std::vector<IStudentStation*> EveryStation(HeadlessAcademy& academy) {
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    std::vector<IStudentStation*> all(stations.MainStations().begin(), stations.MainStations().end());
    all.insert(all.end(), stations.SideStations().begin(), stations.SideStations().end());
    return all;
}

double Now(HeadlessAcademy& academy) {
    return academy.App().GetTime().time;
}

// Watches every seat and the wandering rooms' leavers while the academy plays, and names each
// breach once.
class RoomWatch {
public:
    explicit RoomWatch(HeadlessAcademy& academy) : academy(academy) {
        for (IStudentStation* station : EveryStation(academy)) {
            const bool exam = dynamic_cast<Game::Station::State::ExamStationState*>(station->State()) != nullptr;
            const auto& seats = station->State()->SeatInfo();
            for (size_t i = 0; i < seats.size(); ++i)
                this->seats.push_back(Seat{station->Name() + " seat " + std::to_string(i), seats[i], exam});
        }
        // Connected once the list no longer moves.
        for (auto& seat : this->seats) {
            Seat* s = &seat;
            connections += s->info->StudentStarted().Connect([this, s](IStudent*, float time, float end) {
                s->lesson = time;
                s->startedAt = Now(this->academy);
                s->endsAt = end;
                s->holding = true;
            });
            connections += s->info->StudentFinished().Connect([this, s](IStudent*) { Finished(*s); });
        }
        auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
        connections += stations.StudentFinished().Connect([this](IStudentStation* station, IStudent* student) {
            if (dynamic_cast<Game::Station::AdvancedGenerationStudentStation*>(station))
                leavers.push_back({station->Name(), student});
        });
        pictures = academy.Game()->GetScene().FindFirst<Game::Student::Visuals::StudentVisualsPool>();
        yard = academy.Game()->GetScene().FindFirst<Game::Station::Visuals::BondingYardVisual>();
        EXPECT_NE(yard, nullptr) << "the bonding yard's picture";
    }

    // One frame with the crowd held; the checks of the frame before run first, so the pictures
    // had a frame to answer the events.
    void Frames(long n) {
        for (long i = 0; i < n; ++i) {
            Game::Autoplay::HoldCrowd(*academy.Game(), Crowd);
            academy.Step();
            CheckLeavers();
            CheckSeats();
            CheckYardCells();
        }
    }

    size_t ExamFinishes() const { return examFinishes; }
    size_t LeaversChecked() const { return leaversChecked; }
    size_t LeaversWithDogsDrawn() const { return leaversDrawn; }

private:
    struct Seat {
        std::string name;
        Game::Abstraction::Station::IStudentSeatInfo* info;
        bool exam;
        float lesson = 0;
        double startedAt = 0;
        double endsAt = 0;
        bool holding = false;
        double pausedSince = -1;
        bool reported = false;
    };
    struct Leaver {
        std::string station;
        IStudent* student;
    };

    void Report(Seat& seat, const std::string& what) {
        if (seat.reported) return;
        seat.reported = true;
        ADD_FAILURE() << seat.name << " at " << Now(academy) << " s: " << what;
    }

    void Finished(Seat& seat) {
        const double now = Now(academy);
        if (seat.exam && seat.holding) {
            ++examFinishes;
            if (now + Frame < seat.endsAt)
                Report(seat, "its exam student left at " + std::to_string(now) + " s, before the seat's time ended at " +
                                 std::to_string(seat.endsAt) + " s");
        }
        seat.holding = false;
    }

    void CheckSeats() {
        const double now = Now(academy);
        for (auto& seat : seats) {
            const double bound = seat.lesson + LongestRoomSequence + Frame;
            // A seat released without a finish (its student taken away) holds nobody.
            if (auto* placed = dynamic_cast<IStudentSeat*>(seat.info); placed && !placed->CurrentStudent())
                seat.holding = false;
            if (seat.holding && now - seat.startedAt > bound)
                Report(seat, "holds its student " + std::to_string(now - seat.startedAt) + " s, a lesson of " +
                                 std::to_string(seat.lesson) + " s");
            if (!seat.info->IsPaused()) {
                seat.pausedSince = -1;
                continue;
            }
            if (seat.pausedSince < 0) seat.pausedSince = now;
            if (now - seat.pausedSince > bound)
                Report(seat, "paused for " + std::to_string(now - seat.pausedSince) + " s, a lesson of " +
                                 std::to_string(seat.lesson) + " s");
        }
    }

    void CheckLeavers() {
        for (const auto& [station, student] : leavers) {
            ++leaversChecked;
            const std::string who = station + ": a leaver of rank " + std::to_string(student->Rank());
            auto* dog = student->Dog();
            ASSERT_NE(dog, nullptr) << who;
            EXPECT_EQ(dog->Student(), student) << who;
            auto* picture = pictures ? pictures->VisualOf(student->StudentId()) : nullptr;
            ASSERT_NE(picture, nullptr) << who << " has no picture";
            auto* drawn = dynamic_cast<Game::Student::Dog::DogVisual*>(dog->Visual());
            ASSERT_NE(drawn, nullptr) << who << " has no dog picture";
            EXPECT_EQ(picture->DogPicture(), drawn) << who << " walks with another dog's picture";
            EXPECT_TRUE(drawn->IsActive() && drawn->Object().ActiveInHierarchy()) << who << ": its dog is hidden";
            EXPECT_TRUE(drawn->IsFollowing()) << who << ": its dog is left behind";
            EXPECT_EQ(drawn->Sprite()->Enabled(), student->Rank() >= 7) << who;
            const auto apart = drawn->Position() - student->Transform()->Position();
            EXPECT_LE(std::hypot(apart.x, apart.y), DogBesideStudent) << who << ": its dog is elsewhere";
            leaversDrawn += drawn->Sprite()->Enabled() ? 1 : 0;
        }
        leavers.clear();
    }

    // The yard's free cells and those its dogs hold are its area, each cell once.
    void CheckYardCells() {
        if (!yard || yardReported) return;
        std::multiset<Engine::Core::Vec3Int> cells, area;
        for (const auto& c : yard->FreeCells()) cells.insert(c.cellId);
        for (const auto& [id, dog] : yard->ActiveDogs())
            if (const auto held = yard->HeldCell(*dog)) cells.insert(held->cellId);
        for (const auto& c : yard->AreaCells()) area.insert(c.cellId);
        if (cells != area) {
            yardReported = true;
            ADD_FAILURE() << "the yard at " << Now(academy) << " s: " << cells.size() << " free and held cells, an area of "
                          << area.size();
        }
    }

    HeadlessAcademy& academy;
    Game::Station::Visuals::BondingYardVisual* yard = nullptr;
    bool yardReported = false;
    std::vector<Seat> seats;
    std::vector<Leaver> leavers;
    Game::Student::Visuals::StudentVisualsPool* pictures = nullptr;
    Engine::Core::Connections connections;
    size_t examFinishes = 0;
    size_t leaversChecked = 0;
    size_t leaversDrawn = 0;
};

// A student told apart from the others across a restore, which numbers the students afresh:
// its rank and its dog's mess chance (drawn for each dog).
using Fingerprint = std::tuple<uint32_t, float>;
Fingerprint FingerprintOf(IStudent* s) {
    return {s->Rank(), s->Dog() ? s->Dog()->PoopChance() : -1.0f};
}

// Where each seated and wandering student is and how long it has left: by station and seat
// (or wander cell), the student and its time left.
struct Placed {
    Fingerprint student;
    double left;
};
using Placements = std::map<std::string, Placed>;

Placements SeatedAndWandering(HeadlessAcademy& academy) {
    Placements out;
    const double now = Now(academy);
    for (IStudentStation* station : EveryStation(academy)) {
        const auto& seats = station->State()->SeatInfo();
        for (size_t i = 0; i < seats.size(); ++i) {
            auto* seat = dynamic_cast<IStudentSeat*>(seats[i]);
            if (!seat || !seat->CurrentStudent()) continue;
            IStudent* s = seat->CurrentStudent();
            out[station->Name() + " seat " + std::to_string(i)] = {FingerprintOf(s), s->RemainingTime()};
        }
        if (auto* w = dynamic_cast<Game::Station::AdvancedGenerationStudentStation*>(station))
            for (const auto& wanderer : w->WanderingStudents()) {
                // The cell it stands on, which the station saves (one walking to its next cell
                // comes back where it stood, and wanders on from there).
                const auto cell = wanderer.student->Path()->CurrentCell().cellId;
                out[station->Name() + " cell " + std::to_string(cell.x) + "," + std::to_string(cell.y)] = {
                    FingerprintOf(wanderer.student), wanderer.endTime - now};
            }
    }
    return out;
}

// Whether some wandering room's wanderers meet `holds`.
template <class Holds>
bool AnyWanderingRoom(HeadlessAcademy& academy, Holds holds) {
    for (IStudentStation* station : EveryStation(academy))
        if (auto* w = dynamic_cast<Game::Station::AdvancedGenerationStudentStation*>(station); w && holds(*w))
            return true;
    return false;
}

bool AnyoneWanders(HeadlessAcademy& academy) {
    return AnyWanderingRoom(academy, [](const auto& w) { return !w.WanderingStudents().empty(); });
}

// Whether every restored wanderer has found its student again.
bool EveryWandererBack(HeadlessAcademy& academy) {
    return !AnyWanderingRoom(academy, [](const auto& w) { return !w.PendingWanderingStudents().empty(); });
}

void CopyTheRoomsSave(const Scratch& folder) {
    std::filesystem::copy(std::filesystem::path(ACADEMY_TEST_FIXTURES) / "saves" / "Rooms", folder.Path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder.Path() / "README.md");
}

// The watch itself: a gate that never opens (a seat paused for good, as a picture waiting on an
// event its clip lacks would leave it) is named once its lesson and the longest scene are over.
TEST(RoomsScenario, ASeatPausedForGoodIsNamed) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Scratch folder;
    CopyTheRoomsSave(folder);
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.Path());
    ASSERT_TRUE(academy.StartGame());
    RoomWatch watch(academy);
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    // The desk's plain seats: no picture there pauses or resumes a seat of its own accord (the
    // booths and lanes resume theirs at their scene's end).
    auto* desk = stations.MainStations().at(0);
    ASSERT_EQ(desk->Name(), "Registration Desk");
    auto* seat = desk->State()->SeatInfo().at(0);
    seat->SetIsPaused(true);
    const long frames = static_cast<long>((desk->State()->GetProcessingTime(0, true) + LongestRoomSequence) * 60) + 120;
    EXPECT_NONFATAL_FAILURE(watch.Frames(frames), "Registration Desk seat 0");
}

TEST(RoomsScenario, AnHourFromTheRoomsSaveKeepsEverySeatMovingAndSaveAndRestoreResumesEveryStudent) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Scratch folder;
    CopyTheRoomsSave(folder);
    Placements before;
    size_t examFinishes = 0, leavers = 0, drawn = 0;
    {
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.Path());
        ASSERT_TRUE(academy.StartGame());
        RoomWatch watch(academy);
        watch.Frames(30 * FramesPerMinute);
        // The save is taken while someone wanders (the wandering rooms are visited in waves).
        for (long i = 0; i < 10 * FramesPerMinute && !AnyoneWanders(academy); ++i) watch.Frames(1);
        examFinishes += watch.ExamFinishes();
        leavers += watch.LeaversChecked();
        drawn += watch.LeaversWithDogsDrawn();
        if (HasFailure()) return;
        // Game time stands still while the records are written one a frame.
        academy.App().SetTimeScale(0);
        academy.Step();
        before = SeatedAndWandering(academy);
        ShippedAcademy::SaveNow(academy);
    }
    ASSERT_GT(before.size(), 40u) << "the academy is not busy";
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& p) { return p.first.find(" cell ") != std::string::npos; }))
        << "nobody wanders";

    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, folder.Path());
    ASSERT_TRUE(academy.StartGame());
    RoomWatch watch(academy);
    // Compared with game time standing still, so nobody's time has run on.
    academy.App().SetTimeScale(0);
    ASSERT_TRUE(academy.StepUntil([&] { return EveryWandererBack(academy); }, 60));
    const auto after = SeatedAndWandering(academy);
    academy.App().SetTimeScale(1);
    for (const auto& [where, placed] : before) {
        const auto found = after.find(where);
        if (found == after.end()) {
            ADD_FAILURE() << where << ": its student did not come back";
            continue;
        }
        EXPECT_EQ(found->second.student, placed.student) << where << ": another student";
        // The frame in which the restored game finishes its initialisation runs the lessons once.
        EXPECT_NEAR(found->second.left, placed.left, Frame + 0.001) << where << ": another time left";
    }
    EXPECT_EQ(after.size(), before.size()) << "students seated or wandering that were not";

    watch.Frames(30 * FramesPerMinute);
    examFinishes += watch.ExamFinishes();
    leavers += watch.LeaversChecked();
    drawn += watch.LeaversWithDogsDrawn();
    EXPECT_GT(examFinishes, 100u) << "the exams saw too few students to tell";
    EXPECT_GT(leavers, 50u) << "the wandering rooms saw too few students to tell";
    EXPECT_GT(drawn, 0u) << "no leaver's dog was drawn";
}

}  // namespace
