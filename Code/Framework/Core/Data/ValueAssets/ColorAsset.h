/*
 * Makes the shared value asset concrete for colours, adding no members of its own.
 */
#pragma once
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Framework/Core/Data/ValueAsset.h"

namespace Framework::Core::Data::ValueAssets {

class ColorAsset final : public ValueAsset<Engine::Core::Color> {};

}  // namespace Framework::Core::Data::ValueAssets
