/*
 * Builds the vertices and indices of a ring from its size, border, colour and step count. The
 * setters only store a value and mark the mesh dirty; UpdateMesh does the work, so it must run
 * after them and before the arrays are drawn.
 */
#include "Game/Core.UI/RadialProgressBar/EllipseMesh.h"

#include <cmath>
#include <numbers>

namespace Game::Core::UI::RadialProgressBar {

void EllipseMesh::SetNumSteps(int n) {
    if (n == m_NumSteps) return;
    m_NumSteps = n;
    isDirty = true;
}

void EllipseMesh::SetColor(Engine::Core::Color c) {
    if (!Differs(c, m_Color)) return;
    m_Color = c;
    isDirty = true;
}

void EllipseMesh::SetBorderSize(float b) {
    if (b == m_BorderSize) return;
    m_BorderSize = b;
    isDirty = true;
}

void EllipseMesh::UpdateMesh() {
    if (!isDirty) return;
    // A step count of zero or less gives empty arrays, and no division by zero below.
    const int n = m_NumSteps > 0 ? m_NumSteps : 0;
    const auto vertexCount = static_cast<size_t>(2 * n);
    const auto indexCount = static_cast<size_t>(12 * n);
    if (vertices.size() != vertexCount) vertices.assign(vertexCount, {});
    if (indices.size() != indexCount) indices.assign(indexCount, 0);

    const float w = m_Width, h = m_Height, b = m_BorderSize;
    const float step = n > 0 ? 360.0f / static_cast<float>(n) : 0;
    float angle = -180.0f;
    for (int i = 0; i < n; ++i) {
        // The step is taken before the point is placed. With n = 4 the first angle is -270
        // degrees, which gives (2w, h) at the right, and the last is -540, which gives (w, 0) at
        // the top.
        angle -= step;
        const float r = angle * std::numbers::pi_v<float> / 180.0f;
        const float s = std::sin(r), c = std::cos(r);
        vertices[2 * i] = {{w + s * w, h + c * h}, {}, m_Color};
        vertices[2 * i + 1] = {{w + s * (w - b), h + c * (h - b)}, {}, m_Color};

        // Step 0 joins on to the last step and so closes the ring: with n = 4 it uses vertices 6
        // and 7.
        const int prevOuter = i == 0 ? 2 * n - 2 : 2 * i - 2;
        const int prevInner = i == 0 ? 2 * n - 1 : 2 * i - 1;
        uint16_t* out = &indices[static_cast<size_t>(6 * i)];
        out[0] = static_cast<uint16_t>(prevOuter);
        out[1] = static_cast<uint16_t>(2 * i);
        out[2] = static_cast<uint16_t>(2 * i + 1);
        out[3] = static_cast<uint16_t>(prevOuter);
        out[4] = static_cast<uint16_t>(2 * i + 1);
        out[5] = static_cast<uint16_t>(prevInner);
    }
    isDirty = false;
}

}  // namespace Game::Core::UI::RadialProgressBar
