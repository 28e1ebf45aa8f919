#include "Framework/Core/RegisterTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Framework/Core/Data/ValueAssets/ColorAsset.h"
#include "Framework/Core/Data/ValueAssets/FloatAsset.h"
#include "Framework/Core/Data/ValueAssets/IntAsset.h"
#include "Framework/Core/Data/ValueAssets/Vector2Asset.h"
#include "Framework/Core/Data/ValueAssets/Vector3Asset.h"
#include "Framework/Core/PoolManager.h"
#include "Framework/Core/SceneController.h"

namespace Framework::Core {

void RegisterTypes() {
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<SceneController>("SceneController");
    r.RegisterComponent<PoolManager>("PoolManager");
    r.RegisterAsset<Data::ValueAssets::ColorAsset>("ColorAsset");
    r.RegisterAsset<Data::ValueAssets::FloatAsset>("FloatAsset");
    r.RegisterAsset<Data::ValueAssets::IntAsset>("IntAsset");
    r.RegisterAsset<Data::ValueAssets::Vector2Asset>("Vector2Asset");
    r.RegisterAsset<Data::ValueAssets::Vector3Asset>("Vector3Asset");
}

}  // namespace Framework::Core
