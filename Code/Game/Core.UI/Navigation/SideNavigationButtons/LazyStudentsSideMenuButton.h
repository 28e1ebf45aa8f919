#pragma once
// The lazy students' button: shown with their count while any student idles; a tap flies the camera to one. It follows
// the count for its whole life, shown or not.
#include <array>
#include <string_view>

#include "Game/Abstraction/ILazyStudentHelper.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class LazyStudentsSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::LazyStudentsSideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::ILazyStudentHelper::TypeName};
    static constexpr std::string_view Workspace{};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 1> Elements{"count_text"};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/LazyStudentsButton.xml";

    LazyStudentsSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;

private:
    Abstraction::ILazyStudentHelper& helper;
    Engine::UI::TextElement* countText = nullptr;
    Engine::Core::Connections lifeConnections;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
