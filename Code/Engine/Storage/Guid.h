#pragma once
// Random (version 4) GUIDs in their 36-character text form: 32 lowercase hexadecimal digits
// in groups of 8-4-4-4-12. The bits come from the random source given, so a test's own source
// sees the same ids every run; ids that name something (a new player) take the system's.
#include <string>
#include <string_view>

#include "Engine/Core/Random.h"

namespace Engine::Storage {

std::string NewGuid(Core::IRandom& random);
// From the system's random source (Core::SystemRandom): different on every machine and run.
std::string NewGuid();
// The text form above, with version nibble 4 and variant bits 10.
bool IsGuidV4(std::string_view text);

}  // namespace Engine::Storage
