/*
 * Gives a colour that is read from a ColorAsset only when useValue is off and an asset is set,
 * otherwise from the reference itself.
 */
#pragma once
#include "Engine/Core/Math.h"
#include "Framework/Core/Data/ValueAssets/ColorAsset.h"
#include "Framework/Core/Data/ValueReference/ValueReference.h"

namespace Framework::Core::Data::ValueReference {

class ColorReference final : public ValueReference<Engine::Core::Color, ValueAssets::ColorAsset> {
public:
    using ValueReference<Engine::Core::Color, ValueAssets::ColorAsset>::ValueReference;
};

}  // namespace Framework::Core::Data::ValueReference
