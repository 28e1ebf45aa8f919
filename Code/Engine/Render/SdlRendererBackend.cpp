/*
 * Turns texture ids and draw lists into SDL calls on one renderer. Attach must come first: until
 * then creating a texture returns NoTexture, and clearing or drawing does nothing. Plain textures
 * and render targets share one id map, so a target that was drawn into can be used as a batch's
 * texture like any other. BeginFrame goes back to the default target and clears it,
 * SetRenderTarget redirects what follows, and Draw converts the whole list once before it walks
 * the batches.
 */
#include "Engine/Render/SdlRendererBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine::Render {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SdlRendererBackend::~SdlRendererBackend() {
    DestroyAll();
}

void SdlRendererBackend::Attach(SDL_Renderer* r) {
    renderer = r;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::DestroyAll() {
    // Textures go before the renderer, since destroying an SDL renderer frees its textures too and
    // the pointers in the map would dangle. Clearing the map and the pointer makes a second call
    // do nothing.
    for (auto& [id, t] : textures) SDL_DestroyTexture(t);
    textures.clear();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

TextureId SdlRendererBackend::CreateTexture(const Image& image) {
    if (!renderer || image.width <= 0 || image.height <= 0) return NoTexture;
    // ABGR8888 is R, G, B, A in memory on little-endian machines: the bytes of Image.
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        Core::Log::Warning("Texture of {}x{} not made: {}", image.width, image.height, SDL_GetError());
        return NoTexture;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // The last argument is the length of a row in bytes: 4 per pixel with no padding, so a 100
    // pixel wide image has rows of 400.
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    // Ids only count up, so the id of a destroyed texture is not handed out again and a stale one
    // finds nothing.
    const TextureId id = next++;
    textures[id] = t;
    return id;
}

void SdlRendererBackend::UpdateTexture(TextureId id, const Image& image) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    int w = 0, h = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    if (w == image.width && h == image.height) {
        SDL_UpdateTexture(it->second, nullptr, image.rgba.data(), image.width * 4);
        return;
    }
    // Another size: a new SDL texture under the same id.
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // On failure the old texture stays in place with its old pixels; it is destroyed only once its
    // replacement is filled.
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_DestroyTexture(it->second);
    it->second = t;
}

void SdlRendererBackend::UpdateTextureRegion(TextureId id, int x, int y, const Image& pixels) {
    auto it = textures.find(id);
    if (it == textures.end() || pixels.width <= 0 || pixels.height <= 0) return;
    const SDL_Rect r{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(it->second, &r, pixels.rgba.data(), pixels.width * 4);
}

void SdlRendererBackend::DestroyTexture(TextureId id) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    SDL_DestroyTexture(it->second);
    textures.erase(it);
}

void SdlRendererBackend::BeginFrame(Core::Color clearColor) {
    if (!renderer) return;
    SDL_SetRenderTarget(renderer, nullptr);
    Clear(clearColor);
}

void SdlRendererBackend::Clear(Core::Color c) {
    if (!renderer) return;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderClear(renderer);
}

void SdlRendererBackend::Draw(const DrawList& list) {
    if (!renderer || list.Batches().empty()) return;
    const auto& src = list.Vertices();
    // Resizing down keeps the capacity, so a list no larger than an earlier one needs no
    // allocation.
    vertices.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const Vertex& v = src[i];
        vertices[i].position = {v.position.x, v.position.y};
        vertices[i].tex_coord = {v.uv.x, v.uv.y};
        vertices[i].color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
    }
    const auto& idx = list.Indices();
    indices.resize(idx.size());
    for (size_t i = 0; i < idx.size(); ++i) indices[i] = static_cast<int>(idx[i]);

    for (const DrawBatch& b : list.Batches()) {
        if (b.indexCount == 0) continue;
        if (b.clip.Enabled()) {
            // Rounds outward to whole pixels so that partly covered edges still show: x 10.4 with
            // width 5.2 ends at 15.6, which gives 10 to 16, a rectangle 6 wide.
            const int x0 = static_cast<int>(std::floor(b.clip.x));
            const int y0 = static_cast<int>(std::floor(b.clip.y));
            const int x1 = static_cast<int>(std::ceil(b.clip.x + b.clip.width));
            const int y1 = static_cast<int>(std::ceil(b.clip.y + b.clip.height));
            if (x1 <= x0 || y1 <= y0) continue;  // nothing shows through an empty clip
            const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(renderer, &r);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        // A null texture makes SDL fill the triangles with the vertex colours alone.
        SDL_Texture* texture = nullptr;
        if (b.texture != NoTexture) {
            auto it = textures.find(b.texture);
            if (it == textures.end()) continue;  // a texture that is gone draws nothing
            texture = it->second;
        }
        // Indices count from the start of the whole vertex array, so every batch passes all the
        // vertices and only the index range moves.
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data() + b.firstIndex, static_cast<int>(b.indexCount));
    }
    // The clip would otherwise outlast this call and cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool SdlRendererBackend::SupportsColorFormat(ColorFormat format) const {
    return format == ColorFormat::R8G8B8A8_UNorm || format == ColorFormat::B8G8R8A8_UNorm;
}

bool SdlRendererBackend::SupportsDepthStencilFormat(DepthStencilFormat format) const {
    switch (format) {
        case DepthStencilFormat::None:
        case DepthStencilFormat::D16_UNorm:
        case DepthStencilFormat::D24_UNorm:
        case DepthStencilFormat::D32_SFloat:
            return true;
        default:
            return false;
    }
}

TextureId SdlRendererBackend::CreateRenderTarget(const RenderTextureDescriptor& d) {
    if (!renderer || d.width <= 0 || d.height <= 0) return NoTexture;
    // Both accepted colour formats end up in this one 8-bit layout, and no depth buffer is made.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, d.width, d.height);
    if (!t) {
        Core::Log::Warning("Render target of {}x{} not made: {}", d.width, d.height, SDL_GetError());
        return NoTexture;
    }
    // This sets how the target is drawn later as a texture, not how things blend into it.
    SDL_SetTextureBlendMode(t, d.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const TextureId id = next++;
    textures[id] = t;
    return id;
}

// An unknown id returns false and leaves the current target as it was.
bool SdlRendererBackend::SetRenderTarget(TextureId target) {
    if (!renderer) return false;
    if (target == NoTexture) return SDL_SetRenderTarget(renderer, nullptr) == 0;
    auto it = textures.find(target);
    return it != textures.end() && SDL_SetRenderTarget(renderer, it->second) == 0;
}

}  // namespace Engine::Render
