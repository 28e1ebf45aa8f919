#include "Game/RegisterTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Framework/Core/RegisterTypes.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/GameDatabase.h"
#include "Game/Core/RewardValue.h"

namespace Game {

void RegisterTypes() {
    Framework::Core::RegisterTypes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<Core::GameDatabase>("GameDatabase");
    r.RegisterComponent<Core::RewardValue>("RewardValue");
    r.RegisterAsset<Core::Data::GameplayData>("GameplayData");
    r.RegisterAsset<Core::Data::GameRegion>("GameRegion");
    r.RegisterAsset<Core::Data::ResourceData>("ResourceData");
}

}  // namespace Game
