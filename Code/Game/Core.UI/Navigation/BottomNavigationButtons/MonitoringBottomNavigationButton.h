/*
 * Declares a tab that replaces its base's event and refresh steps but keeps the base's OnClick, so
 * a tap on it, when usable, selects it at once.
 */
#pragma once
// The school-monitoring tab: usable once a student type is unlocked, with a badge while a
// student-type reward can be claimed.
#include <array>
#include <string_view>

#include "Game/Abstraction/Student/IStudentTypeManager.h"
#include "Game/Core.UI/Navigation/BottomNavigationButton.h"

namespace Game::Core::UI::Navigation::BottomNavigationButtons {

class MonitoringBottomNavigationButton final : public BottomNavigationButton {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::BottomNavigationButtons::MonitoringBottomNavigationButton";
    // Has to match what the constructor requires from the bar: a service required there but not
    // listed here would escape a check that goes by this list.
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::Student::IStudentTypeManager::TypeName};
    static constexpr std::string_view Workspace{};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 0> Elements{};

    MonitoringBottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root);
    void RegisterEvents() override;
    void ClearEvents() override;
    void Refresh() override;

private:
    // Held by reference, so the manager must outlive the tab.
    Abstraction::Student::IStudentTypeManager& types;
    // Kept apart from the base's private connections, which is why ClearEvents has to clear both
    // sets.
    Engine::Core::Connections connections;
};

}  // namespace Game::Core::UI::Navigation::BottomNavigationButtons
