/*
 * Keeps a backend texture and its descriptor in step: the descriptor can change only while no
 * texture exists, and Create and Release move between the two states.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Core/Log.h"

namespace Engine::Render {

bool RenderTexture::Editable(const char* what) const {
    if (!IsCreated()) return true;
    Core::Log::Warning("The {} of a created render texture cannot change; release it first", what);
    return false;
}

bool RenderTexture::SetSize(int width, int height) {
    if (!Editable("size") || width <= 0 || height <= 0) return false;
    desc.width = width;
    desc.height = height;
    return true;
}

bool RenderTexture::SetColorFormat(ColorFormat format) {
    if (!Editable("colour format")) return false;
    desc.colorFormat = format;
    return true;
}

bool RenderTexture::SetDepthStencilFormat(DepthStencilFormat format) {
    if (!Editable("depth format")) return false;
    desc.depthStencilFormat = format;
    return true;
}

bool RenderTexture::Create(IRenderBackend& b) {
    if (IsCreated()) return true;
    if (!b.SupportsColorFormat(desc.colorFormat) || !b.SupportsDepthStencilFormat(desc.depthStencilFormat))
        return false;
    texture = b.CreateRenderTarget(desc);
    // The backend is remembered only on success, because Release must hand the id back to the
    // backend that made it; that backend has to outlive the created texture.
    if (texture != NoTexture) backend = &b;
    return IsCreated();
}

void RenderTexture::Release() {
    if (backend && texture != NoTexture) backend->DestroyTexture(texture);
    // Resetting both fields makes a second Release harmless and lets the setters work again.
    texture = NoTexture;
    backend = nullptr;
}

}  // namespace Engine::Render
