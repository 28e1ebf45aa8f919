#pragma once
// An orthographic camera on a scene object: it looks along +z from its object's world position
// (its rotation is ignored) and sees `orthographicSize` world units above and below its centre,
// and that times the aspect (pixel width / height) to each side.
//
// Three spaces, all with y up:
//   world     scene units;
//   screen    pixels from the bottom-left corner of the camera's pixel rectangle (the window's
//             drawable, or its target texture); z is the distance from the camera along +z;
//   viewport  0..1 across the view from the bottom-left; z as for screen.
// Draw lists use pixels from the top-left with y down; WorldToDrawPoint gives those.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine::Render {

class RenderTexture;
class Camera;

// The application's enabled cameras, kept by the cameras themselves as they are enabled and
// disabled, so finding the frame's cameras walks a handful of entries, not the whole scene.
class CameraList {
public:
    void Add(Camera* camera);
    void Remove(Camera* camera);
    // Enabled cameras of every scene, in their scenes' creation order.
    const std::vector<Camera*>& All() const { return cameras; }

private:
    std::vector<Camera*> cameras;
};

class Camera : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("orthographicSize", orthographicSize)("backgroundColor", backgroundColor)("pixelWidth", pixelWidth)(
            "pixelHeight", pixelHeight)("cullingMask", cullingMask);
    }

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size > 1e-4f ? size : 1e-4f; }
    Core::Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Core::Color c) { backgroundColor = c; }

    // The pixel rectangle: the target texture's size when there is one, else what the window
    // host (or a test) set.
    int PixelWidth() const;
    int PixelHeight() const;
    void SetPixelSize(int width, int height);
    float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const { return static_cast<float>(PixelHeight()) / (2.0f * orthographicSize); }

    // Which camera layers it draws: bit n for layer n (in files a number; every bit by default).
    uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(uint32_t mask) { cullingMask = mask; }
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

    RenderTexture* TargetTexture() const { return target; }
    void SetTargetTexture(RenderTexture* texture) { target = texture; }

    Core::Vec3 Position() const;

    Core::Vec3 WorldToScreenPoint(Core::Vec3 world) const;
    Core::Vec3 ScreenToWorldPoint(Core::Vec3 screen) const;
    Core::Vec3 WorldToViewportPoint(Core::Vec3 world) const;
    Core::Vec3 ViewportToWorldPoint(Core::Vec3 viewport) const;
    Core::Vec3 ScreenToViewportPoint(Core::Vec3 screen) const;
    Core::Vec3 ViewportToScreenPoint(Core::Vec3 viewport) const;
    // Draw-list pixels (top-left origin, y down) of a world point.
    Core::Vec2 WorldToDrawPoint(Core::Vec3 world) const;
    // The world rectangle the camera sees, as its minimum and maximum corners.
    void VisibleWorldRect(Core::Vec2& min, Core::Vec2& max) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float orthographicSize = 5;
    Core::Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int pixelWidth = 450;
    int pixelHeight = 800;
    uint32_t cullingMask = 0xFFFFFFFFu;
    RenderTexture* target = nullptr;
};

}  // namespace Engine::Render
