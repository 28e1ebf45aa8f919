#pragma once
// Draws one frame of an application into a render backend: first every active camera with a
// created target texture draws the world into it (the effects camera: only its layers), then the
// world's sprites through the scene's first active camera that draws to the screen (its clear
// colour too), then the UI
// documents in their order, then the sprite-UI canvases on top. The documents draw in screen
// space with their own panel scaling; the camera only moves the world. The window loop and
// `academy --screenshot` call it after each step, and so do the screenshot tests.
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/DrawList.h"

namespace Engine::Core {
class Application;
}
namespace Engine::Render {
class Camera;
class IRenderBackend;
class TextureCache;
}  // namespace Engine::Render

namespace Engine::Platform {

class FramePresenter {
public:
    FramePresenter(Render::IRenderBackend& backend, Render::TextureCache& textures)
        : backend(backend), textures(textures) {}

    void Present(Core::Application& app);
    // The colour behind everything when no camera draws.
    void SetClearColor(Core::Color c) { clearColor = c; }
    // The camera the last frame was drawn through (null: none).
    Render::Camera* LastCamera() const { return lastCamera; }

private:
    Render::IRenderBackend& backend;
    Render::TextureCache& textures;
    Render::DrawList world, sprites;  // reused, so a steady frame allocates nothing
    std::vector<Render::Camera*> textureCameras;
    Core::Color clearColor{0, 0, 0, 1};
    Render::Camera* lastCamera = nullptr;
};

}  // namespace Engine::Platform
