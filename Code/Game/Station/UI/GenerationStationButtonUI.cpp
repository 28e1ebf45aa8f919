/*
 * Draws one generation track as a button that is locked, open to buy, bought or at its maximum.
 * Refresh works out the state from the track's level and the previous track, and the click handler
 * relies on that stored state. Selection is kept apart and changes only through SetSelected.
 */
#include "Game/Station/UI/GenerationStationButtonUI.h"

#include <string>

#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Station::UI {

using Framework::Core::UI::Documents::UiExtensions;
using State = GenerationStationUpgradeState;

void GenerationStationButtonUI::FindUiReferences() {
    icon = Required("item_icon");
    generationIcon = Required("generation_item_icon");
    maxIndicator = Required("max_indicator");
    upgradeIndicator = Required("upgrade_indicator");
    levelContainer = Required("level_container");
    levelLabel = Required<Engine::UI::TextElement>("level_label");
    button = Required("generation_button");
}

void GenerationStationButtonUI::SetupButtons() {
    button->RegisterCallback(Engine::UI::EventType::Click, [this](Engine::UI::UiEvent&) {
        // A selected or locked button swallows the tap, so listeners hear only of a change to a
        // track that can be opened.
        if (isSelected || state == State::Locked) return;
        onClick.Raise(this);
    });
}

// The track's own level decides first: at level 2 it is Unlocked or Max whatever the previous
// track says. Only at level 0 does the previous track choose between Add and Locked.
GenerationStationUpgradeState GenerationStationButtonUI::StateOf(
    const Progression::ActiveGenerationStationUpgrade& track, bool previousUpgradeUnlocked) {
    if (track.CurrentLevel() > 0) return track.IsMax() ? State::Max : State::Unlocked;
    return previousUpgradeUnlocked ? State::Add : State::Locked;
}

bool GenerationStationButtonUI::Refresh() {
    if (!data) return false;
    // Stored before anything is drawn, since the click handler reads it later; a changed level or
    // previous track counts only after the next Refresh.
    state = StateOf(*data, previousUpgradeUnlocked);
    const bool bought = state == State::Unlocked || state == State::Max;
    // The two icons share the place: the plain one carries the lock or add look, the other the
    // picture of a bought track.
    UiExtensions::SetVisible(icon, !bought);
    UiExtensions::SetVisible(generationIcon, bought);
    if (bought) {
        generationIcon->Style().SetBackgroundImage(data->Icon());
    } else {
        UiExtensions::ToggleClass(icon, IconLockClass, IconAddClass, state == State::Locked);
    }
    UiExtensions::SetVisible(maxIndicator, state == State::Max);
    UiExtensions::SetVisible(upgradeIndicator, state == State::Unlocked);
    UiExtensions::SetVisible(levelContainer, state == State::Unlocked);
    // At the maximum the level container is hidden, so the text is left as it was.
    if (state == State::Unlocked) levelLabel->SetText("Lvl " + std::to_string(data->CurrentLevel()));
    return true;
}

// Touches only the border, so it works without a loaded track and survives a Refresh.
void GenerationStationButtonUI::SetSelected(bool selected) {
    isSelected = selected;
    UiExtensions::ToggleClass(button, BorderSelectedClass, BorderUnselectedClass, selected);
}

}  // namespace Game::Station::UI
