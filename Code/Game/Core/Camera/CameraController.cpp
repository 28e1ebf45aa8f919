/*
 * Steers the view through two values, the place of the target transform and the lens size in
 * lensSettings. Drag input writes the target directly after holding it to the bounds, while Focus
 * and FollowTarget tween it. Zoom input, zoom tweens and a restored record all pass through
 * SetZoomValue, which clamps the size and hands it to the follow and effects cameras. OnCreated
 * must run first, since it copies the tuning and finds the services the other methods use.
 */
#include "Game/Core/Camera/CameraController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World/Grid.h"
#include "Game/Core/Camera/CameraSaveState.h"

namespace Game::Core::Camera {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Engine::Render::ColorFormat;
using Engine::Render::DepthStencilFormat;

namespace {

// Projects p onto the line through a and b and clamps the fraction t to 0..1, so a point beyond an
// end gives that end. From (0, 0) to (10, 0), p (4, 3) gives t 0.4 and the point (4, 0). An edge
// of no length returns a before the division.
Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = Vec2::Dot(ab, ab);
    if (lengthSquared <= 0) return a;
    const float t = std::clamp(Vec2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void CameraController::ApplySettings() {
    if (settings) static_cast<CameraTuning&>(*this) = *settings;
}

void CameraController::OnCreated() {
    // The tuning comes first because the sensitivity and the corners below are taken from it.
    // Without a settings asset the defaults of CameraTuning stay.
    ApplySettings();
    mapManager = Resolve<Abstraction::IMapManager>();
    inputManager = Resolve<Abstraction::IInputManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    moveSensitivity = defaultMoveSensitivity;
    CalculatePoints();
    if (virtualCamera) lensSettings = virtualCamera->OrthographicSize();
    SetupVfxTexture();
}

void CameraController::OnFirstRun() {
    if (inputManager) {
        dragToken = inputManager->Drag().Subscribe([this](Vec2 direction) { Move(direction); });
        zoomToken = inputManager->Zoom().Subscribe([this](float value) { ZoomInput(value); });
    }
    SetDampings(damping);
}

void CameraController::OnDestroyed() {
    if (inputManager) {
        inputManager->Drag().Unsubscribe(dragToken);
        inputManager->Zoom().Unsubscribe(zoomToken);
    }
    // Both tweens call back into this controller, so they must not outlive it.
    zoomTween.Kill();
    moveTween.Kill();
}

bool CameraController::CalculatePoints() {
    // The corners are the centres of the corner cells by the map grid's own conversion, worked
    // out again whenever they are needed, so a grid moved or resized since stays in agreement.
    const Engine::World::Grid* grid = mapManager ? mapManager->Grid() : nullptr;
    if (!grid) return false;
    // Capped before the cast, since a larger uint32_t could turn negative; half the maximum also
    // leaves room for adding startPosition. Width runs down y and height up x: from (0, 0), width
    // 10 and height 6 give the corners (0, 0), (0, -10), (6, -10) and (6, 0).
    const int32_t w = static_cast<int32_t>(std::min<uint32_t>(width, std::numeric_limits<int32_t>::max() / 2));
    const int32_t h = static_cast<int32_t>(std::min<uint32_t>(height, std::numeric_limits<int32_t>::max() / 2));
    const Vec3Int corners[4] = {{startPosition.x, startPosition.y, 0},
                                {startPosition.x, startPosition.y - w, 0},
                                {startPosition.x + h, startPosition.y - w, 0},
                                {startPosition.x + h, startPosition.y, 0}};
    for (int i = 0; i < 4; ++i) points[i] = grid->GetCellCenterWorld(corners[i]).XY();
    return true;
}

bool CameraController::InsideBounds(Vec2 p) const {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // Counts the edges crossed by a ray from p towards larger x; an odd count means inside.
        // The first test also rules out level edges, so the division never meets a zero b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Vec2 CameraController::NearestBoundsPoint(Vec2 p) const {
    Vec2 best = points[0];
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 c = ClosestOnSegment(p, points[i], points[(i + 1) % points.size()]);
        const float d = (c - p).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

void CameraController::Move(Vec2 direction) {
    if (!inputManager || !inputManager->IsDrag() || !isControlEnabled || !target) return;
    if (Vec2::Dot(direction, direction) < 1e-10f) return;
    // A focus or follow leaves the transition damping behind; panning puts the normal one back.
    SetDampings(damping);
    // The pan speed grows with the visible area.
    const float s = moveSensitivity * 0.08f * (lensSettings / defaultZoom);
    // With sensitivity 3 and the lens at the default zoom, s is 0.24; a drag of 100 along x in a
    // 0.02 s frame then moves the target 0.48 units, and half that at half the lens size.
    const float dt = GetScene().App().GetTime().deltaTime;
    Vec3 p = target->Position() + Vec3{dt * direction.x * s, dt * direction.y * s, 0};
    // Without a map grid there are no bounds to keep the pan in.
    if (CalculatePoints() && !InsideBounds(p.XY())) {
        const Vec2 edge = NearestBoundsPoint(p.XY());
        p = {edge.x, edge.y, 0};
    }
    target->SetPosition(p);
    onMove.Raise(p);
}

void CameraController::ZoomInput(float value) {
    if (!isControlEnabled) return;
    // The negative factor makes positive input zoom in: with sensitivity 5, a value of 1 takes the
    // lens from 8 to 4.75.
    SetZoomValue(lensSettings + zoomSensitivity * value * -0.65f);
}

void CameraController::SetZoomValue(float z) {
    // NaN would pass through std::clamp and stay in lensSettings, spoiling later relative zooms.
    if (!std::isfinite(z)) return;
    z = std::clamp(z, zoomMin, zoomMax);
    lensSettings = z;
    if (virtualCamera) virtualCamera->SetOrthographicSize(z);
    if (vfxCamera) vfxCamera->SetOrthographicSize(z);
    onZoom.Raise(mainCamera ? mainCamera->OrthographicSize() : z);
}

void CameraController::ZoomTween(float end) {
    // A newer zoom replaces one still under way, so two tweens never fight over the lens.
    zoomTween.Kill();
    zoomTween = Engine::Tween::Tweens::To([this] { return lensSettings; }, [this](float z) { SetZoomValue(z); }, end,
                                          zoomTransitionDuration)
                    .SetUpdate(true)
                    .KillWith(Object());
}

void CameraController::Zoom() {
    Zoom(zoomMin);
}

void CameraController::Zoom(float value) {
    // Zero asks for the default zoom; other values are held to the range, so with limits 1 and 10
    // a request for 20 ends at 10.
    ZoomTween(value == 0 ? defaultZoom : std::clamp(value, zoomMin, zoomMax));
}

void CameraController::ResetZoom(bool previous) {
    // A previousZoomValue of 0 means that no Focus has cached a zoom yet, so the default is used.
    if (previous && previousZoomValue != 0)
        Zoom(std::max(previousZoomValue, zoomMin));
    else
        Zoom(defaultZoom);
}

void CameraController::SetDampings(float d) {
    if (virtualCamera) virtualCamera->SetDamping({d, d});
}

// Replaces a move under way and raises onMove at each update, as a pan does. The tween is returned
// so that FollowTarget can add its handover; without a target it is an empty one.
Engine::Tween::Tween CameraController::MoveTween(Vec3 position) {
    SetDampings(dampingTransition);
    moveTween.Kill();
    if (!target) return {};
    moveTween = Engine::Tween::Tweens::Move(*target, position, moveTransitionDuration)
                    .SetEase(Engine::Tween::Ease::OutCubic)
                    .SetUpdate(true)
                    .OnUpdate([this] { onMove.Raise(target->Position()); });
    return moveTween;
}

void CameraController::Focus(Vec3 position, float zoomValue, bool cache) {
    // Must come before Zoom, whose tween changes lensSettings. A zoom still under way is
    // remembered at the size it has reached.
    if (cache) previousZoomValue = lensSettings;
    MoveTween(position);
    Zoom(zoomValue);
}

void CameraController::FollowTarget(Engine::Core::Transform* followed, float zoomValue) {
    if (!followed) {
        Engine::Core::Log::Warning("The camera was asked to follow nothing");
        return;
    }
    // The destination is read once, at the call. The follow camera switches to the actor itself
    // only when the target has arrived there, so a Focus or ClearTarget in between cancels the
    // switch with the tween.
    MoveTween(followed->Position()).OnComplete([this, followed] {
        if (virtualCamera) virtualCamera->SetFollow(followed);
    });
    Zoom(zoomValue);
}

void CameraController::ClearTarget(bool resetZoom) {
    // A follow still on its way would otherwise take the view over after it was cleared.
    moveTween.Kill();
    if (virtualCamera && target) {
        // Brings the target to where the actor is, so that handing the view back does not pull it
        // to the target's old place.
        if (Engine::Core::Transform* followed = virtualCamera->Follow(); followed && followed != target)
            target->SetPosition(followed->Position());
        virtualCamera->SetFollow(target);
    }
    SetDampings(damping);
    if (resetZoom) ResetZoom(false);
}

void CameraController::SetBounds(uint32_t cellWidth, uint32_t cellHeight) {
    // Both zero leaves the bounds alone; a single zero is taken and flattens the rhombus to a
    // line.
    if (cellWidth == 0 && cellHeight == 0) return;
    width = cellWidth;
    height = cellHeight;
    CalculatePoints();
}

Vec3 CameraController::CameraPosition() const {
    return target ? target->Position() : Vec3{};
}

void CameraController::SaveState() {
    if (!saveGame) return;
    saveGame->SaveState(RecordId, CameraSaveState{lensSettings, CameraPosition()});
}

void CameraController::RestoreState() {
    CameraSaveState record;
    const bool found = saveGame && saveGame->RestoreState(RecordId, record);
    // A record with values that are not numbers would leave the view nowhere: start afresh.
    if (found && (!std::isfinite(record.zoom) || !Finite(record.position))) {
        Engine::Core::Log::Warning(
            "The saved camera holds values that are not numbers; starting from the default view");
    }
    if (found && std::isfinite(record.zoom) && Finite(record.position)) {
        // Clamped on the way in, so a zoom saved under a wider range is fitted to the present one.
        SetZoomValue(record.zoom);
        if (target) target->SetPosition(record.position);
    } else {
        SetZoomValue(zoomMax);
        if (target) target->SetPosition(startingCameraPosition);
    }
    // The view starts where it belongs instead of gliding there from the scene's place.
    if (virtualCamera) virtualCamera->SnapToTarget();
}

void CameraController::SetupVfxTexture() {
    if (!vfxCamera) return;
    Engine::Render::RenderTexture* texture = vfxCamera->TargetTexture();
    vfxCamera->SetTargetTexture(nullptr);
    if (!texture) {
        Engine::Render::RenderTextureDescriptor d;
        d.colorFormat = vfxColorFormat;
        d.depthStencilFormat = vfxDepthStencilFormat;
        ownedVfxTexture = std::make_unique<Engine::Render::RenderTexture>(d);
        texture = ownedVfxTexture.get();
    }
    texture->Release();

    Engine::Render::IRenderBackend& backend = GetScene().App().Global<Engine::Render::RenderDevice>().Backend();
    if (!backend.SupportsColorFormat(texture->GetColorFormat())) {
        Engine::Core::Log::Warning("Camera Vfx render texture format {} not supported, trying default",
                                   Engine::Render::FormatName(texture->GetColorFormat()));
        texture->SetColorFormat(backend.DefaultColorFormat());
    }
    bool supported = backend.SupportsDepthStencilFormat(texture->GetDepthStencilFormat());
    // Tries the fallbacks until one is accepted; supported describes the format last set on the
    // texture. If D16_UNorm is refused too, it stays false and the effects camera is switched off
    // below.
    for (DepthStencilFormat next :
         {DepthStencilFormat::D32_SFloat, DepthStencilFormat::D24_UNorm, DepthStencilFormat::D16_UNorm}) {
        if (supported) break;
        Engine::Core::Log::Warning("Camera Vfx render texture format {} not supported, trying {}",
                                   Engine::Render::FormatName(texture->GetDepthStencilFormat()),
                                   Engine::Render::FormatName(next));
        texture->SetDepthStencilFormat(next);
        supported = backend.SupportsDepthStencilFormat(next);
    }

    if (supported) {
        // 640 pixels high and as wide as the screen's shape asks; the width is worked out from
        // the screen's proportions in one step so float noise cannot add a column or a row.
        const double screenWidth = mainCamera ? mainCamera->PixelWidth() : vfxCamera->PixelWidth();
        const double screenHeight = mainCamera ? mainCamera->PixelHeight() : vfxCamera->PixelHeight();
        // A 1920 by 1080 screen gives 1137.78, rounded up to 1138 columns; 2560 by 1600 gives
        // 1024, which the small subtraction keeps from becoming 1025.
        const int w = static_cast<int>(std::ceil(screenWidth * VfxTextureHeight / screenHeight - 1e-6));
        texture->SetSize(std::max(w, 1), VfxTextureHeight);
        if (texture->Create(backend)) {
            vfxCamera->SetTargetTexture(texture);
            return;
        }
        // The formats were accepted but the backend still could not make the target: the
        // camera would draw into nothing, so it goes the same way as an unsupported one.
    }
    Engine::Core::Log::Error("Camera Vfx render texture supported format check failed. disabling vfx camera");
    vfxCamera->Object().SetActive(false);
}

}  // namespace Game::Core::Camera
