#pragma once
// The base of data assets that carry an identifier (station data, student types, tutorials).
#include "Engine/Assets/DataAsset.h"
#include "Framework/Abstraction/IHaveIdentifier.h"

namespace Framework::Core {

class DataAssetWithId : public Engine::Assets::DataAsset, public virtual Abstraction::IHaveIdentifier {};

}  // namespace Framework::Core
