#include "Engine/Render/MainCamera.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"

namespace Engine::Render {

namespace {

// The current scene's active cameras in the scene's creation order (the order a walk of the
// scene meets them), into a reused list.
void CurrentCameras(Core::Application& app, std::vector<Camera*>& out) {
    out.clear();
    const Core::Scene* scene = app.CurrentScene();
    if (!scene) return;
    for (Camera* c : app.Global<CameraList>().All())
        if (&c->GetScene() == scene && c->IsActiveAndEnabled() && !c->IsDestroyed()) out.push_back(c);
    std::sort(out.begin(), out.end(),
              [](const Camera* a, const Camera* b) { return a->CreationNumber() < b->CreationNumber(); });
}

}  // namespace

Camera* FindMainCamera(Core::Application& app) {
    Camera* main = nullptr;
    thread_local std::vector<Camera*> ignored;
    ignored.clear();
    FindCameras(app, main, ignored);
    return main;
}

void FindCameras(Core::Application& app, Camera*& main, std::vector<Camera*>& textureCameras) {
    main = nullptr;
    thread_local std::vector<Camera*> cameras;
    CurrentCameras(app, cameras);
    for (Camera* cam : cameras) {
        if (cam->TargetTexture())
            textureCameras.push_back(cam);
        else if (!main)
            main = cam;
    }
}

}  // namespace Engine::Render
