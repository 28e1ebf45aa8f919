#pragma once
// Draws the world's sprites through a camera into a draw list, back to front. Every enabled
// SpriteRenderer of the application registers itself here (Application::Global), so a pass
// walks a flat list instead of the scene. Lists are reused: a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine::Render {

class Camera;
class DrawList;
class SpriteRenderer;
class TextureCache;

class WorldSpritePass {
public:
    static WorldSpritePass& Current();

    // Among sprites of the same layer and order, those further along this axis are drawn
    // first. Default (0, 0, 1): a larger z is further from the camera.
    void SetSortAxis(Core::Vec3 axis) { sortAxis = axis; }
    Core::Vec3 SortAxis() const { return sortAxis; }

    // Emits every registered sprite that the camera sees; returns how many were drawn.
    int Emit(const Camera& camera, TextureCache& textures, DrawList& list);
    size_t Count() const { return renderers.size(); }

    void Add(SpriteRenderer* r);
    void Remove(SpriteRenderer* r);

private:
    struct Entry {
        int layer;
        int order;
        float depth;
        uint64_t serial;
        uint32_t index;  // into renderers and matrices
    };
    std::vector<SpriteRenderer*> renderers;
    std::vector<Entry> entries;
    std::vector<Core::Matrix4x4> matrices;  // each sprite's local-to-world, worked out once a pass
    Core::Vec3 sortAxis{0, 0, 1};
    uint64_t nextSerial = 0;
};

}  // namespace Engine::Render
