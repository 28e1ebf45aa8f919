#pragma once
// The student types an exam promotes to: three rows built from the student item layout into the
// widget's own element, row i shown for the exam's type i (its type, its success chance) and
// hidden when the exam has fewer; a fourth type and later ones are not shown.
//
// Layout elements: the widget is built on "students_container".
#include <array>
#include <memory>

#include "Engine/UI/LayoutAsset.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/UI/ExamStationStudentItemUi.h"

namespace Game::Station::UI {

class ExamStationStudentsUi : public Framework::Core::UI::Documents::UiElementBase<State::ExamStationState*> {
public:
    static constexpr int ItemCount = 3;

    ExamStationStudentsUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root,
                          std::shared_ptr<const Engine::UI::LayoutAsset> studentItemLayout);

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override {}
    void ClearEvents() override {}
    bool Refresh() override;

    ExamStationStudentItemUi& Item(int i) const { return *items[static_cast<size_t>(i)]; }

private:
    std::shared_ptr<const Engine::UI::LayoutAsset> studentItemLayout;
    std::array<std::unique_ptr<ExamStationStudentItemUi>, ItemCount> items;
    Engine::UI::Element* container = nullptr;
};

}  // namespace Game::Station::UI
