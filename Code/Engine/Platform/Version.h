#pragma once
// The application's version text: what `academy --version` prints after the program's name,
// and what the settings screen shows.
#include <string_view>

namespace Engine::Platform {

inline constexpr std::string_view VersionNumber() { return ACADEMY_VERSION; }

}  // namespace Engine::Platform
