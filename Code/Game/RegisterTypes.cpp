#include "Game/RegisterTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Framework/Core/RegisterTypes.h"
#include "Game/Components/BankProvider.h"
#include "Game/Components/DateManager.h"
#include "Game/Components/IdleTimeManager.h"
#include "Game/Components/RegionManager.h"
#include "Game/Components/StartingResources.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/GameDatabase.h"
#include "Game/Core/RewardValue.h"
#include "Game/OnlineServices/OnlineRemoteConfigModel.h"
#include "Game/OnlineServices/OnlineServicesManager.h"
#include "Game/Platform/AppUpdate.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/SaveGame/SaveGameProvider.h"

namespace Game {

void RegisterTypes() {
    Framework::Core::RegisterTypes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<Core::GameDatabase>("GameDatabase");
    r.RegisterComponent<Core::RewardValue>("RewardValue");
    r.RegisterAsset<Core::Data::GameplayData>("GameplayData");
    r.RegisterAsset<Core::Data::GameRegion>("GameRegion");
    r.RegisterAsset<Core::Data::ResourceData>("ResourceData");
    r.RegisterComponent<SaveGame::SaveGameProvider>("SaveGameProvider");
    r.RegisterComponent<Platform::PlatformSdkProvider>("PlatformSdkProvider");
    r.RegisterComponent<Platform::AppUpdate>("AppUpdate");
    r.RegisterComponent<OnlineServices::OnlineServicesManager>("OnlineServicesManager");
    r.RegisterComponent<OnlineServices::OnlineRemoteConfigModel>("OnlineRemoteConfigModel");
    r.RegisterComponent<Components::BankProvider>("BankProvider");
    r.RegisterComponent<Components::DateManager>("DateManager");
    r.RegisterComponent<Components::RegionManager>("RegionManager");
    r.RegisterComponent<Components::IdleTimeManager>("IdleTimeManager");
    r.RegisterAsset<Components::StartingResources>("StartingResources");
}

}  // namespace Game
