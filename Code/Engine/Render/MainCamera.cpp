/*
 * Picks cameras by walking the application's camera list in order, passing over those that belong
 * to another scene, are inactive or are destroyed.
 */
#include "Engine/Render/MainCamera.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"

namespace Engine::Render {

namespace {
bool InScene(const Camera& c, const Core::Scene* scene) {
    return &c.GetScene() == scene && c.IsActiveAndEnabled() && !c.IsDestroyed();
}
}  // namespace

Camera* FindMainCamera(Core::Application& app) {
    const Core::Scene* scene = app.CurrentScene();
    if (!scene) return nullptr;
    for (Camera* c : app.Global<CameraList>().All())
        if (InScene(*c, scene) && !c->TargetTexture()) return c;
    return nullptr;
}

void FindCameras(Core::Application& app, Camera*& main, std::vector<Camera*>& textureCameras) {
    // Main is reset even without a scene, while textureCameras keeps what it held, so a caller
    // reusing the list clears it first.
    main = nullptr;
    const Core::Scene* scene = app.CurrentScene();
    if (!scene) return;
    for (Camera* c : app.Global<CameraList>().All()) {
        if (!InScene(*c, scene)) continue;
        if (c->TargetTexture())
            textureCameras.push_back(c);
        else if (!main)
            main = c;
    }
}

}  // namespace Engine::Render
