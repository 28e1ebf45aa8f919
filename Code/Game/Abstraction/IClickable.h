#pragma once
// One clickable object of the world: hit test, click action, kind, name, active flag.
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/ClickableType.h"

namespace Game::Abstraction {

class IClickable {
public:
    static constexpr std::string_view TypeName = "IClickable";
    virtual ~IClickable() = default;
    virtual bool IsMatch(Engine::Core::Vec3 clickPosition) = 0;
    virtual void PerformClick() = 0;
    virtual ClickableType Type() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace Game::Abstraction
