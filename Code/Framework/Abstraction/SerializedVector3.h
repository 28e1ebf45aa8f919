#pragma once
// A float 3-vector in the form save records store it.
#include <string>

#include "Engine/Core/Math.h"

namespace Framework::Abstraction {

struct SerializedVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SerializedVector3() = default;
    explicit SerializedVector3(Engine::Core::Vec3 v) : x(v.x), y(v.y), z(v.z) {}

    Engine::Core::Vec3 Deserialize() const { return {x, y, z}; }
    // Each component truncated toward zero. Values beyond the 32-bit range saturate and NaN
    // gives 0, so a damaged save cannot make the conversion undefined.
    Engine::Core::Vec3Int DeserializeAsInt() const;
    // "(x:1.5,y:-2,z:0)": each float in its shortest text that reads back to the same value.
    std::string ToString() const;

    bool operator==(const SerializedVector3&) const = default;
};

}  // namespace Framework::Abstraction
