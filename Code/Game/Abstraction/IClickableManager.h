/*
 * Takes clickable objects by raw pointer and receives clicks as a world position, the same Vec3
 * that IClickable::IsMatch tests, so callers convert screen coordinates first.
 */
#pragma once
// The world click dispatcher.
#include <string_view>

#include "Engine/Core/Math.h"

namespace Game::Abstraction {

class IClickable;

class IClickableManager {
public:
    static constexpr std::string_view TypeName = "IClickableManager";
    virtual ~IClickableManager() = default;
    virtual void RegisterClickable(IClickable* clickable) = 0;
    virtual void DeRegisterClickable(IClickable* clickable) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void InvokeClick(Engine::Core::Vec3 worldPosition) = 0;
};

}  // namespace Game::Abstraction
