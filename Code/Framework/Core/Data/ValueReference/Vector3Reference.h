/*
 * Gives a Vec3 held in place or read from a Vector3Asset, whose later changes show up because
 * Value reads the asset on each call.
 */
#pragma once
#include "Engine/Core/Math.h"
#include "Framework/Core/Data/ValueAssets/Vector3Asset.h"
#include "Framework/Core/Data/ValueReference/ValueReference.h"

namespace Framework::Core::Data::ValueReference {

class Vector3Reference final : public ValueReference<Engine::Core::Vec3, ValueAssets::Vector3Asset> {
public:
    using ValueReference<Engine::Core::Vec3, ValueAssets::Vector3Asset>::ValueReference;
};

}  // namespace Framework::Core::Data::ValueReference
