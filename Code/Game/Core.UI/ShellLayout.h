#pragma once
// The shell's screens look their elements up through the screens' shared rule.
#include "Framework/Core.UI/Documents/RequiredElement.h"

namespace Game::Core::UI {

using Framework::Core::UI::Documents::RequireElement;

}  // namespace Game::Core::UI
