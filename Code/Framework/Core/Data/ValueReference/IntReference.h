/*
 * Gives an integer held in place or read from an IntAsset; a default-constructed reference yields
 * its own 0.
 */
#pragma once
#include "Framework/Core/Data/ValueAssets/IntAsset.h"
#include "Framework/Core/Data/ValueReference/ValueReference.h"

namespace Framework::Core::Data::ValueReference {

class IntReference final : public ValueReference<int32_t, ValueAssets::IntAsset> {
public:
    using ValueReference<int32_t, ValueAssets::IntAsset>::ValueReference;
};

}  // namespace Framework::Core::Data::ValueReference
