#include "Game/Core.UI/Navigation/SideButtonTime.h"

#include <fmt/format.h>

namespace Game::Core::UI::Navigation {

std::string SideButtonTime::Format(const Engine::Core::TimeSpan& span) {
    if (span.Ticks() <= 0) return "00:00";
    // The parts below an hour; both are below 60, so two digits always hold them.
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string SideButtonTime::Format(int64_t seconds) {
    return Format(Engine::Core::TimeSpan(seconds * Engine::Core::TimeSpan::TicksPerSecond));
}

}  // namespace Game::Core::UI::Navigation
