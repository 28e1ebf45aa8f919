/*
 * Fills one student row from the type it was given; the percentage comes separately through
 * SetPercentage, because it belongs to the exam and not to the student type.
 */
#include "Game/Station/UI/ExamStationStudentItemUi.h"

#include <string>

namespace Game::Station::UI {

void ExamStationStudentItemUi::FindUiReferences() {
    nameLabel = Find<Engine::UI::TextElement>("name_label");
    advancementValueLabel = Find<Engine::UI::TextElement>("advancement_value_label");
    characterIcon = Find("character_icon");
    // The layout counts the marks from 1, the array from 0.
    for (int i = 0; i < RatingCount; ++i) ratings[static_cast<size_t>(i)] = Find("rating_" + std::to_string(i + 1));
}

bool ExamStationStudentItemUi::Refresh() {
    if (!data) return false;
    nameLabel->SetText(data->Name());
    characterIcon->Style().SetBackgroundImage(data->Icon());
    // Reaching a requirement exactly is enough: with requirements 10, 50 and 100, an experience of
    // 50 enables the first two marks.
    for (int i = 0; i < RatingCount; ++i)
        ratings[static_cast<size_t>(i)]->SetEnabled(data->Xp() >= static_cast<float>(data->GetRewardData(i).requiredXp));
    return true;
}

void ExamStationStudentItemUi::SetPercentage(int32_t percent) {
    advancementValueLabel->SetText(std::to_string(percent) + "%");
}

}  // namespace Game::Station::UI
