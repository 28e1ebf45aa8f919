/*
 * Draws a class level as two labels and a bar, from a copy kept by LoadData, while ReachedMax
 * moves the bar alone.
 */
#include "Game/Station/UI/ClassroomLevelProgressBar.h"

#include <fmt/format.h>

#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/TextElement.h"

namespace Game::Station::UI {

void ClassroomLevelProgressBar::FindUiReferences() {
    startLevelText = Required<Engine::UI::TextElement>("start_level_text");
    endLevelText = Required<Engine::UI::TextElement>("end_level_text");
    progressBar = Required<Engine::UI::ProgressBar>("");
}

void ClassroomLevelProgressBar::LoadData(Progression::ClassLevel level) {
    data = std::move(level);
    Refresh();
}

bool ClassroomLevelProgressBar::Refresh() {
    startLevelText->SetText(fmt::format("Lv:{}", data.levelStart));
    endLevelText->SetText(fmt::format("Lv:{}", data.levelEnd));
    // A minorLevel of 4 gives 4 x 10 - 10 = 30, and 10 gives 90, so the full bar comes from
    // ReachedMax, not from here.
    progressBar->SetValue(static_cast<float>(data.minorLevel * 10 - 10));
    return true;
}

void ClassroomLevelProgressBar::ReachedMax() { progressBar->SetValue(100); }

}  // namespace Game::Station::UI
