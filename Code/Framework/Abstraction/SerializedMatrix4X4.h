#pragma once
// A 4x4 matrix stored as its four columns, for editor data (saved tile transforms).
#include <array>

#include "Engine/Core/Math.h"

namespace Framework::Abstraction {

struct SerializedMatrix4X4 {
    // The first, second, third and fourth column.
    std::array<float, 4> a{};
    std::array<float, 4> b{};
    std::array<float, 4> c{};
    std::array<float, 4> d{};

    SerializedMatrix4X4() = default;
    explicit SerializedMatrix4X4(const Engine::Core::Matrix4x4& matrix);

    Engine::Core::Matrix4x4 Deserialize() const;

    bool operator==(const SerializedMatrix4X4&) const = default;
};

}  // namespace Framework::Abstraction
