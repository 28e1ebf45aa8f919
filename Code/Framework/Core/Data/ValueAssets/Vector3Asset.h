/*
 * A shared Vec3 asset; its field reading, getter and setter come from ValueAsset.
 */
#pragma once
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Framework/Core/Data/ValueAsset.h"

namespace Framework::Core::Data::ValueAssets {

class Vector3Asset final : public ValueAsset<Engine::Core::Vec3> {};

}  // namespace Framework::Core::Data::ValueAssets
