// Dog mess in the shipped academy, headless, from a save in which every main room is open (so
// dogs of rank 7 walk the second floor): dogs leave mess, students are disgusted and some give
// up; five taps bring the robot to its chair, and it fetches its cart, cleans each new mess and
// sits down again; a restart keeps mess while the robot is off; an hour away adds idle mess.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IPoopManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Feedback/CleanPoopFeedback.h"
#include "Game/Feedback/CleanPoopFeedbackPool.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Poop/Visuals/DogPoopVisual.h"
#include "Game/Poop/Visuals/MessVisuals.h"
#include "Game/Poop/VodizadezarStation.h"

namespace {

using Game::Abstraction::CellFloor;
using Game::Autoplay::HeadlessAcademy;
using Game::Poop::DogPoop;
using Game::Poop::PoopManager;
using Game::Poop::VodizadezarState;
using ShippedAcademy::FramesPerMinute;

PoopManager& Mess(HeadlessAcademy& a) { return dynamic_cast<PoopManager&>(a.Service<Game::Abstraction::IPoopManager>()); }
Game::Poop::VodizadezarStation& Robot(HeadlessAcademy& a) {
    return *a.App().CurrentScene()->FindFirst<Game::Poop::VodizadezarStation>();
}

// Taps an active mess through the world clicks, as a player's tap on it: each call the next one
// in turn, so a mess whose tap a room's floor takes first (the floor registered before the
// mess's picture) holds up no other.
void TapOne(HeadlessAcademy& a) {
    static size_t turn = 0;
    std::vector<std::shared_ptr<DogPoop>> active;
    for (auto cell : Mess(a).PoopKeys())
        if (auto p = Mess(a).PoopAt(cell); p && p->IsActive()) active.push_back(p);
    if (active.empty()) return;
    a.Service<Game::Abstraction::IClickableManager>().InvokeClick(active[turn++ % active.size()]->Position());
}

struct MessAcademy : ::testing::Test {
    static void SetUpTestSuite() {
        save = new ShippedAcademy::Scratch();
        ShippedAcademy::MakeSaveWithEveryMainRoom(save->Path());
    }
    static void TearDownTestSuite() {
        delete save;
        save = nullptr;
    }
    // A copy of the fixture save: every run writes its own save back.
    static void CopySave(ShippedAcademy::Scratch& dir) {
        std::filesystem::copy(save->Path(), dir.Path(), std::filesystem::copy_options::recursive);
    }
    static ShippedAcademy::Scratch* save;
};
ShippedAcademy::Scratch* MessAcademy::save = nullptr;

}  // namespace

TEST_F(MessAcademy, DogsMakeMessThatDisgustsUntilFiveTapsBringTheRobotWhichCleansAndSitsDown) {
    ShippedAcademy::Scratch dir;
    CopySave(dir);
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    ASSERT_TRUE(academy.StartGame());
    auto& mess = Mess(academy);
    auto& robot = Robot(academy);
    int disgusted = 0;
    std::vector<Engine::Core::Connection> watching;
    auto spawned = academy.Service<Game::Abstraction::Student::IStudentManager>().StudentSpawned().Connect(
        [&](Game::Abstraction::Student::IStudent* s) {
            watching.push_back(s->DisgustLevelChanged().Connect([&](int32_t level) { disgusted += level > 0; }));
        });
    uint32_t shown = 0, printed = 0;
    auto counting = mess.NewPoop().Connect([&](const std::shared_ptr<DogPoop>&) { ++shown; });
    auto printing = mess.MessCreated().Connect([&](const std::shared_ptr<Game::Poop::PoopMess>&) { ++printed; });
    // Nobody taps at first: the mess disgusts, and some students step in it and give up.
    ASSERT_TRUE(academy.StepUntil([&] { return shown >= 3 && mess.DisgustedGiveUps() > 0; }, 90 * FramesPerMinute))
        << shown << " mess, " << mess.DisgustedGiveUps() << " gave up";
    EXPECT_GT(disgusted, 0);
    EXPECT_GT(printed, 0u) << "students who stepped in it leave prints";
    // Upstairs, where the dogs of rank 7 walk; never prints on the stairs.
    bool upstairs = false;
    for (auto cell : mess.PoopKeys()) upstairs |= mess.PoopAt(cell)->CellFloor() == CellFloor::SecondFloor;
    EXPECT_TRUE(upstairs || mess.PoopKeys().empty());
    for (const auto& m : mess.MessList())
        EXPECT_FALSE(m->gridPosition.x >= 29 && m->gridPosition.x <= 33 && m->gridPosition.y >= 13 &&
                     m->gridPosition.y <= 17);

    // Each mess is tapped through the world clicks as it shows; the fifth tap unlocks the robot.
    EXPECT_EQ(robot.Robot().State(), VodizadezarState::None);
    ASSERT_TRUE(academy.StepUntil(
        [&] {
            if (mess.PoopsCleaned() < 5) TapOne(academy);
            return mess.PoopsCleaned() >= 5;
        },
        120 * FramesPerMinute))
        << mess.PoopsCleaned() << " tapped";
    EXPECT_TRUE(mess.HaveVodizadezar());
    EXPECT_TRUE(robot.VisualTransform()->Object().ActiveInHierarchy()) << "the robot shows on its chair";

    std::vector<VodizadezarState> states;
    auto watch = robot.Robot().StateChanged().Connect([&](VodizadezarState s) { states.push_back(s); });
    ASSERT_TRUE(academy.StepUntil([&] { return robot.PoopsMopped() >= 2 && !robot.RoutineRunning(); },
                                  120 * FramesPerMinute))
        << robot.PoopsMopped() << " mopped, " << mess.PoopCount() << " left";
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), VodizadezarState::Idle) << "sat down again";
    EXPECT_NE(std::find(states.begin(), states.end(), VodizadezarState::Cleaning), states.end());
    EXPECT_EQ(mess.PoopsCleaned(), 5u) << "the robot's cleaning counts as no tap";
}

TEST_F(MessAcademy, ARestartKeepsMessWhileTheRobotIsOffAndAnHourAwayAddsIdleMess) {
    ShippedAcademy::Scratch dir;
    CopySave(dir);
    size_t before = 0;
    {
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
        ASSERT_TRUE(academy.StartGame());
        ASSERT_TRUE(academy.StepUntil([&] { return Mess(academy).PoopCount() >= 3; }, 60 * FramesPerMinute));
        ShippedAcademy::SaveNow(academy);
        before = static_cast<size_t>(Mess(academy).PoopCount());
    }
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    ASSERT_TRUE(academy.StartGame());
    auto& mess = Mess(academy);
    EXPECT_GE(static_cast<size_t>(mess.PoopCount()), before) << "the saved mess is back";

    const int32_t count = mess.PoopCount();
    ASSERT_GT(mess.GetIdlePoopCount(), 0);
    auto& app = academy.App();
    auto& clock = dynamic_cast<Engine::Core::SimulatedClock&>(app.Clock());
    app.SetBackground(true);
    clock.SetUtcNow(clock.UtcNow() + Engine::Core::TimeSpan(1, 0, 0));
    app.SetBackground(false);
    academy.StepUntil([] { return false; }, 120);
    EXPECT_GT(mess.PoopCount(), count) << "idle mess after an hour away";
    // Idle mess is a minute old and more: its flies are busy at once.
    size_t busy = 0, pictures = 0;
    std::vector<Game::Poop::Visuals::DogPoopVisual*> visuals;
    app.CurrentScene()->FindAll(visuals);
    for (auto* v : visuals)
        if (v->Poop()) {
            ++pictures;
            busy += v->Poop()->Age(static_cast<float>(app.GetTime().time)) >= 60;
        }
    EXPECT_EQ(pictures, static_cast<size_t>(mess.PoopCount())) << "one picture for each active mess";
    EXPECT_GT(busy, 0u);
}

namespace {

// The shipped game from a first start, with mess placed by hand on the lobby's floor.
struct ShippedMess : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(academy.StartGame()); }
    std::shared_ptr<DogPoop> Place(Engine::Core::Vec3Int cell, Game::Abstraction::PoopType type, float ago) {
        auto& map = academy.Service<Game::Abstraction::IMapManager>();
        Mess(academy).SpawnPoop(map.MapCells().at(cell), static_cast<float>(academy.App().GetTime().time) - ago, type,
                                true);
        return Mess(academy).PoopAt(cell);
    }
    Game::Poop::Visuals::DogPoopVisual* PictureOf(const std::shared_ptr<DogPoop>& poop) {
        std::vector<Game::Poop::Visuals::DogPoopVisual*> all;
        academy.App().CurrentScene()->FindAll(all);
        for (auto* v : all)
            if (v->Poop() == poop) return v;
        return nullptr;
    }
    Game::Poop::Visuals::MessVisuals* PictureOf(const std::shared_ptr<Game::Poop::PoopMess>& prints) {
        std::vector<Game::Poop::Visuals::MessVisuals*> all;
        academy.App().CurrentScene()->FindAll(all);
        for (auto* v : all)
            if (v->Mess() == prints) return v;
        return nullptr;
    }
    static bool Playing(Game::Poop::Visuals::DogPoopVisual* v, const char* state) {
        return v->FliesAnimator()->CurrentState().IsName(state);
    }
    ShippedAcademy::Scratch dir;
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
};

}  // namespace

TEST_F(ShippedMess, FliesTurnBusyAtAMinuteAndAPeeHasNoShadow) {
    using Game::Poop::Visuals::DogPoopVisual;
    auto young = Place({-2, -2, 0}, Game::Abstraction::PoopType::Poop, 59.5f);
    auto old = Place({-4, -2, 0}, Game::Abstraction::PoopType::Pee, 61);
    auto* a = PictureOf(young);
    auto* b = PictureOf(old);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(Playing(a, DogPoopVisual::FilesIdle));
    EXPECT_TRUE(Playing(b, DogPoopVisual::FilesActive)) << "idle mess made 61 s ago is busy at once";
    EXPECT_TRUE(a->ShadowRenderer()->Enabled());
    EXPECT_FALSE(b->ShadowRenderer()->Enabled());
    EXPECT_EQ(a->SpriteRenderer()->GetSprite(), a->Sprites()[0]);
    EXPECT_EQ(b->SpriteRenderer()->GetSprite(), b->Sprites()[1]);
    for (int i = 0; i < 20; ++i) academy.Step();
    EXPECT_TRUE(Playing(a, DogPoopVisual::FilesIdle));
    for (int i = 0; i < 20; ++i) academy.Step();
    EXPECT_TRUE(Playing(a, DogPoopVisual::FilesActive)) << "after the remaining half second";
}

TEST_F(ShippedMess, ATapOnTheMessCleansItAndTakesItsPicturesBackAtOnce) {
    auto poop = Place({-2, -2, 0}, Game::Abstraction::PoopType::Poop, 0);
    auto* picture = PictureOf(poop);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->TapCell(), Engine::Core::Vec3Int(-2, -2, 0));
    // Prints of a student who stepped in it, on the next cell.
    auto* student = academy.Service<Game::Abstraction::Student::IStudentManager>().SpawnStudent();
    ASSERT_TRUE(student);
    auto& map = academy.Service<Game::Abstraction::IMapManager>();
    student->Path()->LoadState(map.MapCells().at({-3, -2, 0}), map.MapCells().at({-3, -2, 0}), {}, {0.89f, -0.45f, 0},
                               0, true);
    Mess(academy).CreateMess(*student, poop);
    ASSERT_EQ(Mess(academy).MessList().size(), 1u);
    auto prints = Mess(academy).MessList()[0];
    auto* printsPicture = PictureOf(prints);
    ASSERT_TRUE(printsPicture);
    const auto scale = printsPicture->GetTransform().LocalScale();
    EXPECT_EQ(scale.x, -1);
    EXPECT_EQ(scale.y, -1);

    academy.Service<Game::Abstraction::IClickableManager>().InvokeClick(poop->Position());
    EXPECT_FALSE(poop->IsActive());
    EXPECT_EQ(picture->Poop(), nullptr) << "back in its pool in the same frame";
    EXPECT_FALSE(picture->Object().ActiveSelf());
    EXPECT_EQ(printsPicture->Mess(), nullptr);
    EXPECT_FALSE(printsPicture->Object().ActiveSelf());
    EXPECT_EQ(Mess(academy).PoopsCleaned(), 1u);
}

// Each cleaned mess shows the clean-mess popup at its place, taken from the pool: once the pool
// has made its first popups, cleaning more makes no new one.
TEST_F(ShippedMess, ACleanedMessShowsTheCleanMessPopupFromItsPool) {
    auto* pool = academy.App().CurrentScene()->FindFirst<Game::Feedback::CleanPoopFeedbackPool>();
    ASSERT_TRUE(pool);
    auto shown = [&] {
        std::vector<Game::Feedback::CleanPoopFeedback*> all;
        academy.App().CurrentScene()->FindAll(all);
        std::vector<Engine::Core::Vec3> at;
        for (auto* p : all)
            if (p->Object().ActiveInHierarchy()) at.push_back(p->GetTransform().Position());
        return at;
    };
    int made = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto one = Place({-2, -2, 0}, Game::Abstraction::PoopType::Poop, 0);
        auto two = Place({-4, -2, 0}, Game::Abstraction::PoopType::Pee, 0);
        ASSERT_TRUE(one && two);
        auto& clicks = academy.Service<Game::Abstraction::IClickableManager>();
        clicks.InvokeClick(one->Position());
        clicks.InvokeClick(two->Position());
        academy.Step();
        const auto at = shown();
        ASSERT_EQ(at.size(), 2u) << "one popup for each mess cleaned in the frame";
        for (const auto& p : at) {
            const bool near = std::abs(p.x - one->Position().x) + std::abs(p.y - one->Position().y) < 1.5f ||
                              std::abs(p.x - two->Position().x) + std::abs(p.y - two->Position().y) < 1.5f;
            EXPECT_TRUE(near) << "a popup far from both cleaned places";
        }
        if (round == 0) made = pool->CountAll();
        EXPECT_EQ(pool->CountAll(), made) << "the warm pool makes nothing new";
        for (int i = 0; i < 5 * 60; ++i) academy.Step();
        EXPECT_TRUE(shown().empty()) << "every popup back in its pool";
    }
}

TEST_F(ShippedMess, EachRegionOfTheAcademyHasItsHelperPath) {
    auto& robot = Robot(academy);
    auto& map = academy.Service<Game::Abstraction::IMapManager>();
    struct Case {
        Engine::Core::Vec3Int cell;
        const char* path;
    };
    // A walkable cell open to mess in each region of the shipped map.
    const Case cases[] = {{{20, 19}, "pathToSecondFloor"}, {{-5, 0}, "pathToLobby"}, {{12, 0}, "pathToLobbyHallway"},
                          {{30, 0}, ""},  {{50, 3}, "pathToAboveMidExam"}, {{45, -14}, "pathToHallOfFame"}};
    const auto paths = robot.HelperPaths();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.ToString());
        const auto& cell = map.MapCells().at(c.cell);
        ASSERT_TRUE(cell.isWalkable && cell.canPoop);
        const auto& got = robot.GetHelperPath(c.cell, cell.floor);
        if (!*c.path) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        const auto it = std::find_if(paths.begin(), paths.end(), [&](auto& p) { return std::string(p.first) == c.path; });
        ASSERT_NE(it, paths.end());
        EXPECT_EQ(&got, it->second);
        EXPECT_FALSE(got.empty()) << "the shipped station walks a helper path there";
    }
}
