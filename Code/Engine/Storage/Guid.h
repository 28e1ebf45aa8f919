#pragma once
// Random (version 4) GUIDs in their 36-character text form: 32 lowercase hexadecimal digits
// in groups of 8-4-4-4-12. The bits come from the injected random source, so tests see the
// same ids every run.
#include <string>
#include <string_view>

#include "Engine/Core/Random.h"

namespace Engine::Storage {

std::string NewGuid(Core::IRandom& random);
// The text form above, with version nibble 4 and variant bits 10.
bool IsGuidV4(std::string_view text);

}  // namespace Engine::Storage
