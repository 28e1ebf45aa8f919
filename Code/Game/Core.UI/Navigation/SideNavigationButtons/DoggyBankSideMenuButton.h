#pragma once
// The doggy bank's button: the stored gems counting up to each new balance, or "Full" with its badge once the bank
// holds its capacity; a tap opens the doggy-bank menu.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Game/Abstraction/IDoggyBank.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class DoggyBankSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::DoggyBankSideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::IDoggyBank::TypeName};
    static constexpr std::string_view Workspace{"DoggyBankMenu"};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 1> Elements{"balance_label"};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/DoggyBankButton.xml";

    DoggyBankSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;
    static constexpr float CountUpDuration = 0.6f;
    uint64_t CurrentBalance() const { return currentBalance; }

private:
    Abstraction::IDoggyBank& doggyBank;
    Framework::Abstraction::IWorkSpace* workspace = nullptr;
    Engine::UI::TextElement* balanceLabel = nullptr;
    uint64_t currentBalance = 0;
    // The count-ups this button started and the side menu still runs: several may overlap
    // while the bank fills; a full bank stops them, so "Full" stays.
    std::vector<Engine::Core::RoutineHandle> countUps;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
