#pragma once
#include <string_view>

#include "Engine/Core/Event.h"

namespace Framework::Abstraction {

// A clickable control (no implementer in the game; kept for tools).
class IButton {
public:
    static constexpr std::string_view TypeName = "IButton";
    virtual ~IButton() = default;
    virtual Engine::Core::Event<>& Clicked() = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

}  // namespace Framework::Abstraction
