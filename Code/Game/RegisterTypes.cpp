#include "Game/RegisterTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Framework/Core/RegisterTypes.h"

namespace Game {

void RegisterTypes() {
    Framework::Core::RegisterTypes();
    [[maybe_unused]] auto& r = Engine::Assets::TypeRegistry::Instance();
}

}  // namespace Game
