/*
 * Gives a Vec2 held in place or read from a Vector2Asset; the inherited constructor fills the
 * in-place value and leaves useValue true.
 */
#pragma once
#include "Engine/Core/Math.h"
#include "Framework/Core/Data/ValueAssets/Vector2Asset.h"
#include "Framework/Core/Data/ValueReference/ValueReference.h"

namespace Framework::Core::Data::ValueReference {

class Vector2Reference final : public ValueReference<Engine::Core::Vec2, ValueAssets::Vector2Asset> {
public:
    using ValueReference<Engine::Core::Vec2, ValueAssets::Vector2Asset>::ValueReference;
};

}  // namespace Framework::Core::Data::ValueReference
