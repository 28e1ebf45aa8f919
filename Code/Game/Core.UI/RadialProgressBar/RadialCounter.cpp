/*
 * Draws a progress ring over a track ring, both rebuilt only when their size or look changes.
 * Style colours reach the meshes in OnStyleResolved, and GenerateVisualContent sizes, updates and
 * submits them.
 */
#include "Game/Core.UI/RadialProgressBar/RadialCounter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace Game::Core::UI::RadialProgressBar {

RadialCounter::RadialCounter() {
    AddClass(StyleClass);
}

void RadialCounter::SetProgress(float progress) {
    m_Progress = progress;
    // The meshes stay clean, because progress changes only how many indices are drawn and not the
    // geometry.
    MarkDirtyRepaint();
}

int RadialCounter::DrawnSteps(float progress) {
    if (!(progress > 0)) return 0;  // NaN and negatives alike
    // The upper end is capped here: 25 gives 50 steps, while 150 gives the full 200 and never
    // reads past the ring.
    const float share = std::min(progress, 100.0f) / 100.0f;
    return static_cast<int>(std::floor(static_cast<float>(k_NumSteps) * share));
}

bool RadialCounter::SetAttribute(std::string_view attribute, std::string_view value) {
    if (attribute == "progress") return SetProgress(ParseFloat(value)), true;
    return Element::SetAttribute(attribute, value);
}

void RadialCounter::OnStyleResolved() {
    Engine::Core::Color c;
    if (TryGetCustomColor("--progress-color", c)) m_ProgressMesh.SetColor(c);
    if (TryGetCustomColor("--track-color", c)) {
        // Cleared before SetColor compares, so a sheet that changes only the track's alpha does
        // not cause a rebuild.
        c.a = 0;
        m_TrackMesh.SetColor(c);
    }
    if (m_TrackMesh.IsDirty() || m_ProgressMesh.IsDirty()) MarkDirtyRepaint();
}

void RadialCounter::GenerateVisualContent(Engine::UI::MeshContext& mesh) {
    const Engine::UI::Rect content = ContentRect();
    const float w = content.width / 2, h = content.height / 2;
    if (w < 2 || h < 2) return;
    for (EllipseMesh* m : {&m_TrackMesh, &m_ProgressMesh}) {
        m->SetWidth(w);
        m->SetHeight(h);
        m->SetBorderSize(BorderSize);
        m->UpdateMesh();
    }
    mesh.AddMesh(m_TrackMesh.Vertices(), std::span<const uint16_t>(m_TrackMesh.Indices()));
    const int k = DrawnSteps(m_Progress);
    if (k == 0) return;
    // Six indices make one step, so 50 steps take the first 300.
    mesh.AddMesh(m_ProgressMesh.Vertices(),
                 std::span<const uint16_t>(m_ProgressMesh.Indices()).first(static_cast<size_t>(6 * k)));
}

}  // namespace Game::Core::UI::RadialProgressBar
