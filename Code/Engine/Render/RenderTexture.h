#pragma once
// A texture a camera can draw into (the effects camera renders its view into one 640 pixels
// high). Its size and formats can change only while it is released; Create asks the backend
// for a target with them, and fails when the backend cannot render either format.
#include "Engine/Render/IRenderBackend.h"
#include "Engine/Render/RenderTextureFormat.h"

namespace Engine::Render {

class RenderTexture {
public:
    explicit RenderTexture(RenderTextureDescriptor descriptor = {}) : desc(descriptor) {}
    ~RenderTexture() { Release(); }
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const RenderTextureDescriptor& Descriptor() const { return desc; }
    int Width() const { return desc.width; }
    int Height() const { return desc.height; }
    ColorFormat GetColorFormat() const { return desc.colorFormat; }
    DepthStencilFormat GetDepthStencilFormat() const { return desc.depthStencilFormat; }
    // Each setter refuses (false, with a warning) while the texture is created.
    bool SetSize(int width, int height);
    bool SetColorFormat(ColorFormat format);
    bool SetDepthStencilFormat(DepthStencilFormat format);

    bool Create(IRenderBackend& backend);
    void Release();
    bool IsCreated() const { return texture != NoTexture; }
    TextureId Texture() const { return texture; }

private:
    bool Editable(const char* what) const;

    RenderTextureDescriptor desc;
    IRenderBackend* backend = nullptr;
    TextureId texture = NoTexture;
};

}  // namespace Engine::Render
