// The shipped scene fragments with the shipped data: the start-up one signs in, checks for an
// update and loads the save; the game one restores, credits the starting gold on a first
// install, starts the region and saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Game/Abstraction/IAppUpdateManager.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IDateManager.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IOnlineServicesManager.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Abstraction/IRegionManager.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/RegisterTypes.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameProvider.h"

namespace PersistenceTests {
namespace {

namespace fs = std::filesystem;
using namespace Game::Abstraction;

// Carries one simulated first install through two scenes in a single World: an inline start-up
// scene and an inline game scene, each pulling in its shipped persistence fragment. ShippedData
// registers the types and loads the shipped assets, and Service finds each service through the
// scene's controller. The calls follow the order of a real launch: online services, sign-in,
// update check, load, then restore and GameInitialized in the game scene. What was loaded crosses
// between the scenes through the process-wide SaveGameProvider back end.
struct ShippedData {
    Engine::Assets::AssetDatabase assets;
    ShippedData() {
        Game::RegisterTypes();
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<FakeGameManager>("TestGameManager");
        assets.LoadGameData(fs::path(ACADEMY_SOURCE_DATA));
        assets.Resolve();
    }
};

// Looks the service up by T::TypeName in the scene's first SceneController. A missing controller
// and an unknown service both end in the exception, so callers can use the reference without a
// check. The static_cast is not verified at run time: the controller must hold a T under that
// name.
template <class T>
T& Service(Engine::Core::Scene& scene) {
    auto* controller = scene.FindFirst<Framework::Core::SceneController>();
    auto* service = controller ? static_cast<T*>(controller->ResolveService(T::TypeName)) : nullptr;
    if (!service) throw std::runtime_error(std::string("no ") + std::string(T::TypeName));
    return *service;
}

TEST(SceneFragmentTest, TheStartupAndGameFragmentsCarryAFirstInstallIntoAFirstSave) {
    ShippedData data;
    World world;
    Engine::Assets::SceneLoader loader(data.assets, fs::path(ACADEMY_SOURCE_DATA) / "Scenes");
    // Created before either scene is adopted, so the error count at the end covers loading and
    // running both of them.
    Engine::Core::LogCapture log;

    // The start-up scene's part of the start-up sequence.
    world.app.AdoptScene(loader.LoadText(world.app, R"({"name": "Startup", "objects": [
        {"name": "SceneController", "components": [{"type": "SceneController"}]},
        {"include": "Parts/Persistence.Startup.json"}]})",
                                         "Startup.json"));
    auto& startup = *world.app.CurrentScene();
    world.Frames(1);
    const auto online = Service<IOnlineServicesManager>(startup).Initialize();
    ASSERT_TRUE(world.StepUntil([&] { return online.IsDone(); }));
    auto& account = Service<IPlatformSdk>(startup);
    bool signedIn = false;
    // Connected before Initialize, so a sign-in that finishes inside that call is noticed too.
    auto finished = account.SignInFinished().Connect([&] { signedIn = true; });
    account.Initialize();
    ASSERT_TRUE(world.StepUntil([&] { return signedIn; }));
    finished.Disconnect();
    ASSERT_TRUE(world.Run(Service<IAppUpdateManager>(startup).CheckForAppUpdate()));
    auto& startupSave = Service<ISaveGame>(startup);
    // Needs the finished sign-in, because the user id chooses the save: the file checked at the
    // end is that id plus ".sav".
    startupSave.Initialize(account.UserId());
    ASSERT_TRUE(world.Run(startupSave.LoadGame()));

    // The game scene: the fragment beside the game's data and a game manager.
    world.app.AdoptScene(loader.LoadText(world.app, R"({"name": "Game", "objects": [
        {"name": "SceneController", "components": [{"type": "SceneController"}]},
        {"name": "GameDatabase", "components": [{"type": "GameDatabase", "gameplayData": "GameplayData",
            "resourceDatabase": {"resources": ["Resource.Gold", "Resource.Gems", "Resource.DogBiscuits"]}}]},
        {"name": "GameManager", "components": [{"type": "TestGameManager"}]},
        {"name": "Ads", "components": [{"type": "AdManager"}]},
        {"include": "Parts/Persistence.Game.json"}]})",
                                         "Game.json"));
    auto& game = *world.app.CurrentScene();
    world.Frames(1);
    auto& save = Service<ISaveGame>(game);
    save.RestoreAllState();
    auto* gold = data.assets.Find<Game::Core::Data::ResourceData>("Resource.Gold");
    ASSERT_NE(gold, nullptr);
    // Checked before GameInitialized is raised, so the 100 gold must be there by the end of the
    // restore and cannot come from the start of play.
    EXPECT_EQ(Service<IBank>(game).GetResource(gold), 100u);
    Service<IDateManager>(game).Initialize();
    // Also starts the autosave countdown, so the 64 s stepped below are counted from here.
    Service<IGameManager>(game).GameInitialized().Raise();
    EXPECT_EQ(Service<IRegionManager>(game).RegionState(), RegionState::Started);
    EXPECT_FALSE(Service<IIdleTimeManager>(game).RewardAvailable());
    EXPECT_EQ(Service<IIdleTimeManager>(game).MaxIdleTime(), 120u);

    // The first automatic save, 63 s later, writes the records to the guest's file.
    world.Frames(64 * 60);
    // At 60 frames a second the run above lasts 64 s, one second past the save due at 63 s.
    // Records are taken one per frame, so that second leaves about 60 frames for the save to
    // finish.
    const auto* document = &Game::SaveGame::SaveGameProvider::Instance()->SaveGameData();
    for (const char* id : {"RegionManager", "main_academy_bank", "shared_bank", "IdleTimeManager"})
        EXPECT_NE(document->FindRecord(id), nullptr) << id;
    EXPECT_TRUE(fs::exists(world.SaveFolder() / (account.UserId() + ".sav")));
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace PersistenceTests
