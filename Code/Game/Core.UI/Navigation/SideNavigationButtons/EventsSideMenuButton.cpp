/*
 * Picks the button's look from the events' state and keeps the countdown to the next start up to
 * date. A state change goes through Refresh, which sets visibility, badge, icons and label
 * together; a change of the remaining time rewrites only the label's text. A click opens the
 * workspace looked up in the constructor.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/EventsSideMenuButton.h"

#include <stdexcept>

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

using Abstraction::TimeLimitedEventState;
using Framework::Core::UI::Documents::UiExtensions;

EventsSideMenuButton::EventsSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), events(menu.Require<Abstraction::ITimeLimitedEventsManager>()) {
    workspace = FindWorkspace(std::string(Workspace), WorkspaceOptional);
}

void EventsSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
    completedIcon = Find("notification_icon_completed");
    onGoingIcon = Find("notification_icon_on_going");
    durationLabel = Find<Engine::UI::TextElement>("duration_label");
}

void EventsSideMenuButton::RegisterEvents() {
    connections += events.StateChanged().Connect([this] { Refresh(); });
    // Writes the text even while the label is hidden; whether it shows is decided in Refresh
    // alone.
    connections += events.StartRemainingTimeChanged().Connect([this] { UpdateDuration(); });
}

void EventsSideMenuButton::ButtonClickInternal() {
    OpenWorkspace(workspace);
}

void EventsSideMenuButton::UpdateDuration() {
    durationLabel->SetText(Utils::StringUtils::FormatMinutesSeconds(events.StartRemainingTime()));
}

void EventsSideMenuButton::Refresh() {
    const TimeLimitedEventState state = events.State();
    switch (state) {
        case TimeLimitedEventState::None:
            // Leaves the icons and label as they were, since the whole button is hidden and any
            // later visible state sets all of them again.
            SetVisible(false);
            return;
        case TimeLimitedEventState::NotStarted:
        case TimeLimitedEventState::OnGoing:
        case TimeLimitedEventState::Finished:
            break;
        // A state added to the enum stops here until it is given a look, instead of showing a
        // button with no marks.
        default:
            throw std::out_of_range("EventsSideMenuButton: no look for the events' state " +
                                    std::to_string(static_cast<int32_t>(state)));
    }
    SetVisible(true);
    const bool notStarted = state == TimeLimitedEventState::NotStarted;
    // The badge and the countdown go together, and at most one of badge, on-going icon and
    // completed icon is on: OnGoing turns the first off, the second on and the third off.
    SetNotificationActive(notStarted);
    UiExtensions::SetVisible(onGoingIcon, state == TimeLimitedEventState::OnGoing);
    UiExtensions::SetVisible(completedIcon, state == TimeLimitedEventState::Finished);
    UiExtensions::SetVisible(durationLabel, notStarted);
    // Fills the label at once, so it does not show an old time until the next time event.
    if (notStarted) UpdateDuration();
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
