#pragma once
// The teacher tab of the classroom menu: the teacher's level, name and portrait, the fragments
// held towards the next level ("{0}/{1}"), the five attributes, and one button that hires the
// teacher ("Unlock") or buys its next level ("Upgrade") at the shared offer list's price, coins
// and fragments at once. The button is never disabled by the balance: a refused purchase is
// the bank's to report, and the resource conversion may offer the missing resources for gems.
//
// The tab retries only a purchase it asked for: while registered, a conversion started for its
// classroom's teacher charge (reason the station's name + "_TeacherUpgrade") is marked, and its
// successful end buys the level once. Any end of a conversion, a hide and loading another
// classroom clear the mark, so a conversion started by another row never buys a teacher level.
//
// Layout elements: "level_text", "teacher_name_text", "fragments_progress_bar",
// "upgrade_teacher_button" (an upgrade button), "portrait", "fragment_icon", "attribute_1" to
// "attribute_5".
#include <array>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Station/StationOffers.h"
#include "Game/Station/UI/TeacherAttributeUi.h"

namespace Engine::UI {
class ProgressBar;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IResourceConvertor;
}
namespace Game::Station::State {
class ClassroomState;
}

namespace Game::Station::UI {

class TeacherUpgradeUI : public Framework::Core::UI::Documents::UiElementBase<State::ClassroomState*> {
public:
    static constexpr std::string_view FragmentsFormat = "{0}/{1}";
    static constexpr std::string_view LevelFormat = "Lvl {0}";
    static constexpr size_t AttributeCount = 5;

    // Resolves the bank and the resource conversion through the parent menu.
    TeacherUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(State::ClassroomState* state) override;
    bool Refresh() override;

    Core::UI::Buttons::UpgradeButton* UpgradeButton() const { return upgradeButton.get(); }
    TeacherAttributeUi* Attribute(size_t index) const { return index < AttributeCount ? attributes[index].get() : nullptr; }
    Engine::UI::TextElement* LevelLabel() const { return levelLabel; }
    Engine::UI::TextElement* NameLabel() const { return nameLabel; }
    Engine::UI::ProgressBar* FragmentsBar() const { return fragmentsProgressBar; }
    Engine::UI::Element* Portrait() const { return portrait; }
    Engine::UI::Element* FragmentIcon() const { return fragmentIcon; }
    uint64_t Cost() const { return offer.price; }
    uint64_t FragmentCost() const { return offer.secondPrice; }
    // A conversion started for this classroom's teacher purchase is waiting to end.
    bool RetryPending() const { return retryPending; }

private:
    void UpdateFragments(uint64_t balance);
    void TryUpgrade();

    Abstraction::IBank* bank = nullptr;
    Abstraction::IResourceConvertor* resourceConvertor = nullptr;
    Engine::UI::TextElement* levelLabel = nullptr;
    Engine::UI::TextElement* nameLabel = nullptr;
    Engine::UI::ProgressBar* fragmentsProgressBar = nullptr;
    std::unique_ptr<Core::UI::Buttons::UpgradeButton> upgradeButton;
    Engine::UI::Element* portrait = nullptr;
    Engine::UI::Element* fragmentIcon = nullptr;
    std::array<std::unique_ptr<TeacherAttributeUi>, AttributeCount> attributes;
    Progression::Teacher::Teacher* teacher = nullptr;
    StationOffer offer;
    bool retryPending = false;
    Engine::Core::Connections events, clicks;
};

}  // namespace Game::Station::UI
