/*
 * Loads sprites as textures of their own, and owns the world's atlas, the text cache and one layer
 * render target. Get first tries a map keyed by sprite pointer, then one keyed by path and size,
 * and loads the file when both miss. The pointer maps hold copies of what the path map owns, so
 * Clear destroys textures through the path map and empties all three.
 */
#include "Engine/Render/TextureCache.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/WorldText.h"

namespace Engine::Render {

TextureCache::TextureCache(IRenderBackend& backend, std::filesystem::path dataRoot)
    : backend(backend), root(std::move(dataRoot)), atlas(backend) {}

TextureCache::~TextureCache() { Clear(); }

TextureInfo TextureCache::Get(const Sprite* sprite, int svgWidth, int svgHeight) {
    if (!sprite) return {};
    // Requests without a size have their own map, keyed by the pointer alone.
    const bool natural = svgWidth == 0 && svgHeight == 0;
    if (natural) {
        if (auto it = bySprite.find(sprite); it != bySprite.end()) return it->second;
    } else if (auto it = bySpriteSized.find({sprite, svgWidth, svgHeight}); it != bySpriteSized.end()) {
        return it->second;
    }
    const bool svg = std::filesystem::path(sprite->Path()).extension() == ".svg";
    // An SVG gets a texture for each size asked for, as in "a.svg@64x32". Other pictures are keyed
    // by path alone, so requests at different sizes share one texture.
    const std::string key = svg ? sprite->Path() + "@" + std::to_string(svgWidth) + "x" + std::to_string(svgHeight)
                                : sprite->Path();
    if (auto it = textures.find(key); it != textures.end()) {
        Remember(sprite, svgWidth, svgHeight, it->second);
        return it->second;
    }
    Image image;
    std::string error;
    TextureInfo info;
    if (ImageLoader::Load(root / sprite->Path(), image, error, svgWidth, svgHeight)) {
        info.id = backend.CreateTexture(image);
        info.width = image.width;
        info.height = image.height;
    } else {
        Core::Log::Warning("Picture not drawn: {}", error);
    }
    // Stored after a failed load too, so the file is not tried and logged again until Clear.
    textures.emplace(key, info);
    Remember(sprite, svgWidth, svgHeight, info);
    return info;
}

void TextureCache::Remember(const Sprite* sprite, int svgWidth, int svgHeight, const TextureInfo& info) {
    if (svgWidth == 0 && svgHeight == 0)
        bySprite.emplace(sprite, info);
    else
        bySpriteSized.emplace(SizedKey{sprite, svgWidth, svgHeight}, info);
}

WorldTextCache& TextureCache::WorldTexts() {
    if (!worldTexts) worldTexts = std::make_unique<WorldTextCache>(*this);
    return *worldTexts;
}

TextureId TextureCache::LayerTarget(int width, int height) {
    // There is one target at a time: asking for another size destroys the last one, and its id
    // must not be used after that. If creation gave NoTexture, the next call tries again.
    if (layerTarget != NoTexture && layerWidth == width && layerHeight == height) return layerTarget;
    if (layerTarget != NoTexture) backend.DestroyTexture(layerTarget);
    RenderTextureDescriptor d;
    d.width = width;
    d.height = height;
    d.opaque = true;
    layerTarget = backend.CreateRenderTarget(d);
    layerWidth = width;
    layerHeight = height;
    return layerTarget;
}

void TextureCache::Clear() {
    // The text cache was built on this cache, so it goes first, while the textures still exist.
    worldTexts.reset();
    atlas.Clear();
    if (layerTarget != NoTexture) backend.DestroyTexture(layerTarget);
    layerTarget = NoTexture;
    for (auto& [k, t] : textures)
        if (t.id != NoTexture) backend.DestroyTexture(t.id);
    textures.clear();
    bySprite.clear();
    bySpriteSized.clear();
}

}  // namespace Engine::Render
