#pragma once
// Pictures the world pass draws beside the sprites, handed over as finished quads in world
// units (the tile maps). A source registers with the pass while it is shown; each pass asks it
// for its quads and sorts them among the sprites by sorting layer, sorting order and depth
// along the pass's sort axis (further first), then by how far up the screen they stand
// (further back first). A sprite at the same layer, order and depth as a quad is drawn after
// it, so a sprite stands on the tiles it shares its depth with.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Core/Math.h"
#include "Engine/Render/DrawList.h"

namespace Engine::Render {

class TextureCache;

struct WorldQuad {
    // The texture and the part of it shown: an atlas page and a picture's rectangle on it
    // (top-left and bottom-right, 0..1 across the page), or a whole texture.
    TextureId texture = NoTexture;
    Core::Vec2 uv0{0, 0}, uv1{1, 1};
    // World x and y of the picture's top-left, top-right, bottom-right and bottom-left corners
    // (a mirroring transform swaps where they lie; the picture follows them).
    Core::Vec2 corners[4];
    // The corners' bounding box, for culling.
    Core::Vec2 min, max;
    Core::Color color = Core::Color::White();
    // Along the pass's sort axis: a larger depth is drawn first.
    float depth = 0;
    // World y of the picture's anchor: at equal depth, further up the screen is drawn first.
    float back = 0;
};

class WorldQuadSource {
public:
    virtual ~WorldQuadSource() = default;

    virtual int QuadSortingLayer() const = 0;
    virtual int QuadSortingOrder() const = 0;
    // The camera layer (0 to 31): only cameras whose culling mask holds it draw the quads.
    virtual int QuadLayer() const { return 0; }
    // The quads in draw order for the axis: depth descending, then back descending. The span
    // stays valid until the next call; a source rebuilds it only when something changed.
    virtual std::span<const WorldQuad> Quads(TextureCache& textures, Core::Vec3 sortAxis) = 0;
    // Whether equal quads always show equal pixels (a texture is never redrawn under its id), so
    // the pass may keep them in its cached layer. World texts redraw theirs.
    virtual bool QuadPixelsFixed() const { return true; }

private:
    friend class WorldSpritePass;
    uint64_t passSerial = 0;
    size_t passIndex = static_cast<size_t>(-1);
};

}  // namespace Engine::Render
