#pragma once
// A headless scene for the screens and the UI shell: an application whose UI runtime reads the
// shipped Data/UI (font, sheets, layouts) and makes its pictures on a null backend, a scene
// with a scene controller, and a main document of 1080 x 1920 pixels at scale 1. Layouts for
// test screens are parsed from text, with the shipped sheets available to them.
//
// The scene is built as a scene file is: what a test adds before Build() is created together,
// lowest creation order first, so the controller knows every screen; what comes after is
// created as it is added.
#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core/SceneController.h"

namespace ShellTest {

struct UiScene {
    // Before the application: its UI runtime draws on these until it goes.
    Engine::Render::NullRenderBackend backend{1080, 1920};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Core::Application app;
    Engine::Core::Scene& scene;

    UiScene() : scene(app.CreateScene("test")) {
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        app.Global<Engine::UI::UiRuntime>().System().SetScreenSize(1080, 1920);
        scene.BeginBuild();
        scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
    }
    void Build() {
        if (scene.IsBuilding()) scene.EndBuild();
    }

    Engine::UI::UiContext& Context() { return app.Global<Engine::UI::UiRuntime>().Context(); }
    Engine::UI::UiSystem& System() { return app.Global<Engine::UI::UiRuntime>().System(); }

    // An object made inactive, so components added to it can be given their fields before
    // Activate creates them.
    Engine::Core::SceneObject& Inactive(const std::string& name, Engine::Core::SceneObject* parent = nullptr) {
        auto& o = scene.CreateObject(name, parent);
        o.SetActive(false);
        return o;
    }

    // A document on its own object, with the main panel settings (Main.uss and the shared
    // screen sheet) at a reference of 1080 x 1920.
    Engine::UI::UiDocument& MainDocument(const std::string& name = "UI") {
        auto& o = Inactive(name);
        auto& d = o.AddComponent<Engine::UI::UiDocument>();
        d.SetPanelSettingsPath("Panels/Main.json");
        o.SetActive(true);
        return d;
    }

    std::shared_ptr<const Engine::UI::LayoutAsset> Layout(const std::string& xml, const std::string& fileName) {
        return Engine::UI::LayoutAsset::Parse(
            xml, fileName, [this](const std::string& p) { return Context().LoadLayout(p); },
            [this](const std::string& p) { return Context().LoadStyleSheet(p); });
    }

    void Frames(int n = 1) {
        Build();
        app.StepFrames(n);
    }
    double Now() const { return app.GetTime().time; }
};

}  // namespace ShellTest
