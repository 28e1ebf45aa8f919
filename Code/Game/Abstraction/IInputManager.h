#pragma once
// Pointer input: click, press, release, drag and zoom events, pointer positions and the drag
// state.
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Game::Abstraction {

class IInputManager {
public:
    static constexpr std::string_view TypeName = "IInputManager";
    virtual ~IInputManager() = default;
    virtual Engine::Core::Event<>& Click() = 0;
    virtual Engine::Core::Event<>& ClickStarted() = 0;
    virtual Engine::Core::Event<>& ClickRelease() = 0;
    // The value of the drag action.
    virtual Engine::Core::Event<Engine::Core::Vec2>& Drag() = 0;
    // The value of the zoom action.
    virtual Engine::Core::Event<float>& Zoom() = 0;
    virtual Engine::Core::Vec3 PointerWorldPosition() const = 0;
    virtual Engine::Core::Vec2 PointerScreenPosition() const = 0;
    virtual bool IsDrag() const = 0;
};

}  // namespace Game::Abstraction
