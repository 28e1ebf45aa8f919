#include "Game/Core/Clickable/CellClickListener.h"

#include "Game/Core/Camera/GridCoordinates.h"

namespace Game::Core::Clickable {

bool CellClickListener::IsMatch(Engine::Core::Vec3 clickPosition) {
    return IsActive() && Camera::GridCoordinates::WorldToCell(clickPosition) == cellId;
}

}  // namespace Game::Core::Clickable
