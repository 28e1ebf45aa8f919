#include "Engine/Platform/FramePresenter.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/IRenderBackend.h"
#include "Engine/Render/MainCamera.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

namespace Engine::Platform {

void FramePresenter::Present(Core::Application& app) {
    const int w = backend.Width(), h = backend.Height();
    UI::UiRuntime* ui = app.FindGlobal<UI::UiRuntime>();
    if (ui && !ui->IsConfigured()) ui = nullptr;
    if (ui) {
        UI::UiSystem& system = ui->System();
        if (system.ScreenWidth() != w || system.ScreenHeight() != h) system.SetScreenSize(w, h);
        system.Update();
    }

    Render::Camera* camera = Render::FindMainCamera(app);
    lastCamera = camera;

    backend.BeginFrame(camera ? camera->BackgroundColor() : clearColor);
    if (camera) {
        camera->SetPixelSize(w, h);
        world.Clear();
        app.Global<Render::WorldSpritePass>().Emit(*camera, textures, world);
        backend.Draw(world);
    }
    if (ui) ui->System().Draw(backend);
    sprites.Clear();
    app.Global<UI::SpriteUI::SpriteUISystem>().Emit(sprites, textures, w, h);
    backend.Draw(sprites);
    backend.EndFrame();
}

}  // namespace Engine::Platform
