/*
 * Gives other code the transform of the station's visual, as a pointer, without exposing the class
 * that implements the station.
 */
#pragma once
// The cleaning-robot station.
#include <string_view>

#include "Engine/Core/Transform.h"

namespace Game::Abstraction {

class IVodizadezarStation {
public:
    static constexpr std::string_view TypeName = "IVodizadezarStation";
    virtual ~IVodizadezarStation() = default;
    virtual Engine::Core::Transform* VodizadezarVisualTransform() const = 0;
};

}  // namespace Game::Abstraction
