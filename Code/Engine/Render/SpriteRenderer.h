#pragma once
// A picture drawn in the world at its object's transform. Its size in world units is the
// picture's pixel size over pixelsPerUnit; the pivot (0..1 from the bottom-left of the picture)
// sits on the object's position. Sprites are drawn by sorting layer, then sorting order, then
// depth along the world pass's sort axis (further first), then the order they were enabled in.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"

namespace Engine::Render {

class Camera;

class SpriteRenderer : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("sprite", sprite)("color", color)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("flipX", flipX)(
            "flipY", flipY)("pivot", pivot)("pixelsPerUnit", pixelsPerUnit);
    }

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* s) { sprite = s; }
    Core::Color GetColor() const { return color; }
    void SetColor(Core::Color c) { color = c; }
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool f) { flipX = f; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool f) { flipY = f; }
    Core::Vec2 Pivot() const { return pivot; }
    void SetPivot(Core::Vec2 p) { pivot = p; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit = ppu > 0 ? ppu : 1; }

    // Size in world units at scale 1, known once the picture has been drawn (1 x 1 before).
    Core::Vec2 Size() const { return size; }
    // Whether the last world pass drew it (inside a camera's view).
    bool IsVisible() const { return visible; }
    // Whether its bounds overlap what the camera sees (works before anything is drawn).
    bool IsInView(const Camera& camera) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class WorldSpritePass;

    Sprite* sprite = nullptr;
    Core::Color color = Core::Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Core::Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    Core::Vec2 size{1, 1};
    bool visible = false;
    uint64_t serial = 0;
    size_t registered = static_cast<size_t>(-1);
};

}  // namespace Engine::Render
