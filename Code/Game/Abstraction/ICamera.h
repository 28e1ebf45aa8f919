#pragma once
// The game camera: pan and zoom with their events, focus on a position or follow a target,
// bounds in cells, the main camera and the camera that renders effects.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

namespace Game::Abstraction {

class ICamera {
public:
    static constexpr std::string_view TypeName = "ICamera";
    virtual ~ICamera() = default;
    // The position of the point the camera follows.
    virtual Engine::Core::Event<Engine::Core::Vec3>& OnMove() = 0;
    // The main camera's orthographic size.
    virtual Engine::Core::Event<float>& OnZoom() = 0;
    virtual void EnableControl(bool enable) = 0;
    virtual void Zoom() = 0;
    virtual void Zoom(float value) = 0;
    virtual void ResetZoom(bool previous) = 0;
    virtual void Focus(Engine::Core::Vec3 position, float zoomValue, bool cache) = 0;
    virtual void FollowTarget(Engine::Core::Transform* target, float zoomValue) = 0;
    virtual void ClearTarget(bool resetZoom) = 0;
    virtual void SetBounds(uint32_t cellWidth, uint32_t cellHeight) = 0;
    virtual void SetMoveSensitivity(float sensitivity) = 0;
    virtual float CameraMoveSensitivity() const = 0;
    virtual Engine::Core::Vec3 CameraPosition() const = 0;
    virtual Engine::Render::Camera* MainCamera() const = 0;
    virtual Engine::Render::Camera* VfxCamera() const = 0;
};

}  // namespace Game::Abstraction
