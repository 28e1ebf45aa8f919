/*
 * A shared float asset whose value is 0 until it is loaded or set.
 */
#pragma once
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Framework/Core/Data/ValueAsset.h"

namespace Framework::Core::Data::ValueAssets {

class FloatAsset final : public ValueAsset<float> {};

}  // namespace Framework::Core::Data::ValueAssets
