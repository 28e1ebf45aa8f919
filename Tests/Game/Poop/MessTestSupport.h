/*
 * Runs a real PoopManager in a scene whose other services are fakes. MessWorld's constructor fills
 * the scene but leaves the build open, so a test can still change the fakes' public fields before
 * Finish creates the components. After that the test adds students, walks them over cells, places
 * or cleans mess and steps frames. Students reach the manager through the fake student manager's
 * spawned event, and their steps through the event on their own path. MessWorld owns the
 * application, the students and the exam objects, while its component pointers refer into the
 * scene.
 */
#pragma once
// A small academy for the mess tests, built in code: a map of cells on the academy's grid, the
// mess manager with stand-ins for the services it reads (students, stations, save, camera,
// gameplay data, idle time, arrival rate, map level), and real students walked by hand.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/World/Grid.h"
#include "Framework/Core/Identifier.h"
#include "Framework/Core/SceneController.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IGameplayData.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IMapProgression.h"
#include "Game/Abstraction/Station/IExamStationState.h"
#include "Game/Core/CoreTestSupport.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Student/Student.h"
#include "Game/Support/FakeCamera.h"
#include "Game/Support/FakeMapManager.h"
#include "Game/Support/FakeSaveGame.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/FakeStudentManager.h"
#include "Game/Student/StudentTestSupport.h"

namespace MessTests {

using namespace Game::Abstraction;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Game::Abstraction::Student::StudentDogState;
using Game::Abstraction::Student::StudentState;
using Game::Abstraction::Student::StudentSubState;

// The two dog settings, chance and cooldown, are fields a test can change at any time, since the
// getters read them on each call. The rest are constants.
class FakeGameplay final : public IGameplayData {
public:
    float chance = 5;
    int32_t cooldown = 30;
    int32_t MaxStudentAmount() const override { return 10; }
    float StudentSpawnInterval() const override { return 6; }
    float StudentBaseMovementSpeed() const override { return 1; }
    int32_t TeacherMaxLevel() const override { return 1; }
    int32_t QueuePatienceTime() const override { return 0; }
    int32_t BaseLazyChance() const override { return 0; }
    int32_t BaseHypeChance() const override { return 0; }
    float BaseDogPoopChance() const override { return chance; }
    int32_t PoopCooldown() const override { return cooldown; }
    float DefaultCellZPosition() const override { return 0; }
};

class FakeDatabase final : public Framework::Core::BaseComponent<IGameDatabase>, public IGameDatabase {
public:
    FakeGameplay gameplay;
    void* ResolveService(std::string_view contract) override { return BaseComponent<>::ResolveService(contract); }
    // The interface wants a mutable pointer from a const method. The cast is valid because the
    // component itself isn't created const, and it lets readers see later changes to the gameplay
    // field.
    IGameplayData* GameplayData() const override { return const_cast<FakeGameplay*>(&gameplay); }
    // Null, so code run in this world must not look up resources through the database.
    IGenericDatabase<IResource*>* ResourceDatabase() const override { return nullptr; }
};

class FakeIdle final : public Framework::Core::BaseComponent<IIdleTimeManager>, public IIdleTimeManager {
public:
    // Serves as both the current idle time and its cap, so the player always appears to have been
    // away for the longest time that counts: 120 minutes unless a test changes it.
    uint32_t maxIdle = 120;
    // The fake never raises its events, and ClaimIdleReward does nothing, so a test that wants a
    // claim must raise this one itself.
    Engine::Core::Event<> claimed;
    Engine::Core::Event<const std::string&> changed;
    Engine::Core::Event<>& RewardClaimed() override { return claimed; }
    Engine::Core::Event<const std::string&>& IdleTimeChanged() override { return changed; }
    void IncreaseIdleTimeCap(IStatModification*) override {}
    void AddIdleGoldModifier(IStatModification*) override {}
    void ClaimIdleReward(const std::string&) override {}
    uint32_t IdleDoggyBankGems() const override { return 0; }
    uint64_t IdleGold() const override { return 0; }
    uint64_t IdleGoldBonus() const override { return 0; }
    uint32_t CurrentIdleTimeMinutes() const override { return maxIdle; }
    uint32_t MaxIdleTime() const override { return maxIdle; }
    bool RewardAvailable() const override { return true; }
    bool BonusClaimed() const override { return false; }
    Ads::IRewardAd* RewardAd() const override { return nullptr; }
};

class FakeProgression final : public Framework::Core::BaseComponent<IMapProgression>, public IMapProgression {
public:
    // Setting the level raises nothing. A test that changes it after the build has to raise the
    // changed event too if the manager should hear of it.
    uint32_t level = 4;
    Engine::Core::Event<uint32_t> loaded, changed;
    Engine::Core::Event<uint32_t>& DataLoaded() override { return loaded; }
    Engine::Core::Event<uint32_t>& MapProgressionChanged() override { return changed; }
    uint32_t Progression() const override { return level; }
};

// The exam whose success chance sets the idle mess.
class FakeExamState final : public GameTestSupport::FakeStationState, public Station::IExamStationState {
public:
    // Given for every student type, as the parameter is ignored.
    int32_t success = 80;
    bool TryUpgradeExperienceBonus(bool) override { return false; }
    int32_t GetStudentTypeSuccessChance(int32_t) override { return success; }
    int32_t ExperienceBonusLevel() const override { return 0; }
    IResource* CostResource() const override { return nullptr; }
};

class ExamStation final : public GameTestSupport::FakeStationBase {
public:
    // Null until MessWorld's constructor points it at its exam state.
    Station::IStudentStationState* state = nullptr;
    Station::IStudentStationState* State() const override { return state; }
};

// The station data asset naming the exam.
class ExamAsset final : public Framework::Core::DataAssetWithId {
public:
    // The exam state's identifier points at this same object, so a search by id leads from the
    // asset the manager is given to that state.
    Framework::Core::Identifier id{"mid_exam"};
    const Framework::Abstraction::IIdentifier& Identifier() const override { return id; }
};

// Records every student sent out of the academy.
class LeavingStations final : public GameTestSupport::FakeStationManager {
public:
    // Student id and sub state, in the order of the calls. A student sent out twice appears twice.
    std::vector<std::pair<int32_t, StudentSubState>> left;
    // The sub state is set first, so anything reacting to the Leaving state already finds the
    // reason. The cells passed in are ignored, and the student isn't walked anywhere.
    void LeaveAcademy(Student::IStudent* s, StudentSubState subState, std::span<const Vec3Int>) override {
        left.emplace_back(s->StudentId(), subState);
        s->SetSubState(subState);
        s->SetState(StudentState::Leaving);
    }
};

// Cells x and y in [min, max), walkable and open to mess, on the academy's grid.
struct MessWorld {
    // The bounds apply to both axes: the defaults give 12 by 12, or 144 cells, and a minimum of -2
    // with a maximum of 2 gives 16 around the origin. The steps go to the scripted random source.
    explicit MessWorld(int min = 0, int max = 12, std::initializer_list<uint32_t> steps = {})
        : random(new CoreTests::ScriptedRandom(steps)), app(Options(random)) {
        scene.BeginBuild();
        scene.CreateObject("Scene Controller").AddComponent<Framework::Core::SceneController>();
        auto& services = scene.CreateObject("Services");
        // Must come before the loop below, which asks the grid for each cell's centre.
        grid = &services.AddComponent<Engine::World::Grid>();
        map = &services.AddComponent<GameTestSupport::FakeMapManager>();
        for (int x = min; x < max; ++x)
            for (int y = min; y < max; ++y) {
                const Vec3Int id{x, y, 0};
                map->cells.emplace(id, MapCell(id, grid->GetCellCenterWorld(id), true, CellFloor::FirstFloor, true, 0));
            }
        students = &services.AddComponent<GameTestSupport::FakeStudentManager>();
        save = &services.AddComponent<GameTestSupport::FakeSaveGame>();
        camera = &services.AddComponent<GameTestSupport::FakeCamera>();
        stations = &services.AddComponent<LeavingStations>();
        database = &services.AddComponent<FakeDatabase>();
        idle = &services.AddComponent<FakeIdle>();
        progression = &services.AddComponent<FakeProgression>();
        arrivals = &services.AddComponent<StudentTests::FakeSpawnInterval>();
        arrivals->interval = 10;  // 6 students a minute
        // From here on the fakes hold addresses of this object's own members, so a MessWorld must
        // stay where it was built and can't be copied or moved.
        exam.state = &examState;
        examState.identifier = &examAsset.id;
        stations->mainStations.push_back(&exam);
        manager = &scene.CreateObject("PoopManager").AddComponent<Game::Poop::PoopManager>();
        // Set while the build is still open, so the manager has its station before its component
        // is created.
        manager->SetDogUnlockStation(&examAsset);
    }
    // Static because it runs in the initializer list, before the object is complete. The options
    // take ownership of the random source, and the caller's pointer is only for looking at it.
    static Engine::Core::Application::Options Options(CoreTests::ScriptedRandom* r) {
        Engine::Core::Application::Options o;
        o.random.reset(r);
        return o;
    }
    // Ends the build: every component is created.
    void Finish() { scene.EndBuild(); }
    void Frames(int n) { app.StepFrames(n); }

    // A student, spawned: the manager watches it. Its dog is active when given a chance of mess.
    Game::Student::Student& AddStudent(float chance = 0, int32_t cooldown = 0) {
        // Ids count from 1: the first student gets 1, the third gets 3.
        auto s = std::make_unique<Game::Student::Student>(static_cast<int32_t>(people.size()) + 1, nullptr);
        // The dog and the state are set up before the spawned event below, so the manager meets a
        // complete student. A chance of 0 gives no dog, whatever the cooldown.
        s->Dog()->LoadState(chance > 0 ? StudentDogState::Active : StudentDogState::None, chance, cooldown);
        s->SetState(StudentState::MovingToStation);
        // The move leaves s null, so the code below goes through people.back(). Each student has
        // its own allocation, which keeps returned references valid when the vector grows.
        people.push_back(std::move(s));
        students->spawned.Raise(people.back().get());
        return *people.back();
    }
    // The student steps onto a cell, walking in that direction.
    void Enter(Game::Student::Student& s, Vec3Int cell, Vec3 direction = {1, 0, 0}) {
        // Throws for a cell outside the map instead of adding one.
        const MapCell& c = map->cells.at(cell);
        // Position and path are both updated before the event is raised, since its listeners read
        // the student's new cell and direction from them.
        s.SetPosition(c.cellCenter);
        s.ActorPath().LoadState(c, c, {}, direction, 0, true);
        s.Path()->CurrentCellChanged().Raise();
    }
    // createdAgo backdates the mess: at time 50 a value of 20 gives a creation time of 30. Early
    // in a run the result may be negative, and the age still comes out right.
    void Spawn(Vec3Int cell, PoopType type = PoopType::Poop, float createdAgo = 0) {
        manager->SpawnPoop(map->cells.at(cell), static_cast<float>(app.GetTime().time) - createdAgo, type, true);
    }
    // A tap's cleaning of the mess on a cell.
    void Tap(Vec3Int cell) {
        auto poop = manager->PoopAt(cell);
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // goes on with the cell uncleaned.
        ASSERT_TRUE(poop) << cell.ToString();
        // Marked as cleaned first, so whatever reacts to the mess going inactive can already see
        // that it was cleaned.
        poop->SetIsCleaned(true);
        poop->SetIsActive(false);
    }

    // Declared ahead of app because members are initialized in this order and app's options read
    // the pointer. The application owns the object.
    CoreTests::ScriptedRandom* random;
    Engine::Core::Application app;
    // Made from app, so it must follow it, and it exists before the constructor's body begins the
    // build.
    Engine::Core::Scene& scene = app.CreateScene("game");
    Engine::World::Grid* grid = nullptr;
    GameTestSupport::FakeMapManager* map = nullptr;
    GameTestSupport::FakeStudentManager* students = nullptr;
    GameTestSupport::FakeSaveGame* save = nullptr;
    GameTestSupport::FakeCamera* camera = nullptr;
    LeavingStations* stations = nullptr;
    FakeDatabase* database = nullptr;
    FakeIdle* idle = nullptr;
    FakeProgression* progression = nullptr;
    StudentTests::FakeSpawnInterval* arrivals = nullptr;
    FakeExamState examState;
    ExamStation exam;
    ExamAsset examAsset;
    Game::Poop::PoopManager* manager = nullptr;
    std::vector<std::unique_ptr<Game::Student::Student>> people;
};

}  // namespace MessTests
