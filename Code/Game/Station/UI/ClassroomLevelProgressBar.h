#pragma once
// The class level's bar: the first and last level of the level's block of ten ("Lv:{0}") and the
// bar at minorLevel x 10 - 10, so the first level of a block shows an empty bar and the tenth
// 90; at the classroom's last level the bar is full.
//
// Layout elements: "start_level_text", "end_level_text", a progress bar inside the root.
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Station/Progression/ClassLevel.h"

namespace Engine::UI {
class ProgressBar;
class TextElement;
}  // namespace Engine::UI

namespace Game::Station::UI {

class ClassroomLevelProgressBar : public Framework::Core::UI::Documents::UiElementBase<Progression::ClassLevel> {
public:
    using UiElementBase::UiElementBase;

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override {}
    void ClearEvents() override {}

    void LoadData(Progression::ClassLevel level) override;
    bool Refresh() override;
    void ReachedMax();

    Engine::UI::TextElement* StartLevelText() const { return startLevelText; }
    Engine::UI::TextElement* EndLevelText() const { return endLevelText; }
    Engine::UI::ProgressBar* Bar() const { return progressBar; }

private:
    Engine::UI::TextElement* startLevelText = nullptr;
    Engine::UI::TextElement* endLevelText = nullptr;
    Engine::UI::ProgressBar* progressBar = nullptr;
};

}  // namespace Game::Station::UI
