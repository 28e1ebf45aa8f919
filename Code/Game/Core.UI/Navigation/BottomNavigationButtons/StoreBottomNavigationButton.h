#pragma once
// The store tab: usable once the store's catalogue is built, with a badge while a free crate
// is waiting.
#include <array>
#include <string_view>

#include "Game/Abstraction/IStoreManager.h"
#include "Game/Core.UI/Navigation/BottomNavigationButton.h"

namespace Game::Core::UI::Navigation::BottomNavigationButtons {

class StoreBottomNavigationButton final : public BottomNavigationButton {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::BottomNavigationButtons::StoreBottomNavigationButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::IStoreManager::TypeName};
    static constexpr std::string_view Workspace{};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 0> Elements{};

    StoreBottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root);
    void RegisterEvents() override;
    void ClearEvents() override;
    void Refresh() override;

private:
    Abstraction::IStoreManager& store;
    Engine::Core::Connections connections;
};

}  // namespace Game::Core::UI::Navigation::BottomNavigationButtons
