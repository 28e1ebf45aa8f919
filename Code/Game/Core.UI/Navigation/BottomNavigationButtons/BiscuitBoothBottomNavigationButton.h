#pragma once
// The academy-upgrades tab, behind the biscuit booth: usable once the booth is unlocked, with a
// badge while an upgrade can be bought. From the academy view its first tap flies the camera to
// the booth and only the second opens the menu; from another tab it is a plain tab.
#include <array>
#include <string_view>

#include "Game/Abstraction/IAcademyUpgradeManager.h"
#include "Game/Abstraction/IBiscuitBooth.h"
#include "Game/Core.UI/Navigation/BottomNavigationButton.h"

namespace Game::Core::UI::Navigation::BottomNavigationButtons {

class BiscuitBoothBottomNavigationButton final : public BottomNavigationButton {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::BottomNavigationButtons::BiscuitBoothBottomNavigationButton";
    static constexpr std::array<std::string_view, 2> Contracts{Abstraction::IAcademyUpgradeManager::TypeName,
                                                               Abstraction::IBiscuitBooth::TypeName};
    static constexpr std::string_view Workspace{};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 0> Elements{};

    BiscuitBoothBottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root);
    void RegisterEvents() override;
    void ClearEvents() override;
    void Refresh() override;
    void OnClick() override;

private:
    Abstraction::IAcademyUpgradeManager& upgrades;
    Abstraction::IBiscuitBooth& booth;
    Engine::Core::Connections connections;
};

}  // namespace Game::Core::UI::Navigation::BottomNavigationButtons
