#pragma once
// The scene object of the biscuit booth.
#include <string_view>

#include "Engine/Core/Transform.h"

namespace Game::Abstraction {

class IBiscuitBoothVisuals {
public:
    static constexpr std::string_view TypeName = "IBiscuitBoothVisuals";
    virtual ~IBiscuitBoothVisuals() = default;
    virtual Engine::Core::Transform* CourierTransform() const = 0;
};

}  // namespace Game::Abstraction
