/*
 * Ties type names to C++ types: the scene components go into the registry passed in, the radial
 * counter into the static element factory.
 */
#include "Game/Core.UI/ShellTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/UI/ElementFactory.h"
#include "Game/Core.UI/Buttons/BuyButtonLegacy.h"
#include "Game/Core.UI/Buttons/WatchAdButtonLegacy.h"
#include "Game/Core.UI/RadialProgressBar/RadialCounter.h"
#include "Game/Core.UI/ResourceLabel/TopBar.h"
#include "Game/IdleTime/UI/IdleTimeMenu.h"

namespace Game::Core::UI {

void RegisterShellTypes(Engine::Assets::TypeRegistry& r) {
    // Scene files refer to components by these strings, so changing one breaks the scenes that use
    // it.
    r.RegisterComponent<ResourceLabel::TopBar>("TopBar");
    r.RegisterComponent<IdleTime::UI::IdleTimeMenu>("IdleTimeMenu");
    r.RegisterComponent<Buttons::BuyButtonLegacy>("BuyButtonLegacy");
    r.RegisterComponent<Buttons::WatchAdButtonLegacy>("WatchAdButtonLegacy");
    Engine::UI::ElementFactory::Register<RadialProgressBar::RadialCounter>("RadialCounter");
}

}  // namespace Game::Core::UI
