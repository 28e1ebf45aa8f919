/*
 * Matches a click whose map cell equals cellId; without a map manager none matches.
 */
#include "Game/Core/Clickable/CellClickListener.h"

namespace Game::Core::Clickable {

bool CellClickListener::IsMatch(Engine::Core::Vec3 clickPosition) {
    return IsActive() && CellUnder(clickPosition) == cellId;
}

}  // namespace Game::Core::Clickable
