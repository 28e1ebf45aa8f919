#pragma once
// `academy --look-at X,Y[,ZOOM]`: once the game scene is initialised (a save's camera restored),
// the camera glides once to the centre of the map cell (X, Y) and zooms to ZOOM (0: the
// camera's default zoom), so a screenshot can picture one room of a save.
#include "Engine/Core/Application.h"
#include "Engine/Core/Math.h"
#include "Game/Core/GameManager.h"

namespace Game::Autoplay {

class CameraLookAt {
public:
    CameraLookAt(Engine::Core::Vec3Int cell, float zoom) : cell(cell), zoom(zoom) {}
    void AfterFrame(Engine::Core::Application& app);
    bool Done() const { return done; }

private:
    Engine::Core::Vec3Int cell;
    float zoom;
    bool done = false;
};

}  // namespace Game::Autoplay
