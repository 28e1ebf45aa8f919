#pragma once
// The scene's main camera: the first active camera of the current scene that draws to the
// screen (no target texture). What the frame is drawn through, and what UI conversions use
// when no camera is named.
namespace Engine::Core {
class Application;
}

namespace Engine::Render {

class Camera;

Camera* FindMainCamera(Core::Application& app);

}  // namespace Engine::Render
