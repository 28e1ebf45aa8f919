#pragma once
// The passive upgrades of a classroom (four items, each enabled once the classroom has reached
// it) and the booster entry, enabled while the booster is not bought; a tap on the entry opens
// the booster dialog over the menu. A passive upgrade reached while the menu is open plays the
// class buff reveal, which lands on its item and enables it when it completes.
//
// The booster dialog is a screen of its own, found among the workspaces when the menu is built;
// without it "Unlock booster ui is missing!" is logged once and opening it does nothing.
//
// Layout elements: "booster_upgrade" with its "upgrade_icon", "upgrade_1" to "upgrade_4".
#include <array>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Station/UI/PassiveUpgradeUiItem.h"

namespace Game::Abstraction::Feedback {
class IClassBuffFeedbackManager;
}
namespace Game::Station::State {
class ClassroomState;
}

namespace Game::Station::UI {

class UnlockBoosterDialog;

class ClassroomPassiveUpgradeUI : public Framework::Core::UI::Documents::UiElementBase<State::ClassroomState*> {
public:
    static constexpr size_t ItemCount = 4;
    static constexpr std::string_view ClickSource = "PassiveUpgradeUI";

    ClassroomPassiveUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(State::ClassroomState* state) override;
    bool Refresh() override;

    // Shows the booster dialog for the loaded classroom; nothing without the dialog.
    void OpenBoosterDialog();

    Engine::UI::Element* BoosterElement() const { return boosterElement; }
    Engine::UI::Element* BoosterIcon() const { return boosterIcon; }
    PassiveUpgradeUiItem* Item(size_t index) const { return index < ItemCount ? upgradeElements[index].get() : nullptr; }
    UnlockBoosterDialog* BoosterDialog() const { return unlockBoosterUI; }
    PassiveUpgradeUiItem* CurrentItem() const { return currentUpgradeElement; }

private:
    Engine::UI::Element* boosterElement = nullptr;
    Engine::UI::Element* boosterIcon = nullptr;
    std::array<std::unique_ptr<PassiveUpgradeUiItem>, ItemCount> upgradeElements;
    UnlockBoosterDialog* unlockBoosterUI = nullptr;
    Abstraction::Feedback::IClassBuffFeedbackManager* classBuffFeedbackManager = nullptr;
    PassiveUpgradeUiItem* currentUpgradeElement = nullptr;
    Engine::Core::Connections events;
};

}  // namespace Game::Station::UI
