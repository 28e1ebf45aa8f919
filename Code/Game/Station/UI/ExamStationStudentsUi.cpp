/*
 * Creates a fixed set of student rows once and reuses them for each exam. Refresh passes each
 * shown row its type and success rate and hides the rest, so no row is built or destroyed when the
 * exam changes.
 */
#include "Game/Station/UI/ExamStationStudentsUi.h"

#include <utility>

#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Station::UI {

ExamStationStudentsUi::ExamStationStudentsUi(Framework::Core::UI::Documents::MenuComponent* parent,
                                             Engine::UI::Element* root,
                                             std::shared_ptr<const Engine::UI::LayoutAsset> studentItemLayout)
    : UiElementBase(parent, root), studentItemLayout(std::move(studentItemLayout)) {}

void ExamStationStudentsUi::FindUiReferences() {
    container = root;
    for (auto& item : items) {
        Engine::UI::Element* made = studentItemLayout->InstantiateInto(*container);
        item = std::make_unique<ExamStationStudentItemUi>(parent, made, studentItemLayout->FileName());
        item->Initialize();
        // Rows start hidden, so an empty one is not seen before the first Refresh.
        item->SetVisible(false);
    }
}

bool ExamStationStudentsUi::Refresh() {
    if (!data) return false;
    const auto& types = data->StudentTypes();
    for (size_t i = 0; i < items.size(); ++i) {
        auto& item = *items[i];
        // A null type hides its own row without moving later ones up: with types A, null, B, rows
        // 0 and 2 show.
        const bool shown = i < types.size() && types[i]->StudentType();
        item.SetVisible(shown);
        if (!shown) continue;
        // The type must be loaded before the row's Refresh, which does nothing without one.
        item.LoadData(types[i]->StudentType());
        item.SetPercentage(types[i]->SuccessRate());
        item.Refresh();
    }
    return true;
}

}  // namespace Game::Station::UI
