#pragma once
// Where frames are drawn: nowhere (the null backend, which keeps the last frame for tests),
// a window, or an off-screen software surface for screenshots.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderTextureFormat.h"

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
    // Writes pixels into part of a texture, their top-left at (x, y); they must lie inside it.
    virtual void UpdateTextureRegion(TextureId id, int x, int y, const Image& pixels) = 0;
    virtual void DestroyTexture(TextureId id) = 0;

    virtual void BeginFrame(Core::Color clearColor) = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void EndFrame() = 0;

    // The last finished frame's pixels, where the backend has them (false otherwise).
    virtual bool ReadPixels(Image& out) { (void)out; return false; }

    // Render textures: which formats can be rendered into, and targets to draw into instead of
    // the screen. By default only 8-bit RGBA colour without depth is offered, as a plain texture.
    virtual ColorFormat DefaultColorFormat() const { return ColorFormat::R8G8B8A8_UNorm; }
    virtual bool SupportsColorFormat(ColorFormat format) const { return format == ColorFormat::R8G8B8A8_UNorm; }
    virtual bool SupportsDepthStencilFormat(DepthStencilFormat format) const {
        return format == DepthStencilFormat::None;
    }
    virtual TextureId CreateRenderTarget(const RenderTextureDescriptor& d) {
        Image blank;
        blank.width = d.width;
        blank.height = d.height;
        blank.rgba.assign(static_cast<size_t>(d.width) * static_cast<size_t>(d.height) * 4, 0);
        return CreateTexture(blank);
    }
    // Later Draw calls go into this render target (NoTexture: the screen again). False when the
    // backend cannot draw into it.
    virtual bool SetRenderTarget(TextureId target) { return target == NoTexture; }
    // Fills the current target with one colour.
    virtual void Clear(Core::Color color) { (void)color; }
    // Whether the world pass should keep the bottom run of tiles, while it is unchanged, as one
    // picture in a render target: worth it where every pixel drawn costs (the SDL renderers),
    // not where nothing is drawn and tests read the quads.
    virtual bool CachesStaticLayers() const { return false; }
};

}  // namespace Engine::Render
