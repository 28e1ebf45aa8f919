/*
 * Fills one attribute slot of a teacher. LoadData decides from the slot's index whether the
 * template has an entry for it and copies that entry; Refresh then draws it from the teacher's
 * current level. RegisterEvents repeats Refresh on every level-up, so it belongs after LoadData.
 */
#include "Game/Station/UI/TeacherAttributeUi.h"

#include <fmt/format.h>

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Station::UI {

using Framework::Core::UI::Documents::UiExtensions;

void TeacherAttributeUi::FindUiReferences() {
    icon = Required("attribute_icon");
    detailsContainer = Required("attribute_details_container");
    nameLabel = Required<Engine::UI::TextElement>("attribute_name_text");
    unlockLabel = Required<Engine::UI::TextElement>("unlock_text");
    currentValueLabel = Required<Engine::UI::TextElement>("current_value_text", detailsContainer);
    nextValueLabel = Required<Engine::UI::TextElement>("next_value_text", detailsContainer);
}

void TeacherAttributeUi::LoadData(Progression::Teacher::Teacher* teacher) {
    data = teacher;
    const auto* tpl = teacher ? teacher->Template() : nullptr;
    // With three template levels, index 2 is shown and index 4 is hidden. True also implies a
    // non-null teacher, which lets Refresh and RegisterEvents use data without a check.
    hasLevel = tpl && index >= 0 && static_cast<size_t>(index) < tpl->Levels().size();
    SetVisible(hasLevel);
    if (!hasLevel) return;
    levelData = tpl->Levels()[static_cast<size_t>(index)];
    nameLabel->SetText(levelData.GetLabel());
    Refresh();
}

// The index is zero-based and levels count from one: index 2 unlocks at level 3.
bool TeacherAttributeUi::IsLocked() const { return !data || data->CurrentLevel() < index + 1; }

bool TeacherAttributeUi::Refresh() {
    if (!hasLevel) return false;
    const bool locked = IsLocked();
    root->SetEnabled(!locked);
    UiExtensions::SetVisible(detailsContainer, !locked);
    UiExtensions::SetVisible(unlockLabel, locked);
    if (locked) unlockLabel->SetText(fmt::format(fmt::runtime(UnlockLevelFormat), index + 1));
    root->Style().SetOpacity(1);
    const int32_t level = data->CurrentLevel();
    currentValueLabel->SetText(fmt::format("{} %", levelData.GetBonusForLevel(level, index)));
    nextValueLabel->SetText(fmt::format("{} %", levelData.GetBonusForLevel(level + 1, index)));
    return true;
}

void TeacherAttributeUi::RegisterEvents() {
    // A live connection is kept, so ClearEvents must run before another teacher's event can be
    // hooked up.
    if (!hasLevel || levelUp.Connected()) return;
    levelUp = data->LevelUp().Connect([this](int32_t) { Refresh(); });
}

void TeacherAttributeUi::ClearEvents() { levelUp.Disconnect(); }

}  // namespace Game::Station::UI
