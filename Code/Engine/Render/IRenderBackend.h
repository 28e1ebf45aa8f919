#pragma once
// Where frames are drawn: nowhere (the null backend, which keeps the last frame for tests),
// a window, or an off-screen software surface for screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/DrawList.h"

namespace Engine::Render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major, 4 bytes per pixel, straight alpha
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // Drawable size in pixels and the scale between window points and pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float PixelScale() const { return 1.0f; }

    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void UpdateTexture(TextureId id, const Image& image) = 0;
    virtual void DestroyTexture(TextureId id) = 0;

    virtual void BeginFrame(Core::Color clearColor) = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void EndFrame() = 0;

    // The last finished frame's pixels, where the backend has them (false otherwise).
    virtual bool ReadPixels(Image& out) { (void)out; return false; }
};

}  // namespace Engine::Render
