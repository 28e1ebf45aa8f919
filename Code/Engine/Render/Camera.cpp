/*
 * Keeps the list of enabled cameras and converts points between world, viewport, screen and
 * draw-list pixels. The viewport is the middle step: the world and screen conversions are each
 * built from two simpler ones that pass through it. Results follow the current position, size and
 * pixel rectangle, as nothing is cached.
 */
#include "Engine/Render/Camera.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderTexture.h"

namespace Engine::Render {

void CameraList::Add(Camera* camera) {
    // Adding a camera twice leaves one entry.
    if (std::find(cameras.begin(), cameras.end(), camera) != cameras.end()) return;
    // Kept in creation order, the order a walk of the scene meets them.
    const auto at = std::upper_bound(cameras.begin(), cameras.end(), camera, [](const Camera* a, const Camera* b) {
        // The search relies on the list being sorted already, which holds because this is the only
        // place that inserts.
        return a->CreationNumber() < b->CreationNumber();
    });
    cameras.insert(at, camera);
}

void CameraList::Remove(Camera* camera) {
    std::erase(cameras, camera);
}

void Camera::OnEnabled() {
    GetScene().App().Global<CameraList>().Add(this);
}

void Camera::OnDisabled() {
    GetScene().App().Global<CameraList>().Remove(this);
}

int Camera::PixelWidth() const {
    return target ? target->Width() : pixelWidth;
}
int Camera::PixelHeight() const {
    return target ? target->Height() : pixelHeight;
}

// Sizes below 1 become 1, which keeps Aspect and the screen conversions from dividing by zero.
void Camera::SetPixelSize(int width, int height) {
    pixelWidth = width > 0 ? width : 1;
    pixelHeight = height > 0 ? height : 1;
}

Core::Vec3 Camera::Position() const {
    return GetTransform().Position();
}

Core::Vec3 Camera::WorldToViewportPoint(Core::Vec3 world) const {
    const Core::Vec3 c = Position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * Aspect();
    // With size 5 and 450 by 800 pixels, halfW is 5 * 0.5625 = 2.8125, so a point 2.8125 to the
    // right of the centre gives x = 1, the right edge. Points out of view fall outside 0..1 and
    // are not clamped.
    return {(world.x - c.x) / (2 * halfW) + 0.5f, (world.y - c.y) / (2 * halfH) + 0.5f, world.z - c.z};
}

Core::Vec3 Camera::ViewportToWorldPoint(Core::Vec3 v) const {
    const Core::Vec3 c = Position();
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * Aspect();
    // The exact reverse of WorldToViewportPoint: z is taken as a distance from the camera and
    // becomes a world z again.
    return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Core::Vec3 Camera::ScreenToViewportPoint(Core::Vec3 s) const {
    return {s.x / static_cast<float>(PixelWidth()), s.y / static_cast<float>(PixelHeight()), s.z};
}

Core::Vec3 Camera::ViewportToScreenPoint(Core::Vec3 v) const {
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Core::Vec3 Camera::WorldToScreenPoint(Core::Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Core::Vec3 Camera::ScreenToWorldPoint(Core::Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Core::Vec2 Camera::WorldToDrawPoint(Core::Vec3 world) const {
    const Core::Vec3 s = WorldToScreenPoint(world);
    // Flips y: in a view 800 pixels high, screen y 200 becomes 600 from the top.
    return {s.x, static_cast<float>(PixelHeight()) - s.y};
}

void Camera::VisibleWorldRect(Core::Vec2& min, Core::Vec2& max) const {
    const Core::Vec3 c = Position();
    const float halfW = orthographicSize * Aspect();
    min = {c.x - halfW, c.y - orthographicSize};
    max = {c.x + halfW, c.y + orthographicSize};
}

}  // namespace Engine::Render
