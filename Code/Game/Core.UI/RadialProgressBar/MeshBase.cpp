/*
 * Holds the shared setters and comparisons that decide whether a mesh must be rebuilt. The flag is
 * only raised here; the derived mesh clears it after rebuilding.
 */
#include "Game/Core.UI/RadialProgressBar/MeshBase.h"

namespace Game::Core::UI::RadialProgressBar {

namespace {
constexpr float MinSquaredChange = 1e-10f;
}

// A NaN component makes the comparison false and so counts as no change.
bool MeshBase::Differs(Engine::Core::Vec2 a, Engine::Core::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy >= MinSquaredChange;
}

bool MeshBase::Differs(Engine::Core::Color a, Engine::Core::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da >= MinSquaredChange;
}

void MeshBase::SetWidth(float w) {
    if (w == m_Width) return;
    m_Width = w;
    isDirty = true;
}

void MeshBase::SetHeight(float h) {
    if (h == m_Height) return;
    m_Height = h;
    isDirty = true;
}

void MeshBase::SetOrigin(Engine::Core::Vec2 o) {
    if (!Differs(o, m_Origin)) return;
    m_Origin = o;
    isDirty = true;
}

// Works on the present coordinates, so calls add up: with x 0.2 and width 0.4, u = 0.5 becomes
// 0.4, and a second call makes it 0.36.
void MeshBase::RemapUVs(const Engine::UI::Rect& uvRegion) {
    m_UVRegion = uvRegion;
    for (auto& v : vertices)
        v.uv = {uvRegion.x + uvRegion.width * v.uv.x, uvRegion.y + uvRegion.height * v.uv.y};
}

}  // namespace Game::Core::UI::RadialProgressBar
