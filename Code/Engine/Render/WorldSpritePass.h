#pragma once
// Draws the world's sprites and tile maps through a camera into a draw list, back to front.
// Every enabled SpriteRenderer of the application registers itself here (Application::Global),
// and so does every shown WorldQuadSource (a tile map), so a pass walks flat lists instead of
// the scene. Lists are reused: a steady frame allocates nothing.
//
// Only what the camera's culling mask draws is emitted (SpriteRenderer and source layers).
// Order: sorting layer, then sorting order, then depth along the sort axis (further first; a
// sprite's depth offset added; a sprite in a sorting group takes the group's layer, order and
// depth, then its own order and depth among the group's);
// among a source's quads at equal depth, further up the screen first; a sprite after the quads
// of its depth; then sprites by the order they were enabled in, sources by the order they were
// shown in.
//
// The cached layer: on a backend that asks for it (IRenderBackend::CachesStaticLayers), the
// run of tile quads drawn before the first sprite (the floors, under everything) is drawn once
// into a render target of the camera's pixel size, cleared with the camera's background, and
// the list gets that one picture instead; the next frame with the same camera place, zoom, size,
// background and quads (compared one by one) reuses it. The same pixels either way: the layer is
// opaque and drawn 1:1. Emit then draws into that target itself, so it must be called with the
// screen as the backend's target, as the frame presenter does.
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/WorldQuadSource.h"

namespace Engine::Render {

class Camera;
class DrawList;
}  // namespace Engine::Render
namespace Engine::Core {
class Transform;
}
namespace Engine::Render {
class SpriteRenderer;
class TextureCache;
class WorldQuadSource;
struct AtlasPicture;
struct WorldQuad;

class WorldSpritePass {
public:
    static WorldSpritePass& Current();

    // Among sprites of the same layer and order, those further along this axis are drawn
    // first. Default (0, 1, 0), the isometric world's: the pivot further up the map (the larger
    // world y) is further back; z takes no part.
    void SetSortAxis(Core::Vec3 axis) { sortAxis = axis; }
    Core::Vec3 SortAxis() const { return sortAxis; }

    // Emits every registered sprite and quad that the camera sees; returns how many were drawn.
    int Emit(const Camera& camera, TextureCache& textures, DrawList& list);
    size_t Count() const { return renderers.size(); }
    size_t SourceCount() const { return sources.size(); }
    // Whether the cached layer is used where the backend asks for it (on by default).
    void SetLayerCaching(bool on) { layerCaching = on; }
    // How many times the cached layer was drawn anew.
    uint64_t LayerRenders() const { return layer.renders; }

    void Add(SpriteRenderer* r);
    void Remove(SpriteRenderer* r);
    void Add(WorldQuadSource* s);
    void Remove(WorldQuadSource* s);

private:
    static constexpr uint32_t SpriteEntry = static_cast<uint32_t>(-1);

    struct Entry {
        int layer;
        int order;
        float depth;
        float back;  // quads: world y of the anchor; sprites: -infinity, after the quads of their depth
        uint64_t group;    // a sorting group's serial (0: none), then inside it:
        int innerOrder;    // the sprite's own order
        float innerDepth;  // and depth
        uint64_t serial;
        uint32_t source;  // into sources, or SpriteEntry
        uint32_t index;   // into renderers and matrices, or into the source's quads
    };
    static bool DrawnBefore(const Entry& a, const Entry& b);
    // Draws the leading tile quads of entries as the cached layer into list; how many it covered.
    size_t EmitCachedLayer(const Camera& camera, TextureCache& textures, DrawList& list);
    // Merges the sorted runs of entries (bounded by runEnds) into one sorted run.
    void MergeRuns();

    std::vector<SpriteRenderer*> renderers;
    std::vector<WorldQuadSource*> sources;
    std::vector<Entry> entries;
    std::vector<Entry> scratch;
    std::vector<size_t> runEnds;
    std::vector<const WorldQuad*> sourceQuads;  // each source's quads of this pass
    struct SpriteCorners {
        const AtlasPicture* picture;  // held by the texture cache's atlas
        Core::Vec2 corners[4];  // world x and y, clockwise from the picture's top-left
        // The part of the picture shown (a mask cuts it): fractions across and down from its
        // top-left as drawn.
        Core::Vec2 shown0{0, 0}, shown1{1, 1};
    };
    static bool ClipToMask(const Core::Transform& mask, SpriteCorners& sc);
    std::vector<Core::Matrix4x4> matrices;  // each sprite's local-to-world, worked out once a pass
    std::vector<SpriteCorners> spriteCorners;  // each sprite's corners, worked out with its matrix
    struct Layer {
        TextureId target = NoTexture;
        const Camera* camera = nullptr;
        const TextureCache* textures = nullptr;
        Core::Vec3 eye{};
        float pixelsPerUnit = 0;
        int width = 0, height = 0;
        Core::Color background{};
        std::vector<WorldQuad> quads;  // what the target shows, in draw order
        uint64_t renders = 0;
    };
    Layer layer;
    DrawList layerList;
    bool layerCaching = true;
    Core::Vec3 sortAxis{0, 1, 0};
    uint64_t nextSerial = 0;
};

}  // namespace Engine::Render
