/*
 * Pairs each component class of the mess system with the string name the registry files it under,
 * the picture classes without their Visuals namespace. Changing a string here changes the name by
 * which that component is known to the registry.
 */
#include "Game/Poop/RegisterPoopTypes.h"

#include "Game/Poop/PoopManager.h"
#include "Game/Poop/Visuals/MessVisualPool.h"
#include "Game/Poop/Visuals/PoopVisualPool.h"
#include "Game/Poop/VodizadezarStation.h"
#include "Game/Poop/VodizadezarVisuals.h"

namespace Game::Poop {

void RegisterPoopTypes(Engine::Assets::TypeRegistry& r) {
    r.RegisterComponent<PoopManager>("PoopManager");
    r.RegisterComponent<VodizadezarStation>("VodizadezarStation");
    r.RegisterComponent<VodizadezarVisuals>("VodizadezarVisuals");
    r.RegisterComponent<Visuals::DogPoopVisual>("DogPoopVisual");
    r.RegisterComponent<Visuals::PoopVisualPool>("PoopVisualPool");
    r.RegisterComponent<Visuals::MessVisuals>("MessVisuals");
    r.RegisterComponent<Visuals::MessVisualPool>("MessVisualPool");
}

}  // namespace Game::Poop
