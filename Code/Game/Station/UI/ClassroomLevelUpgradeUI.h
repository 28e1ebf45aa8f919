#pragma once
// The class level row of the classroom menu: the next level's prop icon and name, the tuition and
// success rate, the level bar and the level-up button. The price and the point gate are the
// shared offer list's (a tap charges what the row shows). While a level's point requirement is
// unmet the button asks for the points instead and a tap does nothing; the transaction that
// brings the points to the requirement turns it to the price. An affordable major level wears
// "orange-bg" (set at each refresh only, so the bank's events leave it as it was). At the last
// level the row shows that level, a full bar and the button's max look.
//
// Layout elements: "upgrade_icon", "upgrade_title", "tuition_label", "tuition_value",
// "success_label", "success_value", "info_button", "upgrade_button" (an upgrade button),
// "progress_bar".
#include <memory>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Station/Progression/ClassLevel.h"
#include "Game/Station/StationOffers.h"
#include "Game/Station/UI/ClassroomLevelProgressBar.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Station::State {
class ClassroomState;
}

namespace Game::Station::UI {

class ClassroomLevelUpgradeUI : public Framework::Core::UI::Documents::UiElementBase<State::ClassroomState*> {
public:
    static constexpr std::string_view MajorLevelButtonStyle = "orange-bg";

    // Resolves the bank through the parent menu.
    ClassroomLevelUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(State::ClassroomState* state) override;
    bool Refresh() override;

    Core::UI::Buttons::UpgradeButton* UpgradeButton() const { return upgradeButton.get(); }
    ClassroomLevelProgressBar* ProgressBar() const { return levelProgressBar.get(); }
    Engine::UI::Element* UpgradeIcon() const { return upgradeIcon; }
    Engine::UI::TextElement* UpgradeTitle() const { return upgradeTitle; }
    Engine::UI::TextElement* TuitionValue() const { return tuitionValue; }
    Engine::UI::TextElement* SuccessChanceValue() const { return successChanceValue; }
    Engine::UI::Element* InfoButton() const { return infoButton; }
    bool ReachedMaxLevel() const { return reachedMaxLevel; }
    bool HavePoints() const { return havePoints; }
    const Progression::ClassLevel& NextLevel() const { return nextLevel; }
    Abstraction::IResource* TargetResource() const { return targetResource; }

private:
    void FetchNextLevel();
    void UpdateButton();
    // The button asks for the level's price in its purchase resource.
    void ShowPrice();
    void ShowTuition();
    void ShowSuccessChance();
    void OnClickUpgrade();
    void OnTransaction(const Abstraction::BankTransaction& transaction, uint64_t newBalance);

    Engine::UI::Element* upgradeIcon = nullptr;
    Engine::UI::TextElement* upgradeTitle = nullptr;
    Engine::UI::TextElement* tuitionLabel = nullptr;
    Engine::UI::TextElement* tuitionValue = nullptr;
    Engine::UI::TextElement* successChanceLabel = nullptr;
    Engine::UI::TextElement* successChanceValue = nullptr;
    Engine::UI::Element* infoButton = nullptr;
    std::unique_ptr<Core::UI::Buttons::UpgradeButton> upgradeButton;
    std::unique_ptr<ClassroomLevelProgressBar> levelProgressBar;
    Abstraction::IBank* bank = nullptr;
    bool reachedMaxLevel = false;
    Progression::ClassLevel nextLevel;
    StationOffer offer;
    bool havePoints = false;
    Abstraction::IResource* targetResource = nullptr;
    Engine::Core::Connections events, clicks;
};

}  // namespace Game::Station::UI
