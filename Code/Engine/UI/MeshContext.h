#pragma once
// What an element draws, kept between frames: triangles in the element's own box (panel units
// from its top-left corner), grouped in parts of one texture each. The document places them on
// the screen; custom elements add their own triangles through GenerateVisualContent.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/ComputedStyle.h"
#include "Engine/UI/Geometry.h"

namespace Engine::UI {

class Element;
class UiContext;

struct MeshVertex {
    Core::Vec2 position;  // element-local panel units
    Core::Vec2 uv;
    Core::Color color;
};

struct MeshPart {
    Render::TextureId texture = Render::NoTexture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct ElementGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // into vertices
    std::vector<MeshPart> parts;
    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
    }
};

class MeshContext {
public:
    MeshContext(ElementGeometry& geometry, UiContext* context, float pixelScale)
        : geometry(geometry), context(context), pixelScale(pixelScale) {}

    // Adds triangles; indices count from the first of these vertices.
    void AddMesh(std::span<const MeshVertex> vertices, std::span<const uint16_t> indices,
                 Render::TextureId texture = Render::NoTexture);
    void AddMesh(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices,
                 Render::TextureId texture = Render::NoTexture);
    void AddQuad(const Rect& r, Core::Color color, Render::TextureId texture = Render::NoTexture,
                 Core::Vec2 uv0 = {0, 0}, Core::Vec2 uv1 = {1, 1});
    // A rectangle with rounded corners (radii clockwise from top-left) as a triangle fan.
    void AddRoundedRect(const Rect& r, const float radius[4], Core::Color color);
    // The band between a rounded rectangle and the one inset by the border widths.
    void AddRoundedBorder(const Rect& r, const float radius[4], const float width[4], Core::Color color);
    // A picture (through the context's texture cache) fitted into r.
    void AddPicture(const Render::Sprite* sprite, const Rect& r, ScaleMode mode, Core::Color tint);

    UiContext* Context() const { return context; }
    // Screen pixels per panel unit, for things rasterised at screen resolution (text).
    float PixelScale() const { return pixelScale; }

private:
    MeshPart& PartFor(Render::TextureId texture);
    ElementGeometry& geometry;
    UiContext* context;
    float pixelScale;
};

}  // namespace Engine::UI
