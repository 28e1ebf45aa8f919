/*
 * Follows the state of a time-limited event and the game's focus, and acts only while the event is
 * on. A state change may ask for opt-in, and a focus change passes the event's target date to
 * FollowFocus. Both callbacks are connected only when both managers were found, so they use the
 * events pointer without a check.
 */
#include "Game/Notifications/TimeLimitedEventsNotificationHandler.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"

namespace Game::Notifications {

using Abstraction::TimeLimitedEventState;

void TimeLimitedEventsNotificationHandler::InitializeInternal(Framework::Abstraction::ISceneControls& controls) {
    events = controls.Resolve<Abstraction::ITimeLimitedEventsManager>();
    auto* game = controls.Resolve<Abstraction::IGameManager>();
    if (!events || !game) {
        Engine::Core::Log::Warning("Event-end reminder: the scene has no {}; it is never scheduled",
                                   events ? "game manager" : "time-limited events");
        return;
    }
    stateChanged = events->StateChanged().Connect([this] { OnStateChanged(); });
    focusChanged = game->GameFocusChanged().Connect([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

bool TimeLimitedEventsNotificationHandler::OnGoing() const {
    switch (const auto state = events->State()) {
        case TimeLimitedEventState::OnGoing:
            return true;
        case TimeLimitedEventState::None:
        case TimeLimitedEventState::NotStarted:
        case TimeLimitedEventState::Finished:
            return false;
        // A state added to the enumeration has to be sorted into one of the cases above, or each
        // callback that reads it throws.
        default:
            throw std::out_of_range("TimeLimitedEventState " + std::to_string(static_cast<int32_t>(state)) +
                                    " is out of range");
    }
}

void TimeLimitedEventsNotificationHandler::OnStateChanged() {
    if (!notificationManager || !OnGoing()) return;
    // This connection outlives the first request, so the two tests are what stop repeated asking
    // when the state changes again.
    if (!RequestedOptIn() && !NotificationsEnabled()) RequestOptIn(nullptr);
}

void TimeLimitedEventsNotificationHandler::OnFocusChanged(bool hasFocus) {
    // Outside a running event, focus changes are passed over in both directions.
    if (!notificationManager || !OnGoing()) return;
    FollowFocus(hasFocus, events->TargetDate(), true);
}

}  // namespace Game::Notifications
