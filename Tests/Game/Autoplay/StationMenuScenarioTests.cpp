// The station menus on the shipped academy: a player's tap (a scripted press and release at a
// pixel of the screen) on a station's floor reaches that station's handler, which opens the
// menu of an unlocked station and only moves the camera to a locked one; a tap on a locked
// room's construction sign is the sign's, not the floor's; the classroom's arguments ("booster",
// "teacher") open its sub-views for the one request they come with; a tap on a row's button
// charges what the shared offer list lists for it, and nothing when the bank is short; the rush
// button starts the advert promotion; teacher taps, each refusal converted for gems, complete a
// classroom; every offer of the list shows on its row, and a tap on it leaves what the list's own
// purchase leaves a twin academy; the desk's open menu draws without allocating.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Platform/ScriptedPointer.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Core/Clickable/ClickListener.h"
#include "Game/Core/Clickable/GridClickListener.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/UI/StationUiHandler.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Abstraction/IResourceConvertor.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/StationOffers.h"
#include "Game/Station/UI/AdvancedGenerationStationMenu.h"
#include "Game/Station/UI/ClassroomMenu.h"
#include "Game/Station/UI/GenerationStationMenu.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/UI/ExamStationMenu.h"
#include "Game/Station/UI/ProcessingStationMenu.h"
#include "Game/Station/UI/StationsUiManager.h"
#include "Game/Station/UI/StudentRushButton.h"
#include "Game/Station/UI/UnlockBoosterDialog.h"
#include "Game/Station/Visuals/StationConstructionSign.h"
#include "Game/Support/AllocationCounter.h"
#include "ShippedAcademySupport.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Game::Station::StudentStationBase;
using Game::Station::UI::StationUiHandler;
using ShippedAcademy::HeadlessAcademy;

// Made before the academy that reads it: a first start, or with everyMainRoom a save with every
// main room (and with sideRooms every side room) bought. more, when given, then plays that save
// once more and saves it again.
struct Save {
    ShippedAcademy::Scratch dir;
    // The same save, copied before any academy reads it (a second academy starts from it).
    ShippedAcademy::Scratch copy;
    explicit Save(bool everyMainRoom, const std::function<void(HeadlessAcademy&)>& more = nullptr,
                  bool sideRooms = false) {
        if (everyMainRoom) ShippedAcademy::MakeSaveWithEveryMainRoom(dir.Path(), sideRooms);
        if (more) {
            HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
            EXPECT_TRUE(academy.StartGame());
            more(academy);
            // A later save date than the save's it started from.
            academy.App().Clock().Advance(60);
            ShippedAcademy::SaveNow(academy);
        }
        CopyInto(dir.Path(), copy.Path());
    }
    // The save in another folder, twice.
    explicit Save(const std::filesystem::path& from) {
        CopyInto(from, dir.Path());
        CopyInto(from, copy.Path());
    }
    static void CopyInto(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::copy(from, to,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

struct Academy : Save {
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    Game::Abstraction::ICamera* camera = nullptr;
    // Stepped frame for frame with this one when set.
    HeadlessAcademy* lockstep = nullptr;

    explicit Academy(bool everyMainRoom = false, const std::function<void(HeadlessAcademy&)>& more = nullptr,
                     bool sideRooms = false)
        : Save(everyMainRoom, more, sideRooms) {
        EXPECT_TRUE(academy.StartGame());
        camera = &academy.Service<Game::Abstraction::ICamera>();
    }
    // From a copy of the save in `from`.
    explicit Academy(const std::filesystem::path& from) : Save(from) {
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
        for (int i = 0; i < n; ++i) {
            academy.Step();
            if (lockstep) lockstep->Step();
        }
    }
    std::vector<StudentStationBase*> Stations() { return StationsOf(academy); }
    static std::vector<StudentStationBase*> StationsOf(HeadlessAcademy& academy) {
        auto& manager = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
        std::vector<StudentStationBase*> out;
        for (const auto* list : {&manager.MainStations(), &manager.SideStations()})
            for (auto* s : *list) out.push_back(dynamic_cast<StudentStationBase*>(s));
        return out;
    }
    // The named station, its menu opened by a tap on its floor; null when there is no such
    // station or no floor of it on screen.
    StudentStationBase* OpenByTap(const std::string& name) {
        for (auto* s : Stations()) {
            if (s->Name() != name) continue;
            Look(s->GetTransform().Position());
            Vec3 floor;
            if (!FloorPoint(*s, floor)) return nullptr;
            Tap(Pixel(floor));
            return s;
        }
        return nullptr;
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

void Credit(HeadlessAcademy& academy, Game::Abstraction::IResource* resource, uint64_t amount) {
    if (!resource || amount == 0) return;
    ASSERT_TRUE(academy.Service<Game::Abstraction::IBank>().TryPerformTransaction(Game::Abstraction::BankTransaction(
        resource, amount, Game::Abstraction::BankTransactionType::Credit, Game::Abstraction::TransactionSource::Core,
        "Test", false)));
}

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
    using GenerationState = Game::Station::State::GenerationStationStateBase<Game::Station::Data::GenerationStationData>;
    struct Case {
        const char* station;
        OfferKind kind;
        const char* reason;  // after the station's name
        // The row's button for what the station sells now.
        std::function<Button*(Academy&, StudentStationStateBase&)> button;
        std::function<int32_t(StudentStationStateBase&)> level;  // what the purchase raises
        // After the menu is open: brings the row's view up (null: the menu's first view).
        std::function<void(Academy&)> show = nullptr;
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
        {"Generation Room", OfferKind::Track, "_LevelUp",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::GenerationStationMenu>()->GenerationUpgradeUI()->GetUpgradeButton();
         },
         [](StudentStationStateBase& s) { return dynamic_cast<GenerationState&>(s).GetUpgradeLevel(0); }},
        {"Generation Room", OfferKind::Seat, "_SeatUpgrade",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::GenerationStationMenu>()->SeatUpgradeUI()->GetUpgradeButton();
         },
         [](StudentStationStateBase& s) { return s.UnlockedSeats(); }},
        {"Generation Room", OfferKind::ProcessingTime, "_TimeUpgrade",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::GenerationStationMenu>()->TimeUpgradeUI()->GetUpgradeButton();
         },
         [](StudentStationStateBase& s) { return s.GetProcessingTimeUpgradeLevel(0); }},
        {"Grooming Station", OfferKind::WanderTime, "_TimeUpgrade",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::AdvancedGenerationStationMenu>()->WanderingTimeUi()->GetUpgradeButton();
         },
         [](StudentStationStateBase& s) {
             return dynamic_cast<Game::Station::State::AdvancedGenerationStationState&>(s).WanderProcessingLevel();
         }},
        // Coins and fragments in one batch.
        {"Classroom 1", OfferKind::Teacher, "_TeacherUpgrade",
         [](Academy& a, StudentStationStateBase&) {
             return a.Find<Game::Station::UI::ClassroomMenu>()->TeacherUI()->UpgradeButton();
         },
         [](StudentStationStateBase& s) {
             return dynamic_cast<Game::Station::State::ClassroomState&>(s).Teacher()->CurrentLevel();
         },
         [](Academy& a) {
             a.Find<Game::Station::UI::ClassroomMenu>()->OpenTeacherUI();
             // A hidden tab's elements have no box until the layout has run.
             a.Frames(2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.station) + " " + std::string(Game::Station::OfferKindName(c.kind)));
        // Every main and side room bought.
        Academy a(true, nullptr, true);
        auto& bank = a.academy.Service<Game::Abstraction::IBank>();
        StudentStationBase* station = a.OpenByTap(c.station);
        ASSERT_NE(station, nullptr);
        auto& state = *station->StationState();
        if (c.show) c.show(a);
        using Game::Abstraction::BankTransaction;
        using Game::Abstraction::BankTransactionType;
        using Game::Abstraction::TransactionSource;
        // Tops each of the offer's resources up to its price.
        auto hold = [&](const Game::Station::StationOffer& o) {
            for (auto [resource, price] : {std::pair{o.resource, o.price}, std::pair{o.secondResource, o.secondPrice}})
                if (resource && bank.GetResource(resource) < price) Credit(a.academy, resource, price - bank.GetResource(resource));
        };
        auto buttonAt = [&] {
            Button* button = c.button(a, state);
            EXPECT_TRUE(button && button->Root() && button->Root()->GetDocument());
            if (!button || !button->Root() || !button->Root()->GetDocument()) return Vec2{};
            return button->Root()->GetDocument()->PanelToScreen(button->Root()->WorldBound().Center());
        };
        auto at = buttonAt();

        Game::Station::StationOffer offer;
        ASSERT_TRUE(Game::Station::StationOffers::Next(state, c.kind, 0, offer));
        hold(offer);
        // Each charge with the frame it came in: a two-resource price is one batch.
        std::vector<std::pair<BankTransaction, uint64_t>> charges;
        uint64_t frame = 0;
        auto recorded = bank.TransactionPerformed().Connect([&](const auto& t, uint64_t) {
            if (t.Type() == BankTransactionType::Charge) charges.emplace_back(t, frame);
        });
        auto tap = [&](Vec2 p) {
            Engine::Platform::ScriptedPointer finger(a.academy.App(), a.camera->MainCamera()->PixelHeight());
            finger.Press(p);
            a.Frames(1);
            finger.Release();
            for (frame = 1; frame <= 3; ++frame) a.Frames(1);
        };
        const int32_t before = c.level(state);
        tap(at);
        std::vector<std::pair<Game::Abstraction::IResource*, uint64_t>> listed{{offer.resource, offer.price}};
        if (offer.secondResource) listed.emplace_back(offer.secondResource, offer.secondPrice);
        EXPECT_EQ(offer.secondResource != nullptr, c.kind == OfferKind::Teacher);
        ASSERT_EQ(charges.size(), listed.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(charges[i].first.Resource(), listed[i].first);
            EXPECT_EQ(charges[i].first.Value(), listed[i].second);
            EXPECT_EQ(charges[i].first.Reason(), std::string(c.station) + c.reason);
            EXPECT_EQ(charges[i].second, charges[0].second);
        }
        EXPECT_GT(c.level(state), before);

        // Short of any one of its resources: the bank refuses the next one, charges nothing of
        // the others, and the station stays as it is.
        ASSERT_TRUE(Game::Station::StationOffers::Next(state, c.kind, 0, offer));
        for (auto [resource, price] : {std::pair{offer.resource, offer.price}, std::pair{offer.secondResource, offer.secondPrice}}) {
            if (!resource) continue;
            SCOPED_TRACE(std::string("short of ") + resource->Name());
            hold(offer);
            ASSERT_TRUE(bank.TryPerformTransaction(BankTransaction(resource, bank.GetResource(resource) - (price - 1),
                                                                   BankTransactionType::Charge, TransactionSource::Core,
                                                                   "Test", false)));
            std::vector<uint64_t> balances{bank.GetResource(offer.resource),
                                           offer.secondResource ? bank.GetResource(offer.secondResource) : 0};
            charges.clear();
            // The refusal is the tap's own, and names only the resource it is short of.
            std::vector<size_t> refused;
            auto failed = bank.TransactionsFailed().Connect(
                [&](std::span<const BankTransaction> batch) { refused.push_back(batch.size()); });
            auto failedOne = bank.TransactionFailed().Connect([&](const BankTransaction&) { refused.push_back(1); });
            const int32_t bought = c.level(state);
            at = buttonAt();
            tap(at);
            EXPECT_TRUE(charges.empty());
            EXPECT_EQ(refused, std::vector<size_t>{1});
            EXPECT_EQ(c.level(state), bought);
            EXPECT_EQ(bank.GetResource(resource), price - 1);
            EXPECT_EQ(bank.GetResource(offer.resource), balances[0]);
            if (offer.secondResource) {
                EXPECT_EQ(bank.GetResource(offer.secondResource), balances[1]);
            }
        }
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

// The desk menu's rush button, tapped: the free promotion (through the advert) starts and the
// button counts it down; a second tap while it runs starts nothing more.
TEST(StationMenuScenario, ATapOnTheRushButtonStartsTheAdvertPromotion) {
    Academy a;
    auto& spawner = a.academy.Service<Game::Abstraction::Student::IStudentSpawnInterval>();
    ASSERT_TRUE(spawner.CanUseFreeAdPromotion());
    ASSERT_NE(a.OpenByTap("Registration Desk"), nullptr);
    auto* menu = a.Find<Game::Station::UI::ProcessingStationMenu>();
    ASSERT_TRUE(menu && menu->IsVisible());
    auto* rush = menu->RushButton();
    ASSERT_NE(rush, nullptr);
    auto* button = rush->GetButton();
    const Vec2 at = button->GetDocument()->PanelToScreen(button->WorldBound().Center());

    std::vector<int32_t> started;
    auto counted = spawner.PromotionStarted().Connect(
        [&](auto* promotion) { started.push_back(spawner.GetStudentSpawnPromotionIndex(promotion)); });
    a.Tap(at);
    // The advert plays out, then pays the promotion.
    for (int i = 0; i < 600 && started.empty(); ++i) a.Frames(1);
    ASSERT_EQ(started, std::vector<int32_t>{Game::Station::UI::StudentRushButton::ViralSensationIndex});
    Game::Abstraction::Student::IStudentSpawnPromotionData* running = nullptr;
    ASSERT_TRUE(spawner.IsPromotionActive(running));
    EXPECT_EQ(spawner.GetStudentSpawnPromotionIndex(running), Game::Station::UI::StudentRushButton::ViralSensationIndex);
    a.Frames(2);
    EXPECT_TRUE(Framework::Core::UI::Documents::UiExtensions::IsDisplayedSelf(*rush->CounterContainer()));
    EXPECT_FALSE(Framework::Core::UI::Documents::UiExtensions::IsDisplayedSelf(*rush->DefaultContainer()));

    a.Tap(at);
    a.Frames(120);
    EXPECT_EQ(started.size(), 1u);
}

Game::Station::State::ClassroomState* ClassroomNamed(HeadlessAcademy& academy, const std::string& name) {
    for (auto* s : academy.Service<Game::Abstraction::Station::IStudentStationManager>().MainStations())
        if (s->Name() == name) return dynamic_cast<Game::Station::State::ClassroomState*>(s->State());
    return nullptr;
}

// A classroom completed in play: from a save with Classroom 1 sold out but for its teacher and
// gems in the bank, each tap on the teacher button is refused (no Teacher Coins or fragments are
// held), the conversion offered for it is bought for gems as its dialog does, and the tab's retry
// buys the level: one level a tap up to the teacher's last, and the room is completed once.
TEST(StationMenuScenario, TeacherTapsWithEveryRefusalConvertedCompleteClassroom1Once) {
    using Game::Station::OfferKind;
    using Game::Station::StationOffer;
    using Game::Station::StationOffers;
    Academy a(true, [](HeadlessAcademy& academy) {
        auto* state = ClassroomNamed(academy, "Classroom 1");
        ASSERT_NE(state, nullptr);
        auto buyAll = [&](OfferKind kind, int32_t index) {
            StationOffer offer;
            for (int guard = 0; guard < 1000 && StationOffers::Next(*state, kind, index, offer); ++guard) {
                Credit(academy, offer.resource, offer.price);
                Credit(academy, offer.pointResource, offer.pointRequirement);
                ASSERT_TRUE(StationOffers::Buy(offer)) << OfferKindName(kind) << " level " << offer.level;
            }
        };
        buyAll(OfferKind::Seat, 0);
        for (int32_t seat = 0; seat < state->UnlockedSeats(); ++seat) buyAll(OfferKind::ProcessingTime, seat);
        buyAll(OfferKind::ClassLevel, 0);
        buyAll(OfferKind::Booster, 0);
        auto& convertor = academy.Service<Game::Abstraction::IResourceConvertor>();
        Credit(academy, convertor.ConversionCostResource(), 100'000'000);
    });
    auto* state = ClassroomNamed(a.academy, "Classroom 1");
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->Teacher(), nullptr);
    ASSERT_FALSE(state->IsStationCompleted());
    for (const OfferKind kind : {OfferKind::Seat, OfferKind::ClassLevel, OfferKind::Booster}) {
        StationOffer left;
        ASSERT_FALSE(StationOffers::Next(*state, kind, 0, left)) << OfferKindName(kind) << " still on sale";
    }
    auto& convertor = a.academy.Service<Game::Abstraction::IResourceConvertor>();
    auto& bank = a.academy.Service<Game::Abstraction::IBank>();
    auto* gems = convertor.ConversionCostResource();
    int completed = 0, conversions = 0;
    auto c1 = state->StationCompleted().Connect([&](auto*) { ++completed; });
    auto c2 = convertor.ConversionStarted().Connect([&](const std::string& reason) {
        ++conversions;
        EXPECT_EQ(reason, "Classroom 1_TeacherUpgrade");
    });

    ASSERT_NE(a.OpenByTap("Classroom 1"), nullptr);
    auto* menu = a.Find<Game::Station::UI::ClassroomMenu>();
    ASSERT_TRUE(menu->IsVisible());
    menu->OpenTeacherUI();
    a.Frames(2);
    auto* teacher = state->Teacher();
    const int32_t max = teacher->MaxLevel();
    ASSERT_LT(teacher->CurrentLevel(), max);
    for (int32_t level = teacher->CurrentLevel() + 1; level <= max; ++level) {
        SCOPED_TRACE("teacher level " + std::to_string(level));
        auto* button = menu->TeacherUI()->UpgradeButton()->Root();
        const Vec2 at = button->GetDocument()->PanelToScreen(button->WorldBound().Center());
        const int before = conversions;
        const uint64_t gemsBefore = bank.GetResource(gems);
        a.Tap(at);
        ASSERT_EQ(conversions, before + 1) << "the tap's charge was not refused and offered for gems";
        EXPECT_TRUE(menu->TeacherUI()->RetryPending());
        ASSERT_GT(convertor.ConversionCost(), 0u);
        const uint64_t cost = convertor.ConversionCost();
        // The dialog's buy.
        convertor.PerformResourceConversion();
        a.Frames(2);
        EXPECT_FALSE(menu->TeacherUI()->RetryPending());
        EXPECT_EQ(bank.GetResource(gems), gemsBefore - cost);
        ASSERT_EQ(teacher->CurrentLevel(), level);
        EXPECT_EQ(completed, level == max ? 1 : 0);
    }
    EXPECT_TRUE(state->IsStationCompleted());
    // At the last level a further tap buys nothing and completes nothing again.
    auto* button = menu->TeacherUI()->UpgradeButton()->Root();
    a.Tap(button->GetDocument()->PanelToScreen(button->WorldBound().Center()));
    a.Frames(2);
    EXPECT_EQ(teacher->CurrentLevel(), max);
    EXPECT_EQ(completed, 1);
}


// Every balance by resource name, and every station's record as its save writes it.
std::map<std::string, uint64_t> Balances(HeadlessAcademy& academy) {
    std::map<std::string, uint64_t> out;
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    for (auto* r : academy.Service<Game::Abstraction::IGameDatabase>().ResourceDatabase()->AllData())
        if (r) out[r->Name()] = bank.GetResource(r);
    return out;
}
std::map<std::string, std::string> StationRecords(HeadlessAcademy& academy) {
    std::map<std::string, std::string> out;
    auto& save = academy.Service<Game::Abstraction::ISaveGame>();
    for (auto* s : Academy::StationsOf(academy)) {
        s->StationState()->SaveState();
        EXPECT_TRUE(save.RestoreStateJson(s->Name(), out[s->Name()])) << s->Name();
    }
    return out;
}
StudentStationBase* StationNamed(HeadlessAcademy& academy, const std::string& name) {
    for (auto* s : Academy::StationsOf(academy))
        if (s->Name() == name) return s;
    return nullptr;
}
// Tops the bank up to an offer's price(s) and point requirement.
void Hold(HeadlessAcademy& academy, const Game::Station::StationOffer& o) {
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    for (auto [resource, amount] : {std::pair{o.resource, o.price}, std::pair{o.secondResource, o.secondPrice},
                                    std::pair{o.pointResource, o.pointRequirement}})
        if (resource && bank.GetResource(resource) < amount) Credit(academy, resource, amount - bank.GetResource(resource));
}
// Every (kind, index) the shared list can sell at a station: the seat, each bought seat's time
// slot, each track, and the kinds of one offer a room.
std::vector<std::pair<Game::Station::OfferKind, int32_t>> OfferSlots(Game::Station::State::StudentStationStateBase& s) {
    using Game::Station::OfferKind;
    std::vector<std::pair<OfferKind, int32_t>> out{{OfferKind::Seat, 0}};
    for (int32_t seat = 0; seat < s.UnlockedSeats(); ++seat) out.emplace_back(OfferKind::ProcessingTime, seat);
    for (const OfferKind kind : {OfferKind::ClassLevel, OfferKind::Booster, OfferKind::Teacher,
                                 OfferKind::ExperienceBonus, OfferKind::WanderTime})
        out.emplace_back(kind, 0);
    for (int32_t track = 0; track < 10; ++track) out.emplace_back(OfferKind::Track, track);
    return out;
}

// The one purchase path on the shipped academy. From a save with the rooms at mixed levels, each
// offer the shared list has for a station shows on its row of the station's menu (opened by a tap
// on the station's floor) with the offer's price, price text and resource, and the level where
// the row shows one; a tap on the row leaves the bank and every station's record exactly as
// StationOffers::Buy of the same offer leaves a second academy started from a copy of the save
// and stepped frame for frame with the first.
TEST(StationMenuScenario, EveryListedOfferShowsOnItsRowAndATapLeavesWhatTheListsPurchaseLeaves) {
    using Game::Station::OfferKind;
    using Game::Station::StationOffer;
    using Game::Station::StationOffers;
    using Game::Station::State::StudentStationStateBase;
    using Game::Station::UI::ClassroomMenu;
    using GenerationState = Game::Station::State::GenerationStationStateBase<Game::Station::Data::GenerationStationData>;
    // Station k of the list buys k % 3 of each offer: rooms at their first, second and third steps.
    const Save save(
        true,
        [](HeadlessAcademy& academy) {
            int k = 0;
            for (auto* station : Academy::StationsOf(academy)) {
                auto& state = *station->StationState();
                for (int round = 0; round < k % 3; ++round)
                    for (auto [kind, index] : OfferSlots(state)) {
                        StationOffer offer;
                        if (!StationOffers::Next(state, kind, index, offer)) continue;
                        Hold(academy, offer);
                        EXPECT_TRUE(StationOffers::Buy(offer)) << station->Name() << " " << OfferKindName(kind);
                    }
                ++k;
            }
        },
        true);
    // What the list sells at each station of the save.
    std::vector<std::tuple<std::string, OfferKind, int32_t>> offers;
    {
        const Save copy(save.dir.Path());
        HeadlessAcademy probe(ACADEMY_SOURCE_DATA, copy.dir.Path());
        ASSERT_TRUE(probe.StartGame());
        for (auto* station : Academy::StationsOf(probe))
            for (auto [kind, index] : OfferSlots(*station->StationState())) {
                StationOffer offer;
                if (StationOffers::Next(*station->StationState(), kind, index, offer))
                    offers.emplace_back(station->Name(), kind, index);
            }
    }

    // A row: its price button (a tap on it buys), the price text its format gives, and the level
    // text it shows with the text it should (empty when the row shows no level).
    struct Row {
        Game::Core::UI::Buttons::BuyButton* button = nullptr;
        const char* format = "N1";
        std::string levelShown, levelExpected;
    };
    using Button = Game::Core::UI::Buttons::UpgradeButton;
    auto plain = [](Button* b, const char* format = "N1") { return Row{b, format, {}, {}}; };
    // Brings the row of an offer up in the open menu; a null button when no row sells it.
    auto rowOf = [&](Academy& a, StudentStationStateBase& s, const StationOffer& o) -> Row {
        const bool exam = dynamic_cast<Game::Station::State::ExamStationState*>(&s);
        const bool classroom = dynamic_cast<Game::Station::State::ClassroomState*>(&s);
        const bool generation = dynamic_cast<GenerationState*>(&s);
        const bool wandering = dynamic_cast<Game::Station::State::AdvancedGenerationStationState*>(&s);
        if (exam) {
            auto* menu = a.Find<Game::Station::UI::ExamStationMenu>();
            if (o.kind == OfferKind::Seat) return plain(menu->SeatRow()->GetUpgradeButton());
            if (o.kind == OfferKind::ProcessingTime) return plain(menu->TimeRow()->GetUpgradeButton());
            if (o.kind == OfferKind::ExperienceBonus) return plain(menu->ExperienceRow()->GetUpgradeButton());
            return {};
        }
        if (classroom) {
            auto* menu = a.Find<ClassroomMenu>();
            auto* rows = menu->ClassUpgradeUI();
            switch (o.kind) {
                case OfferKind::Seat: return plain(rows->SeatUpgradeUI()->GetUpgradeButton(), "N0");
                case OfferKind::ProcessingTime: return plain(rows->TimeUpgradeUI()->GetUpgradeButton());
                case OfferKind::ClassLevel: return plain(rows->LevelUpgradeUI()->UpgradeButton());
                case OfferKind::Booster: {
                    // The booster entry of the Class tab opens the dialog that sells it.
                    auto* entry = rows->PassiveUpgradeUI()->BoosterElement();
                    a.Tap(entry->GetDocument()->PanelToScreen(entry->WorldBound().Center()));
                    auto* dialog = rows->PassiveUpgradeUI()->BoosterDialog();
                    if (!dialog->IsVisible()) return {};
                    return Row{dialog->BuyButton(), "N0", {}, {}};
                }
                case OfferKind::Teacher: {
                    menu->OpenTeacherUI();
                    a.Frames(2);
                    auto* tab = menu->TeacherUI();
                    return Row{tab->UpgradeButton(), "N1", tab->LevelLabel()->Text(), "Lvl " + std::to_string(o.level - 1)};
                }
                default: return {};
            }
        }
        if (generation || wandering) {
            if (o.kind == OfferKind::Track) {
                // A tap on the track's button selects it; the panel's one button buys its level.
                auto pick = [&](auto* panel) {
                    auto* track = panel->Button(o.index)->Button();
                    a.Tap(track->GetDocument()->PanelToScreen(track->WorldBound().Center()));
                    const std::string shown = o.level > 1 ? "Lvl " + std::to_string(o.level - 1) : "";
                    return Row{panel->GetUpgradeButton(), "N1",
                               o.level > 1 ? panel->Button(o.index)->LevelLabel()->Text() : "", shown};
                };
                if (generation) return pick(a.Find<Game::Station::UI::GenerationStationMenu>()->GenerationUpgradeUI());
                return pick(a.Find<Game::Station::UI::AdvancedGenerationStationMenu>()->GenerationUpgradeUI());
            }
            if (generation) {
                auto* menu = a.Find<Game::Station::UI::GenerationStationMenu>();
                if (o.kind == OfferKind::Seat) return plain(menu->SeatUpgradeUI()->GetUpgradeButton(), "N0");
                if (o.kind == OfferKind::ProcessingTime) return plain(menu->TimeUpgradeUI()->GetUpgradeButton());
                return {};
            }
            auto* menu = a.Find<Game::Station::UI::AdvancedGenerationStationMenu>();
            if (o.kind == OfferKind::WanderTime) return plain(menu->WanderingTimeUi()->GetUpgradeButton());
            if (o.kind == OfferKind::ProcessingTime) return plain(menu->TimeUpgradeUI()->GetUpgradeButton());
            return {};
        }
        // A processing room: one row a seat, the next locked seat's row sells it.
        auto* menu = a.Find<Game::Station::UI::ProcessingStationMenu>();
        if (o.kind == OfferKind::Seat) return plain(menu->SeatRow(s.UnlockedSeats())->Button());
        if (o.kind == OfferKind::ProcessingTime) {
            auto* row = menu->SeatRow(o.index);
            return Row{row->Button(), "N1", row->LevelText()->Text(), std::to_string(o.level - 1)};
        }
        return {};
    };

    int bought = 0;
    std::vector<std::string> unsold;
    for (const auto& [name, kind, index] : offers) {
        SCOPED_TRACE(name + " " + std::string(OfferKindName(kind)) + " " + std::to_string(index));
        // Two academies from the one save: a player's in `a`, and the twin, stepped frame for
        // frame with it, that buys through the list.
        Academy a(save.dir.Path());
        HeadlessAcademy twin(ACADEMY_SOURCE_DATA, a.copy.Path());
        ASSERT_TRUE(twin.StartGame());
        a.Frames(1);
        twin.Step();
        a.lockstep = &twin;
        // Calls into either academy outside its steps run with it current, so what they make
        // (camera tweens, click registrations) belongs to the academy it is made in.
        using Engine::Core::Application;
        Application::CurrentScope useA(a.academy.App());
        ASSERT_EQ(Balances(a.academy), Balances(twin));
        auto* station = StationNamed(a.academy, name);
        auto* other = StationNamed(twin, name);
        ASSERT_TRUE(station && other);
        auto& state = *station->StationState();
        StationOffer offer, same;
        ASSERT_TRUE(StationOffers::Next(state, kind, index, offer));
        {
            Application::CurrentScope useTwin(twin.App());
            ASSERT_TRUE(StationOffers::Next(*other->StationState(), kind, index, same));
        }
        SCOPED_TRACE("level " + std::to_string(offer.level));
        Hold(a.academy, offer);
        {
            Application::CurrentScope useTwin(twin.App());
            Hold(twin, same);
        }
        ASSERT_NE(a.OpenByTap(name), nullptr);
        const Row row = rowOf(a, state, offer);
        if (!row.button) {
            // The one offer of the list that no menu sells: a wandering room's further seats (its
            // menu has the wander-time and processing-time rows only).
            EXPECT_TRUE(kind == OfferKind::Seat &&
                        dynamic_cast<Game::Station::State::AdvancedGenerationStationState*>(&state))
                << "no row of the menu sells it";
            unsold.push_back(name);
            continue;
        }
        a.Frames(1);
        EXPECT_EQ(row.button->Value(), offer.price);
        EXPECT_EQ(row.button->CurrentResource(), offer.resource);
        EXPECT_EQ(row.button->ValueText()->Text(), Game::Core::Utils::StringUtils::FormatCurrency(offer.price, row.format));
        EXPECT_EQ(row.levelShown, row.levelExpected);

        const auto before = StationRecords(a.academy);
        // The tap's frames with the game's clock held in both (the UI runs on), so whether the
        // purchase comes before or after a station's work in its frame changes nothing.
        a.academy.App().SetTimeScale(0);
        twin.App().SetTimeScale(0);
        auto* root = row.button->Root();
        Engine::Platform::ScriptedPointer finger(a.academy.App(), a.camera->MainCamera()->PixelHeight());
        finger.Press(root->GetDocument()->PanelToScreen(root->WorldBound().Center()));
        a.Frames(1);
        finger.Release();
        a.academy.Step();  // the click
        twin.Step();
        {
            Application::CurrentScope useTwin(twin.App());
            EXPECT_TRUE(StationOffers::Buy(same));
        }
        a.Frames(2);
        const auto after = StationRecords(a.academy);
        EXPECT_NE(after.at(name), before.at(name)) << "the tap bought nothing";
        EXPECT_EQ(after, StationRecords(twin));
        EXPECT_EQ(Balances(a.academy), Balances(twin));
        ++bought;
    }
    EXPECT_GT(bought, 40);
    EXPECT_LE(unsold.size(), 2u);
}


// The Registration Desk's menu open over a playing academy, its three counters bought and busy.
// A drawn frame (the UI documents updated and drawn) in which nothing changes allocates nothing,
// nor does one in which the seats' progress moves on; a tuition credit (the gold changing under
// the open menu, its rows checking their balance again) lays no document out whole.
TEST(StationMenuScenario, TheDesksOpenMenuDrawsWithoutAllocatingAndACreditLaysNoDocumentOutWhole) {
    Academy a;
    a.academy.GiveGold(1'000'000);
    auto* desk = StationNamed(a.academy, "Registration Desk");
    ASSERT_NE(desk, nullptr);
    while (desk->StationState()->TryUnlockSeat()) {
    }
    ASSERT_NE(a.OpenByTap("Registration Desk"), nullptr);
    auto* menu = a.Find<Game::Station::UI::ProcessingStationMenu>();
    ASSERT_TRUE(menu->IsVisible());
    // Half a minute of play, so students sit at every counter.
    a.Frames(1800);
    auto& ui = a.academy.App().Global<Engine::UI::UiRuntime>().System();
    Engine::Render::NullRenderBackend backend(720, 1280);
    backend.SetKeepLists(false);
    auto drawn = [&] {
        ui.Update();
        ui.Draw(backend);
    };
    for (int i = 0; i < 3; ++i) drawn();

    size_t before = GameTestSupport::Allocations();
    for (int i = 0; i < 10; ++i) drawn();
    EXPECT_EQ(GameTestSupport::Allocations() - before, 0u) << "a frame with nothing changed";

    const float progress = menu->SeatRow(0)->ProgressBar()->Value();
    size_t allocations = 0;
    for (int i = 0; i < 30; ++i) {
        a.academy.Step();  // the students' progress moves on
        before = GameTestSupport::Allocations();
        menu->UpdateSeatProgress();
        drawn();
        allocations += GameTestSupport::Allocations() - before;
    }
    EXPECT_NE(menu->SeatRow(0)->ProgressBar()->Value(), progress) << "the seat's bar did not move";
    EXPECT_EQ(allocations, 0u) << "frames with the seats' progress moving";

    auto layouts = [&] {
        std::pair<uint64_t, uint64_t> n{0, 0};
        for (auto* d : ui.Documents()) {
            n.first += d->WholeLayouts();
            n.second += d->BoundaryLayouts();
        }
        return n;
    };
    const auto start = layouts();
    for (int i = 0; i < 10; ++i) {
        a.academy.GiveGold(35);
        drawn();
    }
    EXPECT_EQ(layouts().first, start.first) << "whole layouts after ten credits";
}

}  // namespace
