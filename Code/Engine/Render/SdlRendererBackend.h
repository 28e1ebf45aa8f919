#pragma once
// Drawing through an SDL_Renderer, shared by the window backend and the off-screen software
// backend: RGBA textures with alpha blending, one SDL_RenderGeometry call per draw batch under
// the batch's clip rectangle, and render targets. The draw list's vertices are converted into
// buffers kept from frame to frame.
//
// Render targets hold 8-bit RGBA colour. 2D drawing here is sorted, never depth-tested, so the
// plain depth formats are accepted and need nothing; formats with a stencil are refused.
#include <unordered_map>
#include <vector>

#include "Engine/Render/IRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine::Render {

class SdlRendererBackend : public IRenderBackend {
public:
    ~SdlRendererBackend() override;

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId id, const Image& image) override;
    void UpdateTextureRegion(TextureId id, int x, int y, const Image& pixels) override;
    void DestroyTexture(TextureId id) override;
    void BeginFrame(Core::Color clearColor) override;
    void Draw(const DrawList& list) override;

    bool SupportsColorFormat(ColorFormat format) const override;
    bool SupportsDepthStencilFormat(DepthStencilFormat format) const override;
    TextureId CreateRenderTarget(const RenderTextureDescriptor& d) override;
    bool SetRenderTarget(TextureId target) override;
    void Clear(Core::Color color) override;
    bool CachesStaticLayers() const override { return true; }

    SDL_Renderer* Renderer() const { return renderer; }
    size_t TextureCount() const { return textures.size(); }

protected:
    SdlRendererBackend() = default;
    // Takes the renderer (and destroys it with the backend).
    void Attach(SDL_Renderer* r);
    void DestroyAll();

    SDL_Renderer* renderer = nullptr;

private:
    std::unordered_map<TextureId, SDL_Texture*> textures;
    TextureId next = 1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace Engine::Render
