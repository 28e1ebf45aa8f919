// The bonding yard's picture on the side-room square: yard dogs in place of the students' own,
// roaming a five-cell area ((1..3, 2..3) less (2, 2)), the start cell (0, 1) and the exit cell
// (0, 2) beside it. The free and held cells always make up the area, whatever the dogs do.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Game/Core/Constants.h"
#include "Game/Station/RoomPictureFakes.h"
#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/Visuals/BondingYardVisual.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Station::Visuals::BondingYardVisual;
using Game::Station::Visuals::PropDogVisual;
using RoomPictureTests::DogOwner;

const char* const YardPicture = R"(,
      {"name": "Students", "components": [{"type": "StudentFakeStudentManager"}, {"type": "PoolManager"}]},
      {"name": "Dog Template", "active": false, "children": [
        {"name": "Dog", "components": [{"type": "SpriteRenderer"},
          {"type": "PropDogVisual", "spriteRenderer": "Dog Template/Dog#SpriteRenderer"}]}]},
      {"name": "Yard Picture", "components": [{"type": "BondingYardVisual", "parent": "Yard#BondingYard",
        "visualsTransform": "Yard Picture/Visuals", "propDogTemplate": "Dog Template/Dog#PropDogVisual",
        "dogFirstPosition": [0, 1], "dogAreaStart": [1, 3], "dogAreaDimensions": [2, 3],
        "dogAreaCellsToExclude": [[2, 2]]}], "children": [{"name": "Visuals"}]})";

// Students are held by unique_ptr because the events and the visual work with raw pointers to
// them, which must stay valid while the vector grows.
struct Yard : SideRoomTests::SideRoomWorld {
    Yard() : SideRoomWorld(true, false, YardPicture) {
        auto* scene = app.CurrentScene();
        visual = scene->Find("Yard Picture")->GetComponent<BondingYardVisual>();
        students = scene->FindFirst<StudentTests::FakeStudentManager>();
        yard = Find<Game::Station::BondingYard>("Yard");
        app.StepFrames(1);
        yard->Initialize(0, false);
    }
    // Ids count up from 1 in order of creation. With pictured false the student starts without a
    // picture and gets one later through Bind.
    DogOwner& Student(bool pictured = true) {
        auto& s = *owners.emplace_back(std::make_unique<DogOwner>(static_cast<int32_t>(owners.size() + 1), pictured));
        s.transform = &app.CurrentScene()->CreateObject("Student").GetTransform();
        return s;
    }
    // Steps 0.05 s at a time, so Run(0.05f) is exactly one frame. The time scale is set again
    // before each step so that game time keeps moving even if something has changed it.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            app.SetTimeScale(1);
            app.Step(0.05);
            CheckCells();
        }
    }
    // Free and held cells are the area, each once.
    void CheckCells() {
        // A multiset keeps duplicates: a cell that is both free and held, or held by two dogs,
        // makes the comparison fail, where a set would hide it. Dogs that hold no cell, such as
        // one on the start cell, add nothing.
        std::multiset<Vec3Int> cells;
        for (const auto& c : visual->FreeCells()) cells.insert(c.cellId);
        for (const auto& [id, dog] : visual->ActiveDogs())
            if (const auto held = visual->HeldCell(*dog)) cells.insert(held->cellId);
        std::multiset<Vec3Int> area;
        for (const auto& c : visual->AreaCells()) area.insert(c.cellId);
        // The failure is not fatal, so the run goes on and faults counts the bad steps. The two
        // sizes in the message can be equal, when one cell is lost and another doubled.
        if (cells != area) {
            ADD_FAILURE() << "free and held cells: " << cells.size() << ", the area: " << area.size();
            ++faults;
        }
    }
    bool InArea(Vec3Int c) const {
        return std::any_of(visual->AreaCells().begin(), visual->AreaCells().end(),
                           [&](const auto& a) { return a.cellId == c; });
    }
    Engine::Core::Vec3 Centre(Vec3Int c) const { return manager->MapCells().at(c).cellCenter; }

    BondingYardVisual* visual = nullptr;
    StudentTests::FakeStudentManager* students = nullptr;
    Game::Station::BondingYard* yard = nullptr;
    std::vector<std::unique_ptr<DogOwner>> owners;
    int faults = 0;
};

TEST(BondingYardVisual, TheAreaIsItsRectangleOnTheMapLessTheExclusions) {
    Yard w;
    std::set<Vec3Int> area;
    for (const auto& c : w.visual->AreaCells()) area.insert(c.cellId);
    // Start (1, 3) with dimensions [2, 3] means two rows going down and three columns going right:
    // y 3 and 2, x 1 to 3, six cells. Excluding (2, 2) leaves five.
    EXPECT_EQ(area, (std::set<Vec3Int>{{1, 3, 0}, {2, 3, 0}, {3, 3, 0}, {1, 2, 0}, {3, 2, 0}}));
    EXPECT_EQ(w.visual->FreeCells().size(), 5u);
}

TEST(BondingYardVisual, ARestoredWandererGetsItsYardDogOutRoamingOnlyWhenWellIntoItsWalk) {
    struct Case {
        float elapsed;
        bool roaming;
    };
    for (const Case c : {Case{10, true}, {2, false}}) {
        SCOPED_TRACE(c.elapsed);
        Yard w;
        auto& s = w.Student();
        // The last argument is the time the walk ends. With 10 s elapsed of 30 it is 20 s from
        // now, with 2 s elapsed 28 s. The cases only fix that the change to roaming lies somewhere
        // between 2 and 10 s.
        w.yard->StudentStartedWandering().Raise(&s, 30, w.Now() + 30 - c.elapsed);
        EXPECT_FALSE(s.picture.active) << "the student's own dog is hidden";
        auto* dog = w.visual->YardDog(s.StudentId());
        ASSERT_NE(dog, nullptr);
        EXPECT_TRUE(dog->UpdateMovement());
        if (c.roaming) {
            EXPECT_TRUE(w.InArea(dog->CurrentCell().cellId));
            EXPECT_EQ(w.visual->FreeCells().size(), 4u) << "the dog holds its cell";
        } else {
            EXPECT_EQ(dog->CurrentCell().cellId, Vec3Int(0, 1, 0));
            EXPECT_FLOAT_EQ(dog->GetTransform().Position().x, w.Centre({0, 1, 0}).x);
            EXPECT_EQ(dog->LookDirection(), Game::Core::Constants::DirectionSouth);
            // The start cell lies outside the area, so a dog standing there holds nothing and all
            // five cells stay free.
            EXPECT_EQ(w.visual->FreeCells().size(), 5u);
        }
        w.CheckCells();
    }
}

TEST(BondingYardVisual, AStudentRestoredIntoTheSeatHasItsDogHiddenOnceItExistsAndTheYardDogAtTheExit) {
    Yard w;
    auto& s = w.Student(false);
    s.SetRemainingTime(2);
    // Two of the four seconds in the seat are left. The yard dog is put straight on the exit cell
    // with no walk, while hiding the student's own dog has to wait because there is no picture
    // yet.
    w.yard->StationState()->SeatInfo()[0]->StudentStarted().Raise(&s, 4, w.Now() + 2);
    auto* dog = w.visual->YardDog(s.StudentId());
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->CurrentCell().cellId, Vec3Int(0, 2, 0));
    EXPECT_EQ(dog->LookDirection(), Game::Core::Constants::DirectionNorth);
    w.Run(0.2f);
    // The new picture shows at first; the visual hides it on its next step, which is why exactly
    // one frame follows.
    s.Bind();
    EXPECT_TRUE(s.picture.active);
    w.Run(0.05f);
    EXPECT_FALSE(s.picture.active) << "hidden in the frame after its picture exists";
    EXPECT_EQ(w.visual->FreeCells().size(), 5u);
}

TEST(BondingYardVisual, YardDogsRoamSitAndGoBackToThePoolKeepingEveryCellOnce) {
    Yard w;
    std::vector<DogOwner*> walkers;
    for (int i = 0; i < 6; ++i) {
        walkers.push_back(&w.Student());
        w.yard->StudentStartedWandering().Raise(walkers.back(), 30, 0);
    }
    // Longer than the 30 s walks, yet every yard dog is still out afterwards: here they leave on
    // events, not when the time runs out.
    w.Run(40);
    EXPECT_EQ(w.faults, 0);
    // Together with zero faults this means that five different dogs hold one area cell each, which
    // leaves the sixth without one.
    EXPECT_TRUE(w.visual->FreeCells().empty()) << "six dogs, five cells";
    int standingOnStart = 0;
    for (auto* s : walkers)
        standingOnStart += w.visual->YardDog(s->StudentId())->CurrentCell().cellId == Vec3Int(0, 1, 0) ? 1 : 0;
    EXPECT_EQ(standingOnStart, 1) << "the dog that found no cell was given its own and stands";

    auto* seat = w.yard->StationState()->SeatInfo()[0];
    auto* first = walkers[0];
    auto* dog = w.visual->YardDog(first->StudentId());
    seat->StudentStarted().Raise(first, 4, 0);
    // The event changes cells outside a step, so the balance is checked at once and not only after
    // the next frame.
    w.CheckCells();
    w.Run(20);
    EXPECT_EQ(dog->CurrentCell().cellId, Vec3Int(0, 2, 0)) << "walked to the exit";
    EXPECT_FALSE(dog->UpdateMovement());
    seat->StudentFinished().Raise(first);
    EXPECT_TRUE(first->picture.active) << "its own dog is back";
    EXPECT_EQ(w.visual->YardDog(first->StudentId()), nullptr);
    EXPECT_FALSE(dog->Object().ActiveSelf()) << "the yard dog is pooled";

    // The second way back to the pool: this student never took a seat, and its release by the
    // manager alone must return the dog.
    w.students->ReleaseStudent(walkers[1]);
    EXPECT_EQ(w.visual->YardDog(walkers[1]->StudentId()), nullptr) << "a released student's dog goes back too";
    w.Run(20);
    EXPECT_EQ(w.faults, 0);
    // Six dogs less the one whose student finished in the seat and the one whose student was
    // released.
    EXPECT_EQ(w.visual->ActiveDogs().size(), 4u);
}

// A wanderer the yard sends away without a seat (its seat queue full) leaves with its own dog,
// and its yard dog goes back to the pool with its cell.
TEST(BondingYardVisual, AStudentSentAwayWithoutASeatGetsItsOwnDogBack) {
    Yard w;
    auto& s = w.Student();
    // Ten of the 30 s have passed, the case in which the yard dog starts out roaming with an area
    // cell held, so there is a cell to give back.
    w.yard->StudentStartedWandering().Raise(&s, 30, w.Now() + 20);
    auto* dog = w.visual->YardDog(s.StudentId());
    ASSERT_NE(dog, nullptr);
    ASSERT_FALSE(s.picture.active);
    // Raised on the yard itself, not on a seat as in the test before.
    w.yard->StudentFinished().Raise(w.yard, &s);
    EXPECT_TRUE(s.picture.active);
    EXPECT_EQ(w.visual->YardDog(s.StudentId()), nullptr);
    EXPECT_FALSE(dog->Object().ActiveSelf());
    // Twenty steps, each with a cell check, would show a cell that was not returned or was
    // returned twice.
    w.Run(1);
    EXPECT_EQ(w.faults, 0);
    EXPECT_EQ(w.visual->FreeCells().size(), 5u);
}

}  // namespace
