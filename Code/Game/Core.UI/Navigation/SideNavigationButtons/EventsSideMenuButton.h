#pragma once
// The time-limited events' button: by the events' state, hidden, counting down to the next start with a badge, or
// marked on-going or finished; a tap opens the events dialog.
#include <array>
#include <string_view>

#include "Game/Abstraction/ITimeLimitedEventsManager.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class EventsSideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::EventsSideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::ITimeLimitedEventsManager::TypeName};
    static constexpr std::string_view Workspace{"TimeLimitedEventsDialog"};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 3> Elements{"notification_icon_completed",
                                                              "notification_icon_on_going", "duration_label"};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/EventsButton.xml";

    EventsSideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;

private:
    void UpdateDuration();

    Abstraction::ITimeLimitedEventsManager& events;
    Framework::Abstraction::IWorkSpace* workspace = nullptr;
    Engine::UI::Element* completedIcon = nullptr;
    Engine::UI::Element* onGoingIcon = nullptr;
    Engine::UI::TextElement* durationLabel = nullptr;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
