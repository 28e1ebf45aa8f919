#pragma once
// The store's save records travel as the game's JSON forms; the save service finds these by
// the records' namespace.
#include "Engine/Storage/JsonRecord.h"

namespace Game::Store {

using Engine::Storage::FromSaveJson;
using Engine::Storage::ToSaveJson;

}  // namespace Game::Store
