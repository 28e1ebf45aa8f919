#pragma once
// A ring of numSteps segments in a box of 2 width x 2 height, border size thick. Vertex 2i is
// step i's outer point, 2i + 1 its inner one; step 0 lies just right of the top centre and the
// steps run clockwise (document coordinates, y down). The index array holds 12 N entries of
// which only the first 6 N (two triangles a step, from the previous step's edge to this one's)
// are written, so drawing the first 6 k indices fills the first k steps.
#include "Game/Core.UI/RadialProgressBar/MeshBase.h"

namespace Game::Core::UI::RadialProgressBar {

class EllipseMesh : public MeshBase {
public:
    explicit EllipseMesh(int numSteps) : m_NumSteps(numSteps) {}

    int NumSteps() const { return m_NumSteps; }
    void SetNumSteps(int n);
    Engine::Core::Color GetColor() const { return m_Color; }
    void SetColor(Engine::Core::Color c);
    float BorderSize() const { return m_BorderSize; }
    void SetBorderSize(float b);

    // Rebuilds the ring when dirty; the arrays keep their storage while their lengths fit.
    void UpdateMesh();

private:
    int m_NumSteps;
    Engine::Core::Color m_Color = Engine::Core::Color::White();
    float m_BorderSize = 0;
};

}  // namespace Game::Core::UI::RadialProgressBar
