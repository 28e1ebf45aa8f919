/*
 * Renders into an SDL surface in memory and copies the result out as an Image or a PNG. The
 * constructor makes the surface and a software renderer on it; if either fails, renderer stays
 * null, EndFrame does nothing and ReadPixels returns false.
 */
#include "Engine/Render/SoftwareRenderBackend.h"

#include <SDL.h>

#include <cstring>

#include "Engine/Core/Log.h"
#include "Engine/Render/ImageLoader.h"

namespace Engine::Render {

SoftwareRenderBackend::SoftwareRenderBackend(int w, int h) : width(w > 0 ? w : 1), height(h > 0 ? h : 1) {
    // On a little-endian machine this format lies in memory as R, G, B, A, so ReadPixels can copy
    // rows without converting them.
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        Core::Log::Error("Off-screen renderer of {}x{} not made: {}", width, height, SDL_GetError());
        return;
    }
    Attach(r);
}

SoftwareRenderBackend::~SoftwareRenderBackend() {
    // The renderer draws into the surface, so the surface is freed last.
    DestroyAll();
    if (surface) SDL_FreeSurface(surface);
}

void SoftwareRenderBackend::EndFrame() {
    if (renderer) SDL_RenderPresent(renderer);
}

bool SoftwareRenderBackend::ReadPixels(Image& out) {
    if (!renderer) return false;
    // Draw calls still waiting in SDL's batch would be absent from the copy.
    SDL_RenderFlush(renderer);
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(surface);
    // Copied row by row because the surface's pitch may be larger than width * 4, while the
    // image's rows are packed without gaps.
    for (int y = 0; y < height; ++y)
        std::memcpy(
            out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
            static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
            static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    return true;
}

bool SoftwareRenderBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    Image image;
    if (!ReadPixels(image)) {
        error = "no off-screen renderer";
        return false;
    }
    return ImageLoader::SavePng(image, file, error);
}

}  // namespace Engine::Render
