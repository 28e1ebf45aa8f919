/*
 * Waits, frame by frame, for a scene with an initialised game manager, then sends that scene's
 * camera to the centre of one map cell. It acts at most once, whether or not the camera could be
 * moved.
 */
#include "Game/Autoplay/CameraLookAt.h"

#include "Engine/Core/Log.h"
#include "Engine/World/Grid.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IMapManager.h"

namespace Game::Autoplay {

void CameraLookAt::AfterFrame(Engine::Core::Application& app) {
    if (done) return;
    Engine::Core::Scene* scene = app.CurrentScene();
    auto* game = scene ? scene->FindFirst<Core::GameManager>() : nullptr;
    if (!game || !game->IsInitialized()) return;
    // Set before the camera and the grid are looked up, so a scene that lacks one gives a single
    // warning and not one every frame.
    done = true;
    auto* camera = static_cast<Abstraction::ICamera*>(game->ResolveService(Abstraction::ICamera::TypeName));
    auto* map = static_cast<Abstraction::IMapManager*>(game->ResolveService(Abstraction::IMapManager::TypeName));
    const Engine::World::Grid* grid = map ? map->Grid() : nullptr;
    if (!camera || !grid) {
        Engine::Core::Log::Warning("The game scene has no camera or map grid to look at cell ({}, {})", cell.x, cell.y);
        return;
    }
    camera->Focus(grid->GetCellCenterWorld(cell), zoom, false);
    Engine::Core::Log::Info("Look-at: the camera goes to cell ({}, {})", cell.x, cell.y);
}

}  // namespace Game::Autoplay
