// The station menus on the shipped academy: a player's tap (a scripted press and release at a
// pixel of the screen) on a station's floor reaches that station's handler, which opens the
// menu of an unlocked station and only moves the camera to a locked one; a tap on a locked
// room's construction sign is the sign's, not the floor's; the classroom's arguments ("booster",
// "teacher") open its sub-views for the one request they come with; a tap on a row's button
// charges what the shared offer list lists for it, and nothing when the bank is short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Platform/ScriptedPointer.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Document.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Core/Clickable/ClickListener.h"
#include "Game/Core/Clickable/GridClickListener.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/UI/StationUiHandler.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/StationOffers.h"
#include "Game/Station/UI/ClassroomMenu.h"
#include "Game/Station/UI/ExamStationMenu.h"
#include "Game/Station/UI/ProcessingStationMenu.h"
#include "Game/Station/UI/StationsUiManager.h"
#include "Game/Station/UI/UnlockBoosterDialog.h"
#include "Game/Station/Visuals/StationConstructionSign.h"
#include "ShippedAcademySupport.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Game::Station::StudentStationBase;
using Game::Station::UI::StationUiHandler;
using ShippedAcademy::HeadlessAcademy;

// Made before the academy that reads it: a first start, or with everyMainRoom a save with every
// main room bought.
struct Save {
    ShippedAcademy::Scratch dir;
    explicit Save(bool everyMainRoom) {
        if (everyMainRoom) ShippedAcademy::MakeSaveWithEveryMainRoom(dir.Path());
    }
};

struct Academy : Save {
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    Game::Abstraction::ICamera* camera = nullptr;

    explicit Academy(bool everyMainRoom = false) : Save(everyMainRoom) {
        EXPECT_TRUE(academy.StartGame());
        camera = &academy.Service<Game::Abstraction::ICamera>();
    }
    template <class T>
    T* Find() {
        return academy.App().CurrentScene()->FindFirst<T>(true);
    }
    StationUiHandler* Handler(const std::string& station) {
        for (auto* s : Stations())
            if (s->Name() == station) return s->GetComponent<StationUiHandler>();
        return nullptr;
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

TEST(StationMenuScenario, AClassroomsArgumentServesOnlyTheRequestItCameWith) {
    struct Step {
        const char* station;
        const char* arg;  // null: a tap on the station (its handler, without OpenStationUI)
        bool shown;       // the classroom menu
        int tab;          // 0 Class, 1 Teacher
        bool booster;     // the booster dialog
    };
    struct Case {
        const char* name;
        bool everyMainRoom;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"booster, then a plain open of another classroom",
         true,
         {{"Classroom 1", "booster", true, 0, true}, {"Classroom 2", "", true, 0, false}}},
        {"teacher, then a tap on the same classroom after a close",
         true,
         {{"Classroom 1", "teacher", true, 1, false}, {"Classroom 1", nullptr, true, 0, false}}},
        {"another text is dropped", true, {{"Classroom 2", "Booster", true, 0, false}}},
        {"a locked classroom only moves the camera and drops the argument",
         false,
         {{"Classroom 1", "booster", false, 0, false}, {"Classroom 1", nullptr, false, 0, false}}},
        {"another kind of menu drops it", true,
         {{"Mid Exam", "booster", false, 0, false}, {"Classroom 1", nullptr, true, 0, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Academy a(c.everyMainRoom);
        auto& menus = a.academy.Service<Game::Abstraction::Station::IStudentStationUiManager>();
        auto* classroom = a.Find<Game::Station::UI::ClassroomMenu>();
        auto* dialog = a.Find<Game::Station::UI::UnlockBoosterDialog>();
        ASSERT_NE(classroom, nullptr);
        ASSERT_NE(dialog, nullptr);
        for (const auto& s : c.steps) {
            SCOPED_TRACE(std::string(s.station) + (s.arg ? std::string(" with '") + s.arg + "'" : " tapped"));
            if (s.arg)
                menus.OpenStationUI(s.station, s.arg);
            else
                a.Handler(s.station)->OpenUi();
            a.Frames(2);
            EXPECT_EQ(classroom->IsVisible(), s.shown);
            // Before its first tab selection the menu shows the Class tab with none marked.
            if (s.shown) {
                EXPECT_EQ(classroom->Tabs()->CurrentTab() == 1, s.tab == 1);
            }
            EXPECT_EQ(dialog->IsVisible(), s.booster);
            // Closed as a player closes them, long enough for the Class tab to come back.
            dialog->HideScreen("CloseButton");
            menus.CloseActiveUI();
            a.Frames(90);
        }
    }
}

TEST(StationMenuScenario, ATapOnARowChargesItsListedOfferAndNothingWhenShort) {
    using Game::Station::OfferKind;
    using Game::Station::State::StudentStationStateBase;
    using Button = Game::Core::UI::Buttons::UpgradeButton;
    struct Case {
        const char* station;
        OfferKind kind;
        const char* reason;  // after the station's name
        // The row's button for what the station sells now.
        std::function<Button*(Academy&, StudentStationStateBase&)> button;
        std::function<int32_t(StudentStationStateBase&)> level;  // what the purchase raises
    };
    auto exam = [](Academy& a) { return a.Find<Game::Station::UI::ExamStationMenu>(); };
    auto desk = [](Academy& a) { return a.Find<Game::Station::UI::ProcessingStationMenu>(); };
    const Case cases[] = {
        {"Registration Desk", OfferKind::Seat, "_SeatUpgrade", [&](Academy& a, StudentStationStateBase& s) { return desk(a)->SeatRow(s.UnlockedSeats())->Button(); },
         [](StudentStationStateBase& s) { return s.UnlockedSeats(); }},
        {"Registration Desk", OfferKind::ProcessingTime, "_TimeUpgrade",
         [&](Academy& a, StudentStationStateBase&) { return desk(a)->SeatRow(0)->Button(); },
         [](StudentStationStateBase& s) { return s.GetProcessingTimeUpgradeLevel(0); }},
        {"Mid Exam", OfferKind::Seat, "_SeatUpgrade", [&](Academy& a, StudentStationStateBase&) { return exam(a)->SeatRow()->GetUpgradeButton(); },
         [](StudentStationStateBase& s) { return s.UnlockedSeats(); }},
        {"Mid Exam", OfferKind::ProcessingTime, "_TimeUpgrade",
         [&](Academy& a, StudentStationStateBase&) { return exam(a)->TimeRow()->GetUpgradeButton(); },
         [](StudentStationStateBase& s) { return s.GetProcessingTimeUpgradeLevel(0); }},
        {"Mid Exam", OfferKind::ExperienceBonus, "_UpgradeTime",
         [&](Academy& a, StudentStationStateBase&) { return exam(a)->ExperienceRow()->GetUpgradeButton(); },
         [](StudentStationStateBase& s) { return dynamic_cast<Game::Station::State::ExamStationState&>(s).ExperienceBonusLevel(); }},
        {"Classroom 1", OfferKind::ClassLevel, "_LevelUp",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::ClassroomMenu>()->ClassUpgradeUI()->LevelUpgradeUI()->UpgradeButton();
         },
         [](StudentStationStateBase& s) { return dynamic_cast<Game::Station::State::ClassroomState&>(s).Level(); }},
        {"Classroom 1", OfferKind::Seat, "_SeatUpgrade",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::ClassroomMenu>()->ClassUpgradeUI()->SeatUpgradeUI()->GetUpgradeButton();
         },
         [](StudentStationStateBase& s) { return s.UnlockedSeats(); }},
        {"Classroom 1", OfferKind::ProcessingTime, "_TimeUpgrade",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::ClassroomMenu>()->ClassUpgradeUI()->TimeUpgradeUI()->GetUpgradeButton();
         },
         [](StudentStationStateBase& s) { return s.GetProcessingTimeUpgradeLevel(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.station) + " " + std::string(Game::Station::OfferKindName(c.kind)));
        Academy a(true);
        auto& bank = a.academy.Service<Game::Abstraction::IBank>();
        StudentStationBase* station = nullptr;
        for (auto* s : a.Stations())
            if (s->Name() == c.station) station = s;
        ASSERT_NE(station, nullptr);
        auto& state = *station->StationState();
        a.Look(station->GetTransform().Position());
        Vec3 floor;
        ASSERT_TRUE(a.FloorPoint(*station, floor));
        a.Tap(a.Pixel(floor));
        auto buttonAt = [&] {
            Button* button = c.button(a, state);
            EXPECT_TRUE(button && button->Root() && button->Root()->GetDocument());
            if (!button || !button->Root() || !button->Root()->GetDocument()) return Vec2{};
            return button->Root()->GetDocument()->PanelToScreen(button->Root()->WorldBound().Center());
        };
        auto at = buttonAt();

        Game::Station::StationOffer offer;
        ASSERT_TRUE(Game::Station::StationOffers::Next(state, c.kind, 0, offer));
        std::vector<Game::Abstraction::BankTransaction> charges;
        auto recorded = bank.TransactionPerformed().Connect([&](const auto& t, uint64_t) {
            if (t.Type() == Game::Abstraction::BankTransactionType::Charge) charges.push_back(t);
        });
        const int32_t before = c.level(state);
        a.Tap({at.x, at.y});
        ASSERT_EQ(charges.size(), 1u);
        EXPECT_EQ(charges[0].Resource(), offer.resource);
        EXPECT_EQ(charges[0].Value(), offer.price);
        EXPECT_EQ(charges[0].Reason(), std::string(c.station) + c.reason);
        EXPECT_GT(c.level(state), before);

        // Short of money: the bank refuses the next one and the station stays as it is.
        ASSERT_TRUE(Game::Station::StationOffers::Next(state, c.kind, 0, offer));
        const uint64_t balance = bank.GetResource(offer.resource);
        ASSERT_TRUE(bank.TryPerformTransaction(Game::Abstraction::BankTransaction(
            offer.resource, balance - (offer.price - 1), Game::Abstraction::BankTransactionType::Charge,
            Game::Abstraction::TransactionSource::Core, "Test", false)));
        charges.clear();
        const int32_t bought = c.level(state);
        at = buttonAt();
        a.Tap({at.x, at.y});
        EXPECT_TRUE(charges.empty());
        EXPECT_EQ(c.level(state), bought);
        EXPECT_EQ(bank.GetResource(offer.resource), offer.price - 1);
    }
}

TEST(StationMenuScenario, ByHandFromAFirstStartEveryTapChargesWhatTheOfferListsAndTheBankRecords) {
    using Game::Station::OfferKind;
    using Button = Game::Core::UI::Buttons::UpgradeButton;
    Academy a;
    auto& bank = a.academy.Service<Game::Abstraction::IBank>();
    auto& menus = a.academy.Service<Game::Abstraction::Station::IStudentStationUiManager>();
    std::vector<Game::Abstraction::BankTransaction> charges;
    auto recorded = bank.TransactionPerformed().Connect([&](const auto& t, uint64_t) {
        if (t.Type() == Game::Abstraction::BankTransactionType::Charge) charges.push_back(t);
    });
    auto station = [&](const std::string& name) {
        for (auto* s : a.Stations())
            if (s->Name() == name) return s;
        return static_cast<StudentStationBase*>(nullptr);
    };
    auto openByTap = [&](StudentStationBase& s) {
        a.Look(s.GetTransform().Position());
        Vec3 floor;
        ASSERT_TRUE(a.FloorPoint(s, floor));
        a.Tap(a.Pixel(floor));
    };
    // One purchase: the tap at `pixel` charges exactly the listed offer, once, and the balance
    // goes down by it.
    auto buy = [&](StudentStationBase& s, OfferKind kind, Vec2 pixel, const char* reason) {
        SCOPED_TRACE(s.Name() + reason);
        Game::Station::StationOffer offer;
        ASSERT_TRUE(Game::Station::StationOffers::Next(*s.StationState(), kind, 0, offer));
        const uint64_t before = bank.GetResource(offer.resource);
        charges.clear();
        a.Tap(pixel);
        ASSERT_EQ(charges.size(), 1u);
        EXPECT_EQ(charges[0].Resource(), offer.resource);
        EXPECT_EQ(charges[0].Value(), offer.price);
        EXPECT_EQ(charges[0].Reason(), s.Name() + reason);
        EXPECT_EQ(bank.GetResource(offer.resource), before - offer.price);
    };
    auto pixelOf = [](Button* b) {
        return b->Root()->GetDocument()->PanelToScreen(b->Root()->WorldBound().Center());
    };

    auto* desk = station("Registration Desk");
    ASSERT_NE(desk, nullptr);
    openByTap(*desk);
    auto* deskMenu = a.Find<Game::Station::UI::ProcessingStationMenu>();
    ASSERT_TRUE(deskMenu->IsVisible());
    buy(*desk, OfferKind::Seat, pixelOf(deskMenu->SeatRow(1)->Button()), "_SeatUpgrade");
    EXPECT_EQ(desk->StationState()->UnlockedSeats(), 2);
    menus.CloseActiveUI();
    a.Frames(2);

    // Classroom 1 through its sign, with what a few minutes of tuition would have paid.
    auto* classroom = station("Classroom 1");
    ASSERT_NE(classroom, nullptr);
    ASSERT_FALSE(classroom->State()->IsUnlocked());
    a.academy.GiveGold(100'000);
    std::vector<Game::Station::Visuals::StationConstructionSign*> signs;
    a.academy.App().CurrentScene()->FindAll(signs);
    Game::Station::Visuals::StationConstructionSign* sign = nullptr;
    for (auto* g : signs)
        if (g->UnderConstruction() && g->UnderConstruction()->Station() == classroom) sign = g;
    ASSERT_NE(sign, nullptr);
    const Vec3 board = sign->GetTransform().Position() + Vec3{0, 0.3f, 0};
    a.Look(board);
    buy(*classroom, OfferKind::Seat, a.Pixel(board), "_SeatUpgrade");
    ASSERT_TRUE(classroom->State()->IsUnlocked());
    a.Frames(60);

    openByTap(*classroom);
    auto* classMenu = a.Find<Game::Station::UI::ClassroomMenu>();
    ASSERT_TRUE(classMenu->IsVisible());
    auto* rows = classMenu->ClassUpgradeUI();
    buy(*classroom, OfferKind::ClassLevel, pixelOf(rows->LevelUpgradeUI()->UpgradeButton()), "_LevelUp");
    buy(*classroom, OfferKind::Seat, pixelOf(rows->SeatUpgradeUI()->GetUpgradeButton()), "_SeatUpgrade");
    buy(*classroom, OfferKind::ProcessingTime, pixelOf(rows->TimeUpgradeUI()->GetUpgradeButton()), "_TimeUpgrade");
}

}  // namespace
