/*
 * A shared 32-bit integer asset whose value is 0 until loaded or set.
 */
#pragma once
#include <cstdint>

#include "Engine/Core/Math.h"
#include "Framework/Core/Data/ValueAsset.h"

namespace Framework::Core::Data::ValueAssets {

class IntAsset final : public ValueAsset<int32_t> {};

}  // namespace Framework::Core::Data::ValueAssets
