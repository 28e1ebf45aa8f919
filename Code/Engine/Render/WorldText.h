#pragma once
// Text drawn in the world pass among the sprites: the UI's text engine and rich-text tags
// (<color>, <b>, <size>, <gradient>, <sprite name="...">) at a size in world units, with a
// colour, an outline, line alignment (left, centre, right), a pivot (0..1 of the text's box
// from its bottom-left, sitting on the object's position) and an alpha. A <sprite name="...">
// draws the picture registered under that name (WorldTextSprites, an application global).
//
// The pixels of a text are made once per distinct text and look (font, size, weight, colours,
// outline, alignment) and shared by every WorldText showing it (WorldTextCache, one per picture
// cache); alpha, position, pivot and sorting change only the quads, so a fading popup is not
// rasterised again. Nothing is rasterised while nothing changes, and a steady frame allocates
// nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldQuadSource.h"
#include "Engine/UI/ComputedStyle.h"
#include "Engine/UI/TextEngine.h"

namespace Engine::Render {

// Pictures world texts may name in <sprite name="...">.
class WorldTextSprites {
public:
    void Register(const std::string& name, Sprite* picture) { sprites[name] = picture; }
    Sprite* Find(const std::string& name) const {
        auto it = sprites.find(name);
        return it == sprites.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string, Sprite*> sprites;
};

// A rasterised text: its texture (none for a text of pictures only), its box and the pictures
// its sprite tags place, in pixels from the top-left.
struct WorldTextImage {
    struct Picture {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
    };
    TextureId texture = NoTexture;
    int width = 0, height = 0;
    // The laid-out text's size without the outline's padding, and that padding.
    float layoutWidth = 0, layoutHeight = 0, pad = 0;
    std::vector<Picture> pictures;
};

class WorldTextCache {
public:
    explicit WorldTextCache(TextureCache& pictures);
    ~WorldTextCache();
    WorldTextCache(const WorldTextCache&) = delete;
    WorldTextCache& operator=(const WorldTextCache&) = delete;

    // Tells caches apart, so a text made by one that is gone is made again.
    uint64_t Serial() const { return serial; }

    // The image of the text in that look (key: both), made when no live one has it.
    std::shared_ptr<const WorldTextImage> Acquire(const std::string& key, std::string_view text,
                                                  const UI::TextStyle& style);
    // How many texts were rasterised (tests: nothing is made again while nothing changes).
    uint64_t Rasterizations() const { return rasterizations; }
    size_t LiveImages();

private:
    void Sweep();

    TextureCache& pictures;
    UI::TextEngine engine;
    uint64_t serial;
    std::unordered_map<std::string, std::shared_ptr<WorldTextImage>> images;
    uint64_t rasterizations = 0;
};

class WorldText : public Core::Component, public WorldQuadSource {
public:
    template <class V>
    void Fields(V& v) {
        v("text", text)("font", font)("fontSize", fontSize)("bold", bold)("color", color)("outlineColor", outlineColor)(
            "outlineWidth", outlineWidth)("alignment", alignment)("pivot", pivot)("alpha", alpha)("rich", rich)(
            "sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("pixelsPerUnit", pixelsPerUnit);
    }

    const std::string& Text() const { return text; }
    // Only a different text marks the text for rasterising.
    void SetText(std::string_view value);
    void SetColor(Core::Color c) { Change(color, c); }
    Core::Color Color() const { return color; }
    void SetOutlineColor(Core::Color c) { Change(outlineColor, c); }
    void SetOutlineWidth(float w) { Change(outlineWidth, w); }
    float OutlineWidth() const { return outlineWidth; }
    void SetFontSize(float size) { Change(fontSize, size); }
    float FontSize() const { return fontSize; }
    void SetAlignment(UI::TextAlign a) { Change(alignment, a); }
    void SetPivot(Core::Vec2 p) { pivot = p; }
    void SetAlpha(float a) { alpha = a; }
    float Alpha() const { return alpha; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The text's box in world units at scale 1 (0 x 0 before it was first drawn).
    Core::Vec2 Size() const;

    int QuadSortingLayer() const override { return sortingLayer; }
    int QuadSortingOrder() const override { return sortingOrder; }
    std::span<const WorldQuad> Quads(TextureCache& textures, Core::Vec3 sortAxis) override;
    bool QuadPixelsFixed() const override { return false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        dirty = true;
    }
    UI::TextStyle Style() const;
    std::string Key(const UI::TextStyle& style) const;

    std::string text;
    std::string font;  // below the data folder; empty: the UI's default font
    float fontSize = 0.3f;
    bool bold = false;
    Core::Color color = Core::Color::White();
    Core::Color outlineColor = Core::Color::Clear();
    float outlineWidth = 0;
    UI::TextAlign alignment = UI::TextAlign::Center;
    Core::Vec2 pivot{0.5f, 0.5f};
    float alpha = 1;
    bool rich = true;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Pixels of the rasterised text per world unit (its sharpness, not its size).
    float pixelsPerUnit = 100;

    bool dirty = true;
    uint64_t madeBy = 0;
    std::shared_ptr<const WorldTextImage> image;
    // Each picture's sprite and texture, resolved when the image changes.
    std::vector<AtlasPicture> pictureTextures;
    std::vector<WorldQuad> quads;
};

}  // namespace Engine::Render

ACADEMY_ENUM_NAMES(Engine::UI::TextAlign, {Engine::UI::TextAlign::Left, "Left"},
                   {Engine::UI::TextAlign::Center, "Center"}, {Engine::UI::TextAlign::Right, "Right"});
