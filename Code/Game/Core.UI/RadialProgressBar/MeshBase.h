#pragma once
// Vertex and index arrays of a UI mesh with change tracking: a setter marks the mesh dirty only
// when its value really changes (floats on any difference, 2-vectors when the squared distance
// reaches 1e-10), so a mesh is rebuilt only after a size or look change and an unchanged frame
// costs nothing. Width and height are half the box's sides.
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Geometry.h"
#include "Engine/UI/MeshContext.h"

namespace Game::Core::UI::RadialProgressBar {

class MeshBase {
public:
    virtual ~MeshBase() = default;

    bool IsDirty() const { return isDirty; }
    const std::vector<Engine::UI::MeshVertex>& Vertices() const { return vertices; }
    const std::vector<uint16_t>& Indices() const { return indices; }

    float Width() const { return m_Width; }
    void SetWidth(float w);
    float Height() const { return m_Height; }
    void SetHeight(float h);
    Engine::Core::Vec2 Origin() const { return m_Origin; }
    void SetOrigin(Engine::Core::Vec2 o);

    // Each vertex's texture coordinate (u, v) becomes (xMin + width u, yMin + height v).
    void RemapUVs(const Engine::UI::Rect& uvRegion);

protected:
    static bool Differs(Engine::Core::Vec2 a, Engine::Core::Vec2 b);
    static bool Differs(Engine::Core::Color a, Engine::Core::Color b);

    bool isDirty = true;
    std::vector<Engine::UI::MeshVertex> vertices;
    std::vector<uint16_t> indices;
    float m_Width = 0;
    float m_Height = 0;
    Engine::Core::Vec2 m_Origin{};
    Engine::UI::Rect m_UVRegion{0, 0, 1, 1};
};

}  // namespace Game::Core::UI::RadialProgressBar
