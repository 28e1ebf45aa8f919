#pragma once
// One button of a generation room's track row: the track's look by its state (locked, ready
// for its first level, bought with its level, at its last level) and the selection border. A
// tap raises OnClick unless the button is selected already or locked.
//
// Layout elements: "item_icon", "generation_item_icon", "max_indicator", "upgrade_indicator",
// "level_container", "level_label", "generation_button".
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Station/Progression/ActiveGenerationStationUpgrade.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Station::UI {

enum class GenerationStationUpgradeState { Locked = 0, Add = 1, Unlocked = 2, Max = 3 };

class GenerationStationButtonUI
    : public Framework::Core::UI::Documents::UiElementBase<Progression::ActiveGenerationStationUpgrade*> {
public:
    static constexpr std::string_view BorderSelectedClass = "border--selected";
    static constexpr std::string_view BorderUnselectedClass = "border--unselected";
    static constexpr std::string_view IconLockClass = "icon--lock-state";
    static constexpr std::string_view IconAddClass = "icon--add-state";

    using UiElementBase::UiElementBase;

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override {}
    void ClearEvents() override {}

    // Nothing without a track.
    bool Refresh() override;
    void SetSelected(bool selected);

    // The state the track's levels give: bought levels make it Unlocked (Max at the last);
    // without one it is Add once the track before it has a level, Locked until then.
    static GenerationStationUpgradeState StateOf(const Progression::ActiveGenerationStationUpgrade& track,
                                                 bool previousUpgradeUnlocked);

    Engine::Core::Event<GenerationStationButtonUI*>& OnClick() { return onClick; }
    bool PreviousUpgradeUnlocked() const { return previousUpgradeUnlocked; }
    void SetPreviousUpgradeUnlocked(bool unlocked) { previousUpgradeUnlocked = unlocked; }
    bool IsSelected() const { return isSelected; }
    GenerationStationUpgradeState State() const { return state; }

    Engine::UI::Element* Icon() const { return icon; }
    Engine::UI::Element* GenerationIcon() const { return generationIcon; }
    Engine::UI::Element* MaxIndicator() const { return maxIndicator; }
    Engine::UI::Element* UpgradeIndicator() const { return upgradeIndicator; }
    Engine::UI::Element* LevelContainer() const { return levelContainer; }
    Engine::UI::TextElement* LevelLabel() const { return levelLabel; }
    Engine::UI::Element* Button() const { return button; }

private:
    Engine::UI::Element* generationIcon = nullptr;
    Engine::UI::Element* icon = nullptr;
    Engine::UI::Element* maxIndicator = nullptr;
    Engine::UI::Element* upgradeIndicator = nullptr;
    Engine::UI::Element* levelContainer = nullptr;
    Engine::UI::TextElement* levelLabel = nullptr;
    Engine::UI::Element* button = nullptr;
    bool isSelected = false;
    bool previousUpgradeUnlocked = false;
    GenerationStationUpgradeState state = GenerationStationUpgradeState::Locked;
    Engine::Core::Event<GenerationStationButtonUI*> onClick;
};

}  // namespace Game::Station::UI
