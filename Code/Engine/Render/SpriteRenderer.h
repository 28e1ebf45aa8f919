#pragma once
// A picture drawn in the world at its object's transform. Its size in world units is the
// picture's pixel size over pixelsPerUnit; the pivot (0..1 from the bottom-left of the picture)
// sits on the object's position. Sprites are drawn by sorting layer, then sorting order, then
// depth along the world pass's sort axis (further first), then the order they were enabled in.
// The depth offset (world units along the axis, positive as if further up the map) moves only
// the sort place: a floor decal at its cell's centre with +0.3 is covered by whatever stands on,
// beside or before it.
//
// Its material holds named numbers its drawing reads (SetFloat / GetFloat). With segments set
// it is a segmented bar: the picture is the bar's frame, and the segment picture is drawn over
// it at origin + i * step (pixels of the frame picture, from its bottom-left) for each segment
// i with i < _SegmentCount - _RemovedSegments (the count truncated; the removed count may be a
// fraction, so 5 - 2.5 shows three). Segments mirror with the frame.
//
// Its camera layer (0 to 31) says which cameras draw it (Camera's culling mask). Under a
// SortingGroup (on its object or a parent, looked up when it is enabled) it sorts among the
// world as the group does, and among the group's sprites by its own order and depth. With a
// mask (a transform) only the part of it inside the mask's unit square (-0.5..0.5 on x and y
// of the mask's own frame) is drawn, clipped on the CPU: the picture must not be rotated
// against the mask.
//
// An Animator driving it writes its pictures through a path of its own; SetSprite from anyone
// else tells that animator, which writes its picture again at its next step.
#include <string_view>
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"

namespace Engine::Render {

class Animator;
class Camera;
class SortingGroup;

struct SpriteSegments {
    Sprite* sprite = nullptr;
    Core::Vec2 origin;
    Core::Vec2 step;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite)("origin", origin)("step", step);
    }
};

class SpriteRenderer : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("sprite", sprite)("color", color)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("flipX", flipX)(
            "flipY", flipY)("pivot", pivot)("pixelsPerUnit", pixelsPerUnit)("depthOffset", depthOffset)(
            "material", material)("segments", segments)("layer", layer)("mask", mask);
    }

    static constexpr std::string_view SegmentCount = "_SegmentCount";
    static constexpr std::string_view RemovedSegments = "_RemovedSegments";

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* s) {
        sprite = s;
        if (driver) ForgetShown();
    }
    Core::Color GetColor() const { return color; }
    void SetColor(Core::Color c) { color = c; }
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int layer) { sortingLayer = layer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    float DepthOffset() const { return depthOffset; }
    void SetDepthOffset(float offset) { depthOffset = offset; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool f) { flipX = f; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool f) { flipY = f; }
    Core::Vec2 Pivot() const { return pivot; }
    void SetPivot(Core::Vec2 p) { pivot = p; }
    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }
    void SetFloat(std::string_view name, float value) { material.SetFloat(name, value); }
    float GetFloat(std::string_view name, float fallback = 0) const { return material.GetFloat(name, fallback); }
    const SpriteSegments& Segments() const { return segments; }
    void SetSegments(const SpriteSegments& s) { segments = s; }
    // How many segments a segmented bar shows now (0 without a segment picture).
    int VisibleSegments() const;
    float PixelsPerUnit() const { return pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit = ppu > 0 ? ppu : 1; }

    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }
    Core::Transform* Mask() const { return mask; }
    void SetMask(Core::Transform* m) { mask = m; }
    SortingGroup* Group() const { return group; }

    // Size in world units at scale 1, known once the picture has been drawn (1 x 1 before).
    Core::Vec2 Size() const { return size; }
    // Whether the last world pass drew it (inside a camera's view).
    bool IsVisible() const { return visible; }
    // Whether its bounds overlap what the camera sees (works before anything is drawn).
    bool IsInView(const Camera& camera) const;

    ~SpriteRenderer() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class WorldSpritePass;
    friend class Animator;

    // The animator's own write: it becomes the driver (the one before it must write again).
    void ShowFromAnimator(Animator& animator, Sprite* s);
    // The driver's last write is no longer what is shown.
    void ForgetShown();

    Sprite* sprite = nullptr;
    // The animator that last wrote the picture through ShowFromAnimator; it points back here
    // (Animator::drives) until either is destroyed or the animator writes to another renderer.
    Animator* driver = nullptr;
    Core::Color color = Core::Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    Core::Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    float depthOffset = 0;
    Material material;
    SpriteSegments segments;
    int layer = 0;
    Core::Transform* mask = nullptr;
    SortingGroup* group = nullptr;

    Core::Vec2 size{1, 1};
    bool visible = false;
    uint64_t serial = 0;
    size_t registered = static_cast<size_t>(-1);
};

}  // namespace Engine::Render
