#pragma once
// The scene types of the store's dialogs, the crate opening and the screens that advertise
// store offers by themselves.
#include "Engine/Assets/TypeRegistry.h"

namespace Game::Store::UI {

void RegisterStoreDialogTypes(Engine::Assets::TypeRegistry& r);

}  // namespace Game::Store::UI
