#pragma once
// The scene's main camera: the first active camera of the current scene that draws to the
// screen (no target texture). What the frame is drawn through, and what UI conversions use
// when no camera is named.
#include <vector>

namespace Engine::Core {
class Application;
}

namespace Engine::Render {

class Camera;

Camera* FindMainCamera(Core::Application& app);
// The main camera and, in scene order, every active camera that draws into a texture, in one
// walk of the scene (textureCameras is appended to, so a reused list allocates nothing).
void FindCameras(Core::Application& app, Camera*& main, std::vector<Camera*>& textureCameras);

}  // namespace Engine::Render
