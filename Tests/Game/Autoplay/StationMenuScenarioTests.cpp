// The station menus on the shipped academy: a player's tap (a scripted press and release at a
// pixel of the screen) on a station's floor reaches that station's handler, which opens the
// menu of an unlocked station and only moves the camera to a locked one; a tap on a locked
// room's construction sign is the sign's, not the floor's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Platform/ScriptedPointer.h"
#include "Engine/Render/Camera.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Core/Clickable/ClickListener.h"
#include "Game/Core/Clickable/GridClickListener.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/UI/StationUiHandler.h"
#include "Game/Station/UI/StationsUiManager.h"
#include "Game/Station/Visuals/StationConstructionSign.h"
#include "ShippedAcademySupport.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Game::Station::StudentStationBase;
using Game::Station::UI::StationUiHandler;
using ShippedAcademy::HeadlessAcademy;

struct Academy {
    ShippedAcademy::Scratch dir;
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    Game::Abstraction::ICamera* camera = nullptr;

    Academy() {
        EXPECT_TRUE(academy.StartGame());
        camera = &academy.Service<Game::Abstraction::ICamera>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) academy.Step();
    }
    std::vector<StudentStationBase*> Stations() {
        auto& manager = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
        std::vector<StudentStationBase*> out;
        for (const auto* list : {&manager.MainStations(), &manager.SideStations()})
            for (auto* s : *list) out.push_back(dynamic_cast<StudentStationBase*>(s));
        return out;
    }
    // The screen pixel (from the top-left) of a world point.
    Vec2 Pixel(Vec3 world) const {
        const auto* main = camera->MainCamera();
        const Vec3 screen = main->WorldToScreenPoint(world);
        return {screen.x, static_cast<float>(main->PixelHeight()) - screen.y};
    }
    bool OnScreen(Vec2 p) const {
        const auto* main = camera->MainCamera();
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(main->PixelWidth()) &&
               p.y < static_cast<float>(main->PixelHeight());
    }
    // A press, a frame, the release, and the frames the click waits for.
    void Tap(Vec2 pixel) {
        Engine::Platform::ScriptedPointer finger(academy.App(), camera->MainCamera()->PixelHeight());
        finger.Press(pixel);
        Frames(1);
        finger.Release();
        Frames(3);
    }
    // The camera looks at `at` and has got there.
    void Look(Vec3 at) {
        camera->Focus(at, 0, false);
        Frames(180);
    }
    // A cell of the station's floor that no picture in the world covers, centred in the world;
    // false when there is none on screen.
    bool FloorPoint(StudentStationBase& station, Vec3& world) {
        auto* floor = station.GetComponent<Game::Core::Clickable::GridClickListener>();
        auto* grid = academy.Service<Game::Abstraction::IMapManager>().Grid();
        if (!floor || !grid) return false;
        std::vector<Game::Core::Clickable::ClickListener*> listeners;
        academy.App().CurrentScene()->FindAll(listeners);
        const auto& points = floor->Points();
        // From the middle of the area outwards, so the point lies well inside the room.
        for (size_t k = 0; k < points.size(); ++k) {
            const size_t i = (points.size() / 2 + k) % points.size();
            const Vec3 at = grid->GetCellCenterWorld(points[i]);
            bool covered = false;
            for (auto* l : listeners)
                covered = covered || (l->Type() == Game::Abstraction::ClickableType::SceneObject && l->IsActive() &&
                                      l->IsMatch(at));
            if (!covered && OnScreen(Pixel(at))) {
                world = at;
                return true;
            }
        }
        return false;
    }
};

float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(StationMenuScenario, ATapOnEveryStationsFloorReachesItsHandler) {
    Academy a;
    auto stations = a.Stations();
    ASSERT_GT(stations.size(), 10u);
    for (auto* station : stations) {
        SCOPED_TRACE(station->Name());
        auto* handler = station->GetComponent<StationUiHandler>();
        ASSERT_NE(handler, nullptr);
        const Vec3 position = handler->GetTransform().Position();
        a.Look(position);
        Vec3 floor;
        ASSERT_TRUE(a.FloorPoint(*station, floor));
        int requests = 0;
        auto counted = handler->OpenUiRequest().Connect([&](auto*) { ++requests; });
        a.Tap(a.Pixel(floor));
        const bool unlocked = station->State()->IsUnlocked();
        EXPECT_EQ(requests, unlocked ? 1 : 0);
        // The camera is on its way to the station (locked) or to the point below it that puts
        // the station above the menu (unlocked).
        const Vec3 target = unlocked ? position + Vec3{0.5f, -handler->FocusOffset(), 0} : position;
        a.Frames(180);
        EXPECT_LT(Distance(a.camera->CameraPosition(), target), 0.5f)
            << "camera at " << a.camera->CameraPosition().x << ", " << a.camera->CameraPosition().y;
        a.academy.Service<Game::Abstraction::Station::IStudentStationUiManager>().CloseActiveUI();
        a.Frames(2);
    }
}

TEST(StationMenuScenario, ATapOnALockedRoomsSignIsTheSignsNotTheFloors) {
    Academy a;
    std::vector<Game::Station::Visuals::StationConstructionSign*> signs;
    a.academy.App().CurrentScene()->FindAll(signs);
    int shown = 0;
    for (auto* sign : signs) {
        auto* site = sign->UnderConstruction();
        if (!site || !site->IsShown()) continue;
        auto* station = site->Station();
        auto* floor = station->GetComponent<Game::Core::Clickable::GridClickListener>();
        auto* signListener = sign->GetComponent<Game::Core::Clickable::ClickListener>();
        ASSERT_NE(signListener, nullptr);
        // The board, above the post's foot.
        const Vec3 at = sign->GetTransform().Position() + Vec3{0, 0.3f, 0};
        if (!floor->IsMatch(at)) continue;  // a sign beside the room is no one else's
        SCOPED_TRACE(station->Name());
        ++shown;
        a.Look(at);
        int signClicks = 0, floorClicks = 0;
        auto s1 = signListener->OnClick().Connect([&] { ++signClicks; });
        auto s2 = floor->OnClick().Connect([&] { ++floorClicks; });
        a.Tap(a.Pixel(at));
        EXPECT_EQ(signClicks, 1);
        EXPECT_EQ(floorClicks, 0);
    }
    EXPECT_GT(shown, 0) << "no locked room whose sign stands on its floor";
}

}  // namespace
