/*
 * Gives a float held in place or read from a FloatAsset; with no asset set, the in-place number is
 * used.
 */
#pragma once
#include "Framework/Core/Data/ValueAssets/FloatAsset.h"
#include "Framework/Core/Data/ValueReference/ValueReference.h"

namespace Framework::Core::Data::ValueReference {

class FloatReference final : public ValueReference<float, ValueAssets::FloatAsset> {
public:
    using ValueReference<float, ValueAssets::FloatAsset>::ValueReference;
};

}  // namespace Framework::Core::Data::ValueReference
