// The shipped classrooms' pictures in the game scene, started headless: Classroom 1 raised past
// its second major level with its booster bought and its teacher hired shows the furniture of
// both levels, the booster in its cell and the walking teacher in place of the placeholder, and
// a restart from the save shows the same without a single effect.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/World/Grid.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Station/Visuals/ClassroomVisual.h"
#include "Game/Station/Visuals/TeacherVisual.h"
#include "Game/Station/Visuals/TeacherVisualInactive.h"
#include "Support/ClassroomShowcase.h"
#include "Support/TempFolder.h"

namespace {

using Game::Autoplay::HeadlessAcademy;
using Game::Station::Visuals::ClassroomVisual;
using Game::Station::Visuals::TeacherVisual;
using Game::Station::Visuals::TeacherVisualInactive;

ClassroomVisual* Classroom1(HeadlessAcademy& academy) {
    auto* room = academy.App().CurrentScene()->Find("Stations/Classroom1");
    return room ? room->GetComponent<ClassroomVisual>() : nullptr;
}

// Which of the room's prop lists show, by major level.
std::vector<bool> ListsShown(const ClassroomVisual& visual) {
    std::vector<bool> out;
    for (const auto& list : visual.Props()) {
        if (list.empty()) break;
        bool all = true;
        for (auto* prop : list) all = all && prop->IsActive();
        out.push_back(all);
    }
    return out;
}

template <class T>
size_t CountUnder(HeadlessAcademy& academy, const Engine::Core::SceneObject* container) {
    std::vector<T*> all;
    academy.App().CurrentScene()->FindAll(all);
    size_t n = 0;
    for (auto* c : all)
        for (auto* o = c->Object().Parent(); o; o = o->Parent()) n += o == container;
    return n;
}

}  // namespace

TEST(ShippedClassrooms, PastAMajorLevelWithBoosterAndTeacherAndAfterARestart) {
    Engine::Core::Log::SetConsoleEnabled(false);
    TestSupport::TempFolder dir;
    {
        HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
        ASSERT_TRUE(academy.StartGame());
        Game::Autoplay::OpenEveryRoomAndSeat(*academy.Game());
        auto* visual = Classroom1(academy);
        ASSERT_NE(visual, nullptr);
        auto* state = visual->ClassroomState();
        ASSERT_NE(state, nullptr);
        // Every classroom waits for its teacher with a placeholder.
        EXPECT_EQ(academy.App().CurrentScene()->FindFirst<TeacherVisual>(), nullptr);
        std::vector<TeacherVisualInactive*> placeholders;
        academy.App().CurrentScene()->FindAll(placeholders);
        EXPECT_EQ(placeholders.size(), 8u);

        auto* data = state->FullData();
        ASSERT_TRUE(TestSupport::ShowOffClassroom(academy, "Classroom1", 25));
        for (int i = 0; i < 30; ++i) academy.Step();

        EXPECT_EQ(ListsShown(*visual), (std::vector<bool>{true, true, false, false, false, false}));
        auto* booster = visual->Booster();
        ASSERT_NE(booster, nullptr);
        EXPECT_TRUE(booster->IsActive());
        const auto* grid = academy.App().CurrentScene()->FindFirst<Engine::World::Grid>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(booster->GetTransform().Position(), grid->CellToWorld(data->StationBooster()->Position()));
        const auto* container = academy.App().CurrentScene()->Find("Stations/Classroom1/Visuals");
        EXPECT_EQ(CountUnder<TeacherVisual>(academy, container), 1u);
        EXPECT_EQ(CountUnder<TeacherVisualInactive>(academy, container), 0u);
        academy.App().NotifyExit();
    }
    HeadlessAcademy again{ACADEMY_SOURCE_DATA, dir.Path()};
    ASSERT_TRUE(again.StartGame());
    for (int i = 0; i < 30; ++i) again.Step();
    auto* visual = Classroom1(again);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->ClassroomState()->Level(), 25);
    EXPECT_EQ(ListsShown(*visual), (std::vector<bool>{true, true, false, false, false, false}));
    ASSERT_NE(visual->Booster(), nullptr);
    EXPECT_TRUE(visual->Booster()->IsActive());
    EXPECT_TRUE(visual->Booster()->IsGesturing());
    const auto* container = again.App().CurrentScene()->Find("Stations/Classroom1/Visuals");
    EXPECT_EQ(CountUnder<TeacherVisual>(again, container), 1u);
    EXPECT_EQ(CountUnder<TeacherVisualInactive>(again, container), 0u);
}
