#pragma once
// Pictures uploaded to a backend, once each: a picture (by path below the data folder) and
// the pixel size asked for (SVG only) map to a texture. A picture that cannot be read is
// logged once and draws as nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Render/IRenderBackend.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureAtlas.h"

namespace Engine::Render {

class WorldTextCache;

struct TextureInfo {
    TextureId id = NoTexture;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    TextureCache(IRenderBackend& backend, std::filesystem::path dataRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // svgWidth/svgHeight: the size to render an SVG at (0: its own size); ignored for bitmaps.
    // The UI's pictures: a texture each.
    TextureInfo Get(const Sprite* sprite, int svgWidth = 0, int svgHeight = 0);
    // The world's pictures (sprites, tiles, pictures in world texts): a rectangle of an atlas
    // page, rasterised on the first request (an SVG at twice its authored size). An empty
    // picture (NoTexture) for none or one that cannot be read.
    const AtlasPicture& Picture(const Sprite* sprite) {
        static const AtlasPicture none;
        return sprite ? atlas.Get(*sprite, root) : none;
    }
    TextureAtlas& Atlas() { return atlas; }
    // Also drops the atlas, the world texts' textures and the layer target.
    void Clear();
    // A render target of this size for the world pass's cached map layer, made again at another
    // size (NoTexture when the backend cannot make one). It lives as long as the cache.
    TextureId LayerTarget(int width, int height);
    IRenderBackend& Backend() const { return backend; }
    // The rasterised world texts of this backend (made on first use).
    WorldTextCache& WorldTexts();
    const std::filesystem::path& DataRoot() const { return root; }

private:
    void Remember(const Sprite* sprite, int svgWidth, int svgHeight, const TextureInfo& info);

    IRenderBackend& backend;
    std::filesystem::path root;
    std::unordered_map<std::string, TextureInfo> textures;
    // Pictures at their own size by pointer, so the per-frame lookups of sprites build no key.
    std::unordered_map<const Sprite*, TextureInfo> bySprite;
    // And at a size asked for, by pointer and size: the sprite UI asks for its SVGs at their
    // shown size every frame.
    struct SizedKey {
        const Sprite* sprite;
        int width, height;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const {
            return std::hash<const Sprite*>()(k.sprite) ^ (static_cast<size_t>(k.width) * 73856093u) ^
                   (static_cast<size_t>(k.height) * 19349663u);
        }
    };
    std::unordered_map<SizedKey, TextureInfo, SizedHash> bySpriteSized;
    TextureAtlas atlas;
    std::unique_ptr<WorldTextCache> worldTexts;
    TextureId layerTarget = NoTexture;
    int layerWidth = 0, layerHeight = 0;
};

}  // namespace Engine::Render
