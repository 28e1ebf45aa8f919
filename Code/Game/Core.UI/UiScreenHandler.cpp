/*
 * Resolves the screen once at creation; a failed lookup leaves the pointer null, and both calls
 * then do nothing.
 */
#include "Game/Core.UI/UiScreenHandler.h"

namespace Game::Core::UI {

void UiScreenHandler::OnCreated() {
    if (!TryGetWorkspace(screenName, workSpace)) workSpace = nullptr;
}

void UiScreenHandler::OpenMenu() {
    if (workSpace) workSpace->SetActive(true, "World");
}

void UiScreenHandler::CloseMenu() {
    if (workSpace) workSpace->SetActive(false, "World");
}

}  // namespace Game::Core::UI
