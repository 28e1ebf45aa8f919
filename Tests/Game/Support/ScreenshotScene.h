#pragma once
// A scene for screenshot tests of the UI documents: the software renderer at 720 x 1280 with the
// shipped Data/UI (font, sheets, layouts, pictures), an application whose scene is being built
// with a scene controller and the sound service, and the comparison of the drawn frame with a
// committed reference. A test adds its services with Service, then calls EndBuild (which adds
// the main document "UI"), then its screens with Screen.
#include <functional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core/SceneController.h"
#include "Game/Support/FakeAudioManager.h"
#include "Support/ImageCompare.h"

namespace GameTestSupport {

struct ScreenshotScene {
    ScreenshotScene() {
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        app.Global<Engine::UI::UiRuntime>().System().SetScreenSize(720, 1280);
        scene.BeginBuild();
        scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
        scene.CreateObject("Audio").AddComponent<FakeAudioManager>();
    }
    template <class T>
    T& Service(const char* name) {
        return scene.CreateObject(name).AddComponent<T>();
    }
    void EndBuild() {
        auto& o = scene.CreateObject("UI");
        document = &o.AddComponent<Engine::UI::UiDocument>();
        document->SetPanelSettingsPath("Panels/Main.json");
        scene.EndBuild();
    }
    // A screen under the document, given its fields by setUp before it is created, then built.
    template <class T>
    T& Screen(const char* name, const std::function<void(T&)>& setUp) {
        auto& o = scene.CreateObject(name, &document->Object());
        o.SetActive(false);
        T& screen = o.AddComponent<T>();
        setUp(screen);
        o.SetActive(true);
        screen.Initialize(document->GetDocument());
        return screen;
    }
    ImageCompare::Result CompareWithReference(const std::string& name) {
        return ImageCompare::CompareFrameWithReference(presenter, backend, app, name);
    }

    Engine::Render::SoftwareRenderBackend backend{720, 1280};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    Engine::Core::Application app;
    Engine::Core::Scene& scene = app.CreateScene("shot");
    Engine::UI::UiDocument* document = nullptr;
};

}  // namespace GameTestSupport
