#pragma once
// A ring that fills clockwise from 12 o'clock as its progress goes from 0 to 100, drawn from two
// ring meshes of 200 steps: the track, whole, and the progress, of which the first
// floor(200 x clamp(progress, 0, 100) / 100) steps are drawn (so 0.4 draws nothing, 0.5 one step;
// NaN draws nothing, as the progress bar's empty fill). The colours are the custom style
// properties "--progress-color" and "--track-color"; the track is drawn with its alpha set to 0,
// fully transparent whatever the sheet says. The ring fills the element's box (border 10 panel
// units); a box under 4 x 4 draws nothing. Layouts declare it as <RadialCounter progress="25"/>.
#include <string_view>

#include "Engine/UI/Element.h"
#include "Game/Core.UI/RadialProgressBar/EllipseMesh.h"

namespace Game::Core::UI::RadialProgressBar {

class RadialCounter : public Engine::UI::Element {
public:
    static constexpr int k_NumSteps = 200;
    static constexpr std::string_view StyleClass = "radial-counter";
    static constexpr float BorderSize = 10;

    RadialCounter();
    std::string_view TypeName() const override { return "RadialCounter"; }

    float Progress() const { return m_Progress; }
    // Kept as given (no clamping); asks for a repaint.
    void SetProgress(float progress);
    // How many steps of the progress ring a progress draws.
    static int DrawnSteps(float progress);

    const EllipseMesh& TrackMesh() const { return m_TrackMesh; }
    const EllipseMesh& ProgressMesh() const { return m_ProgressMesh; }

    bool SetAttribute(std::string_view attribute, std::string_view value) override;
    // The track whole, then the first DrawnSteps(progress) steps of the progress ring.
    void GenerateVisualContent(Engine::UI::MeshContext& mesh) override;

protected:
    void OnStyleResolved() override;

private:
    EllipseMesh m_TrackMesh{k_NumSteps};
    EllipseMesh m_ProgressMesh{k_NumSteps};
    float m_Progress = 0;
};

}  // namespace Game::Core::UI::RadialProgressBar
