#pragma once
// The camera controller as the UI shell and the stations see it: it records every EnableControl,
// Focus, ResetZoom and SetBounds call and hands out the main and effects cameras a test gives it; everything else
// does nothing.
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"

namespace GameTestSupport {

class FakeCamera : public Framework::Core::BaseComponent<Game::Abstraction::ICamera>,
                   public Game::Abstraction::ICamera {
public:
    std::vector<bool> enableControl;                    // every EnableControl call
    std::vector<Engine::Core::Vec3> focused;            // every Focus position
    float focusZoom = 0;                                // the last Focus's zoom and memory
    bool focusCached = false;
    std::vector<bool> resetZooms;                       // every ResetZoom's argument
    std::vector<std::pair<uint32_t, uint32_t>> bounds;  // every SetBounds
    Engine::Render::Camera* vfx = nullptr;
    Engine::Render::Camera* main = nullptr;

    Engine::Core::Event<Engine::Core::Vec3>& OnMove() override { return moved; }
    Engine::Core::Event<float>& OnZoom() override { return zoomed; }
    void EnableControl(bool enable) override { enableControl.push_back(enable); }
    void Zoom() override {}
    void Zoom(float) override {}
    void ResetZoom(bool previous) override { resetZooms.push_back(previous); }
    void Focus(Engine::Core::Vec3 position, float zoom, bool cache) override {
        focused.push_back(position);
        focusZoom = zoom;
        focusCached = cache;
    }
    void FollowTarget(Engine::Core::Transform*, float) override {}
    void ClearTarget(bool) override {}
    void SetBounds(uint32_t width, uint32_t height) override { bounds.emplace_back(width, height); }
    void SetMoveSensitivity(float) override {}
    float CameraMoveSensitivity() const override { return 1; }
    Engine::Core::Vec3 CameraPosition() const override { return {}; }
    Engine::Render::Camera* MainCamera() const override { return main; }
    Engine::Render::Camera* VfxCamera() const override { return vfx; }

private:
    Engine::Core::Event<Engine::Core::Vec3> moved;
    Engine::Core::Event<float> zoomed;
};

}  // namespace GameTestSupport
