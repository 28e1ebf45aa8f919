#include "Engine/Render/MainCamera.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"

namespace Engine::Render {

Camera* FindMainCamera(Core::Application& app) {
    Camera* found = nullptr;
    if (Core::Scene* scene = app.CurrentScene())
        scene->ForEachComponent([&](Core::Component& c) {
            if (found || !c.IsActiveAndEnabled()) return;
            if (auto* cam = dynamic_cast<Camera*>(&c); cam && !cam->TargetTexture()) found = cam;
        });
    return found;
}

void FindCameras(Core::Application& app, Camera*& main, std::vector<Camera*>& textureCameras) {
    main = nullptr;
    if (Core::Scene* scene = app.CurrentScene())
        scene->ForEachComponent([&](Core::Component& c) {
            if (!c.IsActiveAndEnabled()) return;
            auto* cam = dynamic_cast<Camera*>(&c);
            if (!cam) return;
            if (cam->TargetTexture())
                textureCameras.push_back(cam);
            else if (!main)
                main = cam;
        });
}

}  // namespace Engine::Render
