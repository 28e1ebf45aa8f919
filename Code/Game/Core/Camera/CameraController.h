#pragma once
// The game camera. The main camera is driven by a follow camera that keeps it over a target
// transform with a damping; panning moves that target inside a rhombus of map cells, zooming
// sets the follow camera's lens (an orthographic size between zoomMin, closest, and zoomMax,
// widest). Focus and FollowTarget move the target with a tween; a followed actor holds the view
// until ClearTarget. A second camera for effects renders into a texture 640 pixels high. The
// zoom and the target's position are saved.
#include <array>
#include <memory>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FollowCamera.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/RenderTextureFormat.h"
#include "Engine/Tween/Tween.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IInputManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Core/Camera/CameraSettings.h"

namespace Game::Core::Camera {

class CameraController final : public Framework::Core::BaseComponent<Abstraction::ICamera>,
                               public Abstraction::ICamera,
                               public Abstraction::ISaveGameEntity,
                               private CameraTuning {
public:
    static constexpr const char* RecordId = "CameraController";
    static constexpr int VfxTextureHeight = 640;

    template <class V>
    void Fields(V& v) {
        v("settings", settings)("mainCamera", mainCamera)("vfxCamera", vfxCamera)("virtualCamera", virtualCamera)(
            "target", target)("vfxColorFormat", vfxColorFormat)("vfxDepthStencilFormat", vfxDepthStencilFormat);
    }

    // Scenes built in code set these before the component is created.
    void SetSettings(CameraSettings* s) { settings = s; }
    void SetCameras(Engine::Render::Camera* main, Engine::Render::Camera* vfx, Engine::Render::FollowCamera* follow,
                    Engine::Core::Transform* followTarget) {
        mainCamera = main;
        vfxCamera = vfx;
        virtualCamera = follow;
        target = followTarget;
    }
    void SetVfxFormats(Engine::Render::ColorFormat color, Engine::Render::DepthStencilFormat depth) {
        vfxColorFormat = color;
        vfxDepthStencilFormat = depth;
    }

    // ICamera
    Engine::Core::Event<Engine::Core::Vec3>& OnMove() override { return onMove; }
    Engine::Core::Event<float>& OnZoom() override { return onZoom; }
    void EnableControl(bool enable) override { isControlEnabled = enable; }
    void Zoom() override;
    void Zoom(float value) override;
    void ResetZoom(bool previous) override;
    void Focus(Engine::Core::Vec3 position, float zoomValue, bool cache) override;
    void FollowTarget(Engine::Core::Transform* followed, float zoomValue) override;
    void ClearTarget(bool resetZoom) override;
    void SetBounds(uint32_t cellWidth, uint32_t cellHeight) override;
    void SetMoveSensitivity(float sensitivity) override { moveSensitivity = sensitivity; }
    float CameraMoveSensitivity() const override { return moveSensitivity; }
    Engine::Core::Vec3 CameraPosition() const override;
    Engine::Render::Camera* MainCamera() const override { return mainCamera; }
    Engine::Render::Camera* VfxCamera() const override { return vfxCamera; }

    // ISaveGameEntity
    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    // The handler of the input's drag: pans the target by the drag's direction.
    void Move(Engine::Core::Vec2 direction);
    // The handler of the input's zoom (wheel or pinch).
    void ZoomInput(float value);

    float CurrentZoom() const { return lensSettings; }
    bool IsControlEnabled() const { return isControlEnabled; }
    float PreviousZoomValue() const { return previousZoomValue; }
    // The corners of the pan bounds, in the order of their edges, as last worked out from the
    // map grid (when created, by SetBounds and at each pan step).
    const std::array<Engine::Core::Vec2, 4>& Points() const { return points; }
    // Whether a world point lies inside the pan bounds (even-odd crossing test).
    bool InsideBounds(Engine::Core::Vec2 p) const;
    // The nearest point on the bounds' edges (the first edge wins a tie).
    Engine::Core::Vec2 NearestBoundsPoint(Engine::Core::Vec2 p) const;

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void ApplySettings();
    // False, leaving the corners as they were, when there is no map grid.
    bool CalculatePoints();
    void SetZoomValue(float z);
    void ZoomTween(float end);
    Engine::Tween::Tween MoveTween(Engine::Core::Vec3 position);
    void SetDampings(float d);
    void SetupVfxTexture();

    CameraSettings* settings = nullptr;
    Engine::Render::Camera* mainCamera = nullptr;
    Engine::Render::Camera* vfxCamera = nullptr;
    Engine::Render::FollowCamera* virtualCamera = nullptr;
    Engine::Core::Transform* target = nullptr;
    Engine::Render::ColorFormat vfxColorFormat = Engine::Render::ColorFormat::R8G8B8A8_UNorm;
    Engine::Render::DepthStencilFormat vfxDepthStencilFormat = Engine::Render::DepthStencilFormat::D24_UNorm;

    std::array<Engine::Core::Vec2, 4> points{};
    Abstraction::IInputManager* inputManager = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    bool isControlEnabled = true;
    float lensSettings = 8;
    float moveSensitivity = 3;
    float previousZoomValue = 0;
    Engine::Core::Event<Engine::Core::Vec3> onMove;
    Engine::Core::Event<float> onZoom;
    Engine::Core::EventToken dragToken = 0, zoomToken = 0;
    Engine::Tween::Tween zoomTween, moveTween;
    // The effects texture when the effects camera came without one.
    std::unique_ptr<Engine::Render::RenderTexture> ownedVfxTexture;
};

}  // namespace Game::Core::Camera
