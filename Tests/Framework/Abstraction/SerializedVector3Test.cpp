/*
 * Checks how a serialized vector turns into integers, where the fraction is cut off and values out
 * of range are clamped, and into text, where each number gets only the digits it needs to read
 * back as the same float.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Framework/Abstraction/SerializedVector3.h"

namespace Framework::Abstraction {
namespace {

using Engine::Core::Vec3;
using Engine::Core::Vec3Int;

TEST(SerializedVector3Test, DeserializeAsIntTruncatesTowardZero) {
    EXPECT_EQ(SerializedVector3(Vec3(1.9f, -1.9f, 0.5f)).DeserializeAsInt(), Vec3Int(1, -1, 0));
    EXPECT_EQ(SerializedVector3(Vec3(-0.5f, 7.0f, -3.0f)).DeserializeAsInt(), Vec3Int(0, 7, -3));
}

// A damaged save must not make the conversion undefined.
TEST(SerializedVector3Test, DeserializeAsIntSaturatesAndMapsNanToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec3Int v = SerializedVector3(Vec3(1e20f, -1e20f, nan)).DeserializeAsInt();
    EXPECT_EQ(v, Vec3Int(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), 0));
}

TEST(SerializedVector3Test, ToStringUsesTheShortestRoundTripText) {
    EXPECT_EQ(SerializedVector3(Vec3(1.5f, -2.0f, 0.0f)).ToString(), "(x:1.5,y:-2,z:0)");
    // One third needs eight digits to read back as the same float, while 0.1f needs one, although
    // the value it stores is not exactly 0.1.
    EXPECT_EQ(SerializedVector3(Vec3(0.1f, 1.0f / 3.0f, 100.0f)).ToString(), "(x:0.1,y:0.33333334,z:100)");
}

}  // namespace
}  // namespace Framework::Abstraction
