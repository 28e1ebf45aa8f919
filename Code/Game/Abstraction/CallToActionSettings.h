#pragma once
// Where and how to show a call-to-action pointer.
#include "Engine/Core/Math.h"
#include "Engine/UI/Document.h"

namespace Game::Abstraction {

struct CallToActionSettings {
    // The element the pointer points at; not owned.
    Engine::UI::Element* targetElement = nullptr;
    Engine::Core::Vec2 positionOffset{};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Game::Abstraction
