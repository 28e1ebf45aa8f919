/*
 * Switches the button between a running look, with a countdown and a style class on the click
 * area, and an idle look, whose badge tells whether a frenzy can be activated. The events call the
 * look methods directly, while Refresh chooses between them from IsStarted, so both routes give
 * the same result. The remaining time is read from the service on each update.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/GoldFrenzySideMenuButton.h"

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

using Framework::Core::UI::Documents::UiExtensions;

GoldFrenzySideMenuButton::GoldFrenzySideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), goldFrenzy(menu.Require<Abstraction::IGoldFrenzy>()) {
    workspace = FindWorkspace(std::string(Workspace), WorkspaceOptional);
}

void GoldFrenzySideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
    durationLabel = Find<Engine::UI::TextElement>("duration_label");
}

void GoldFrenzySideMenuButton::RegisterEvents() {
    connections += goldFrenzy.Started().Connect([this](bool) { StartedLook(); });
    connections += goldFrenzy.Updated().Connect([this] { UpdateDuration(); });
    connections += goldFrenzy.Ended().Connect([this] { EndedLook(); });
    connections += goldFrenzy.DurationChanged().Connect([this] { UpdateDuration(); });
}

void GoldFrenzySideMenuButton::ButtonClickInternal() {
    OpenWorkspace(workspace);
}

void GoldFrenzySideMenuButton::StartedLook() {
    SetNotificationActive(false);
    UiExtensions::Show(durationLabel);
    // Clears the time left from an earlier run; the label stays blank until UpdateDuration is next
    // called.
    durationLabel->SetText("");
    Container()->AddClass(std::string(StartedClass));
}

void GoldFrenzySideMenuButton::EndedLook() {
    Container()->RemoveClass(std::string(StartedClass));
    UiExtensions::Hide(durationLabel);
    // Asked only when the look is applied, so a later change in whether it can be activated shows
    // at the next Ended event or Refresh.
    SetNotificationActive(goldFrenzy.CanActivateGoldFrenzy());
}

void GoldFrenzySideMenuButton::UpdateDuration() {
    // Widened to 64 bits before the multiplication, so the tick count is not computed in a
    // narrower type. 125 seconds becomes a span of 2 minutes 5 seconds.
    durationLabel->SetText(Utils::StringUtils::FormatMinutesSeconds(Engine::Core::TimeSpan(
        static_cast<int64_t>(goldFrenzy.RemainingSeconds()) * Engine::Core::TimeSpan::TicksPerSecond)));
}

void GoldFrenzySideMenuButton::Refresh() {
    if (!goldFrenzy.IsStarted()) {
        EndedLook();
        return;
    }
    // This order matters: StartedLook blanks the label, so calling it second would wipe the time
    // just written.
    StartedLook();
    UpdateDuration();
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
