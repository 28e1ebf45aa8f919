/*
 * Turns texts placed in the world into quads that the sprite pass sorts among its sprites.
 * WorldTextCache lays out and rasterises a text once per key and shares the image between the
 * texts that show it; WorldText holds such an image and places it through its transform. Setting a
 * text just marks it dirty, and the work happens when the pass next calls Quads. Holding the
 * shared image is what keeps its texture alive, as Sweep destroys those that the cache alone still
 * holds.
 */
#include "Engine/Render/WorldText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/WorldSpritePass.h"

namespace Engine::Render {

namespace {
// Counts up and is never reset, so a cache made after another was destroyed is told apart even at
// the same address.
uint64_t nextCacheSerial = 0;
}

WorldTextCache::WorldTextCache(TextureCache& pictures)
    : pictures(pictures), engine(pictures.DataRoot()), serial(++nextCacheSerial) {}

WorldTextCache::~WorldTextCache() {
    // The backend is reached through pictures, which therefore must still be usable here.
    for (auto& [key, image] : images)
        if (image->texture != NoTexture) pictures.Backend().DestroyTexture(image->texture);
}

void WorldTextCache::Sweep() {
    // Texts no WorldText shows any more (only the cache holds them) give their textures back.
    for (auto it = images.begin(); it != images.end();) {
        // A count of 1 is the map's own reference.
        if (it->second.use_count() == 1) {
            if (it->second->texture != NoTexture) pictures.Backend().DestroyTexture(it->second->texture);
            it = images.erase(it);
        } else {
            ++it;
        }
    }
}

size_t WorldTextCache::LiveImages() {
    Sweep();
    return images.size();
}

std::shared_ptr<const WorldTextImage> WorldTextCache::Acquire(const std::string& key, std::string_view text,
                                                              const UI::TextStyle& style) {
    // A hit ignores text and style, so the key has to hold everything that affects the image.
    if (auto it = images.find(key); it != images.end()) return it->second;
    // Sweeping on a miss keeps hits cheap. A caller replacing its image still holds the old one
    // now, so that one is freed by a later sweep.
    Sweep();
    auto image = std::make_shared<WorldTextImage>();
    UI::TextLayout layout;
    engine.Layout(text, style, UI::TextEngine::Unbounded, layout);
    image->layoutWidth = layout.width;
    image->layoutHeight = layout.height;
    // Whole pixels of room for the outline on each side: a width of 1.5 gives 2.
    image->pad = std::ceil(std::max(0.0f, style.outlineWidth));
    bool letters = false;
    for (const auto& line : layout.lines) {
        // Pieces are placed from their line's start; the shift adds the alignment, which embedded
        // pictures need as well.
        const float shift = UI::TextEngine::LineShift(layout, line, style.align);
        for (const auto& p : line.pieces) {
            if (!p.sprite.empty())
                image->pictures.push_back({p.sprite, p.x + shift + image->pad, p.y + image->pad, p.width, p.height});
            else if (!p.text.empty() && p.text[0] != ' ')
                letters = true;
        }
    }
    // A text of pictures only (an emotion bubble) needs no texture of its own.
    Image pixels;
    // When rasterising fails the texture stays NoTexture, but the image is still cached, so it is
    // not tried again for each frame.
    if (letters && engine.Rasterize(layout, style, pixels)) {
        image->texture = pictures.Backend().CreateTexture(pixels);
        image->width = pixels.width;
        image->height = pixels.height;
    } else {
        // Pictures only (or nothing): the box is the layout's.
        image->width = static_cast<int>(std::ceil(layout.width + 2 * image->pad));
        image->height = static_cast<int>(std::ceil(layout.height + 2 * image->pad));
    }
    ++rasterizations;
    images.emplace(key, image);
    return image;
}

void WorldText::OnEnabled() {
    // The pass stores a plain pointer, so OnDisabled has to take it out again.
    GetScene().App().Global<WorldSpritePass>().Add(this);
}

void WorldText::OnDisabled() {
    GetScene().App().Global<WorldSpritePass>().Remove(this);
}

void WorldText::SetText(std::string_view value) {
    // An unchanged text keeps its image, so setting it every frame costs one comparison.
    if (text == value) return;
    text.assign(value);
    dirty = true;
}

UI::TextStyle WorldText::Style() const {
    UI::TextStyle s;
    s.font = font;
    // World units to pixels: a font size of 0.5 at 100 pixels per unit is rasterised at 50.
    s.size = fontSize * pixelsPerUnit;
    s.bold = bold;
    s.color = color;
    s.outlineColor = outlineColor;
    s.outlineWidth = outlineWidth * pixelsPerUnit;
    s.wrap = false;
    s.rich = rich;
    s.align = alignment;
    return s;
}

std::string WorldText::Key(const UI::TextStyle& s) const {
    // Everything that changes the pixels, and nothing that does not (alpha, pivot, place).
    return text + '\x1f' + UI::TextEngine::LookKey(s);
}

Core::Vec2 WorldText::Size() const {
    // Zero until Quads has built an image, and for an empty text. The outline's padding is not
    // included.
    if (!image) return {0, 0};
    return {image->layoutWidth / pixelsPerUnit, image->layoutHeight / pixelsPerUnit};
}

std::span<const WorldQuad> WorldText::Quads(TextureCache& textures, Core::Vec3 sortAxis) {
    WorldTextCache& cache = textures.WorldTexts();
    if (dirty || !image || madeBy != cache.Serial()) {
        const UI::TextStyle style = Style();
        image = text.empty() ? nullptr : cache.Acquire(Key(style), text, style);
        madeBy = cache.Serial();
        dirty = false;
        pictureTextures.clear();
        if (image) {
            const auto* names = GetScene().App().FindGlobal<WorldTextSprites>();
            for (const auto& p : image->pictures) {
                Sprite* sprite = names ? names->Find(p.name) : nullptr;
                // A name that is not found still adds an entry, because this list is read by the
                // same index as image->pictures.
                pictureTextures.push_back(textures.Picture(sprite));
            }
        }
        // Room for the text's texture and each picture, the most that place can fill below.
        quads.resize(image ? 1 + image->pictures.size() : 0);
    }
    if (!image) return {};

    // Placement is worked out on each call, so moving, fading or changing the pivot needs no new
    // image.
    const Core::Matrix4x4 m = GetTransform().LocalToWorld();
    const Core::Vec3 origin = m.GetTranslation();
    const float ppu = pixelsPerUnit;
    // The texture's top-left in the text's own units: the pivot is a point of the laid-out box.
    const float left = -pivot.x * image->layoutWidth / ppu - image->pad / ppu;
    const float top = (1 - pivot.y) * image->layoutHeight / ppu + image->pad / ppu;
    const Core::Color tint{1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
    const float depth = Core::Vec3::Dot(origin, sortAxis);
    size_t n = 0;
    auto place = [&](TextureId texture, Core::Vec2 uv0, Core::Vec2 uv1, float x, float y, float w, float h) {
        WorldQuad& q = quads[n++];
        q.texture = texture;
        q.uv0 = uv0;
        q.uv1 = uv1;
        // Layout y runs down and world y up, hence top - y.
        q.corners[0] = m.MultiplyPoint({left + x, top - y, 0}).XY();
        q.corners[1] = m.MultiplyPoint({left + x + w, top - y, 0}).XY();
        q.corners[2] = m.MultiplyPoint({left + x + w, top - y - h, 0}).XY();
        q.corners[3] = m.MultiplyPoint({left + x, top - y - h, 0}).XY();
        q.min = q.max = q.corners[0];
        for (const Core::Vec2& c : q.corners) {
            q.min = {std::min(q.min.x, c.x), std::min(q.min.y, c.y)};
            q.max = {std::max(q.max.x, c.x), std::max(q.max.y, c.y)};
        }
        q.color = tint;
        q.depth = depth;
        q.back = origin.y;
    };
    // All quads of a text share depth and back, so their order here decides: pictures come after
    // the letters and lie over them.
    if (image->texture != NoTexture)
        place(image->texture, {0, 0}, {1, 1}, 0, 0, static_cast<float>(image->width) / ppu, static_cast<float>(image->height) / ppu);
    for (size_t i = 0; i < image->pictures.size(); ++i) {
        const AtlasPicture& picture = pictureTextures[i];
        if (picture.texture == NoTexture) continue;
        const auto& p = image->pictures[i];
        place(picture.texture, picture.uv0, picture.uv1, p.x / ppu, p.y / ppu, p.width / ppu, p.height / ppu);
    }
    // A transparent text is not drawn at all.
    if (tint.a <= 0) n = 0;
    // The span covers just the quads placed in this call; entries behind n may be left from an
    // earlier one.
    return {quads.data(), n};
}

}  // namespace Engine::Render
