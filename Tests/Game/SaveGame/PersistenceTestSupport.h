#pragma once
// What the persistence, account and economy tests share: a world over a temporary player
// folder (synchronous files, the simulated clock), scenes built in code, fields set through
// the components' own field lists, and small stand-ins for the services other parts build.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Support/TempFolder.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/Identifier.h"
#include "Framework/Core/SceneController.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IProductFulfilment.h"
#include "Game/Abstraction/IRegionManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/IStoreHistory.h"
#include "Game/Platform/PlatformServices.h"
#include "Game/Support/FakeDoggyBank.h"
#include "Game/Support/FakeGameManager.h"
#include "Game/Support/FakeResource.h"
#include "Game/Support/FakeRewardAd.h"
#include "Game/Support/FakeRewardValue.h"

namespace PersistenceTests {

using TestSupport::ReadText;
using TestSupport::TempFolder;
using TestSupport::WriteText;

// Sets one field by its name in the component's field list (what a scene file would do).
template <class T>
struct FieldSetter {
    std::string_view name;
    T value;
    bool done = false;
    template <class M>
    FieldSetter& operator()(const char* key, M& member) {
        if constexpr (std::is_assignable_v<M&, const T&>) {
            if (name == key) {
                member = value;
                done = true;
            }
        }
        return *this;
    }
    template <class M>
    FieldSetter& Required(const char* key, M& member) {
        return (*this)(key, member);
    }
};
template <class C, class T>
void SetField(C& component, std::string_view name, T value) {
    FieldSetter<T> setter{name, std::move(value)};
    component.Fields(setter);
    if (!setter.done) ADD_FAILURE() << "no field " << name << " of that type";
}

// One running game over a temporary player folder and the shipped Data folder.
// Several worlds (one start after another) may share one player folder.
struct World {
    std::shared_ptr<TempFolder> folder;
    const TempFolder& dir;
    Engine::Core::Application app;
    Game::Platform::PlatformServices& services;
    Engine::Core::Scene* scene = nullptr;

    // gameData: the game's Data folder (settings files); the shipped one unless given.
    explicit World(Game::Platform::PlatformOptions options = {}, std::shared_ptr<TempFolder> shared = nullptr,
                   std::unique_ptr<Engine::Core::IClock> clock = nullptr, std::filesystem::path gameData = {})
        : folder(shared ? std::move(shared) : std::make_shared<TempFolder>()),
          dir(*folder),
          app(Engine::Core::Application::Options{std::move(clock), nullptr}),
          services(
              Install(app, dir, options, gameData.empty() ? std::filesystem::path(ACADEMY_SOURCE_DATA) : gameData)) {}
    // A world whose clock starts at a chosen UTC time.
    static std::unique_ptr<Engine::Core::IClock> ClockAt(Engine::Core::DateTime utc,
                                                         Engine::Core::TimeSpan offset = Engine::Core::TimeSpan(1, 0,
                                                                                                                0)) {
        return std::make_unique<Engine::Core::SimulatedClock>(utc, offset);
    }

    static Game::Platform::PlatformServices& Install(Engine::Core::Application& app, const TempFolder& dir,
                                                     const Game::Platform::PlatformOptions& options,
                                                     const std::filesystem::path& gameData) {
        Game::Platform::PlatformServices::Config config;
        config.paths = Engine::Storage::DataPaths::InFolder(dir.Path());
        config.gameData = gameData;
        config.options = options;
        config.synchronousFiles = true;
        config.durableFiles = false;
        return Game::Platform::PlatformServices::Install(app, std::move(config));
    }

    // A new current scene with a scene controller; objects are added by the builder.
    template <class F>
    void Build(F&& build) {
        scene = &app.CreateScene("test");
        scene->BeginBuild();
        scene->CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
        build(*scene);
        scene->EndBuild();
    }
    template <class T>
    T& Add(Engine::Core::Scene& s, const std::string& objectName) {
        Engine::Core::SceneObject* o = s.Find(objectName);
        if (!o) o = &s.CreateObject(objectName);
        return o->AddComponent<T>();
    }

    void Frames(int n, double dt = 1.0 / 60.0) { app.StepFrames(n, dt); }
    // Steps until the predicate holds; false after maxFrames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600, double dt = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            app.Step(dt);
        }
        return done();
    }
    // Runs a routine (owned by nobody) to its end.
    bool Run(Engine::Core::Routine routine, int maxFrames = 600) {
        auto handle = app.Routines().Start(nullptr, std::move(routine));
        return StepUntil([&] { return !handle.IsRunning(); }, maxFrames);
    }
    std::filesystem::path SaveFolder() const { return dir.Path() / "kennova"; }
    Engine::Core::SimulatedClock& Clock() { return dynamic_cast<Engine::Core::SimulatedClock&>(app.Clock()); }
};

// ---- Stand-ins for services built elsewhere ----

using GameTestSupport::FakeDoggyBank;
using GameTestSupport::FakeGameManager;
using GameTestSupport::FakeResource;
using GameTestSupport::ListDatabase;

class FakeGameDatabase final : public Framework::Core::BaseComponent<Game::Abstraction::IGameDatabase>,
                               public Game::Abstraction::IGameDatabase {
public:
    void* ResolveService(std::string_view contractName) override {
        return BaseComponent<>::ResolveService(contractName);
    }
    using Game::Abstraction::IGameDatabase::Resolve;
    Game::Abstraction::IGameplayData* GameplayData() const override { return nullptr; }
    Game::Abstraction::IGenericDatabase<Game::Abstraction::IResource*>* ResourceDatabase() const override {
        return &resources;
    }
    mutable ListDatabase resources;
};

class FakeRegionManager final : public Framework::Core::BaseComponent<Game::Abstraction::IRegionManager>,
                                public Game::Abstraction::IRegionManager {
public:
    Engine::Core::Event<>& RegionStateChanged() override { return changed; }
    const Framework::Abstraction::IIdentifier& RegionId() const override { return id; }
    const std::string& RegionName() const override { return id.Id(); }
    Game::Abstraction::RegionState RegionState() const override { return Game::Abstraction::RegionState::Started; }
    Framework::Core::Identifier id{"main_academy"};

private:
    Engine::Core::Event<> changed;
};

// A persistent component whose record is a counter; it logs the order of its calls.
class CounterEntity : public Framework::Core::BaseComponent<>, public Game::Abstraction::ISaveGameEntity {
public:
    struct Record {
        int32_t value = 0;
        template <class V>
        void Save(V& v) {
            v("value", value);
        }
    };
    std::string id = "Counter";
    int32_t priority = 0;
    int32_t value = 0;
    bool restored = false;
    bool failSave = false;
    std::vector<std::string>* journal = nullptr;
    uint64_t savedInFrame = 0;

    void SaveState() override {
        if (journal) journal->push_back("save " + id);
        savedInFrame = Engine::Core::Application::Current().GetTime().frameCount;
        if (failSave) throw std::runtime_error("the record is broken");
        Save().SaveState(id, Record{value});
    }
    void RestoreState() override {
        if (journal) journal->push_back("restore " + id);
        Record r;
        restored = Save().RestoreState(id, r);
        value = r.value;
    }
    int32_t SaveStatePriority() const override { return priority; }

private:
    Game::Abstraction::ISaveGame& Save() { return *Resolve<Game::Abstraction::ISaveGame>(); }
};

class FakeStoreHistory final : public Framework::Core::BaseComponent<Game::Abstraction::IStoreHistory>,
                               public Game::Abstraction::IStoreHistory,
                               public Game::Abstraction::ISaveGameEntity {
public:
    const std::vector<Game::Abstraction::IStoreReceipt*>& PurchaseHistory() const override { return receipts; }
    void SaveState() override {
        Resolve<Game::Abstraction::ISaveGame>()->SaveState("StoreHistory", std::string("receipts"));
    }
    void RestoreState() override {}
    int32_t SaveStatePriority() const override { return 0; }

private:
    std::vector<Game::Abstraction::IStoreReceipt*> receipts;
};

class FakeProductFulfilment final : public Framework::Core::BaseComponent<Game::Abstraction::IProductFulfilment>,
                                    public Game::Abstraction::IProductFulfilment,
                                    public Game::Abstraction::ISaveGameEntity {
public:
    using Crate = std::span<const Game::Abstraction::RandomItem<Game::Abstraction::IResource*, uint64_t>>;
    Engine::Core::Event<Crate>& SupplyCrateOpened() override { return opened; }
    void SaveState() override {
        Resolve<Game::Abstraction::ISaveGame>()->SaveState("ProductFulfillment", std::string("products"));
    }
    void RestoreState() override {}
    int32_t SaveStatePriority() const override { return 0; }

private:
    Engine::Core::Event<Crate> opened;
};

// Gold per minute of income: 40 per minute, times the factor asked for.
class FakeRewardValue final : public GameTestSupport::FakeRewardValue {
public:
    FakeRewardValue() { perFactor = 40; }
};

// Shows its ad and succeeds at once, with no ad service behind it.
using GameTestSupport::FakeRewardAd;

}  // namespace PersistenceTests
