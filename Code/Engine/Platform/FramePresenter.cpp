/*
 * Updates the UI, finds the cameras and then draws one frame in layers, from texture targets to
 * the sprite UI on top. The order matters: textures are filled before the screen frame begins, so
 * that later layers can show them. One world draw list serves all cameras in turn and has to be
 * emptied before each.
 */
#include "Engine/Platform/FramePresenter.h"

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/IRenderBackend.h"
#include "Engine/Render/MainCamera.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

namespace Engine::Platform {

void FramePresenter::Present(Core::Application& app) {
    const int w = backend.Width(), h = backend.Height();
    UI::UiRuntime* ui = app.FindGlobal<UI::UiRuntime>();
    // An unconfigured UI counts as none, which skips both its update here and its drawing below.
    if (ui && !ui->IsConfigured()) ui = nullptr;
    if (ui) {
        UI::UiSystem& system = ui->System();
        if (system.ScreenWidth() != w || system.ScreenHeight() != h) system.SetScreenSize(w, h);
        system.Update();
    }

    Render::Camera* camera = nullptr;
    textureCameras.clear();
    Render::FindCameras(app, camera, textureCameras);
    lastCamera = camera;

    // Cameras with a target texture (the effects camera) draw their layers into it first, over
    // a transparent clear, so the UI can show the picture in the same frame.
    Render::WorldSpritePass& pass = app.Global<Render::WorldSpritePass>();
    for (Render::Camera* c : textureCameras) {
        const Render::RenderTexture* texture = c->TargetTexture();
        // A camera is left out for this frame when its texture does not exist yet or the backend
        // refuses it as a target.
        if (!texture->IsCreated() || !backend.SetRenderTarget(texture->Texture())) continue;
        backend.Clear({0, 0, 0, 0});
        world.Clear();
        pass.Emit(*c, textures, world);
        backend.Draw(world);
        // Back to the screen before the next camera or BeginFrame, which would otherwise draw into
        // this texture.
        backend.SetRenderTarget(Render::NoTexture);
    }

    backend.BeginFrame(camera ? camera->BackgroundColor() : clearColor);
    if (camera) {
        camera->SetPixelSize(w, h);
        world.Clear();
        pass.Emit(*camera, textures, world);
        backend.Draw(world);
    }
    if (ui) ui->System().Draw(backend);
    sprites.Clear();
    app.Global<UI::SpriteUI::SpriteUISystem>().Emit(sprites, textures, w, h);
    backend.Draw(sprites);
    backend.EndFrame();
}

}  // namespace Engine::Platform
