#pragma once
// Stand-ins for the services the camera, the pointer input, the world clicks, the doggy bank
// and the evaluation use but do not own: the save service (records kept as JSON text), the map
// (a few cells on a grid), the UI shell, the sound service and the pointer input.
#include <string>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/SceneController.h"
#include "Game/Abstraction/IInputManager.h"
#include "Game/Core/Clickable/SpriteClickListener.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeMapManager.h"
#include "Game/Support/FakeSaveGame.h"
#include "Game/Support/FakeUiManager.h"

namespace InteractionTests {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;

// The save service, the map, the UI shell and the sound service are shared with the other game
// tests.
using GameTestSupport::FakeAudioManager;
using GameTestSupport::FakeMapManager;
using GameTestSupport::FakeSaveGame;
using GameTestSupport::FakeUiManager;

// The pointer as a test drives it: raise the events by hand, set the drag flag and the place.
class FakeInputManager final : public Framework::Core::BaseComponent<Game::Abstraction::IInputManager>,
                               public Game::Abstraction::IInputManager {
public:
    Engine::Core::Event<> click, clickStarted, clickRelease;
    Engine::Core::Event<Vec2> drag;
    Engine::Core::Event<float> zoom;
    bool isDrag = false;
    Vec3 world{};

    Engine::Core::Event<>& Click() override { return click; }
    Engine::Core::Event<>& ClickStarted() override { return clickStarted; }
    Engine::Core::Event<>& ClickRelease() override { return clickRelease; }
    Engine::Core::Event<Vec2>& Drag() override { return drag; }
    Engine::Core::Event<float>& Zoom() override { return zoom; }
    Vec3 PointerWorldPosition() const override { return world; }
    Vec2 PointerScreenPosition() const override { return world.XY(); }
    bool IsDrag() const override { return isDrag; }
};

// A scene being built: a scene controller first, then whatever the test adds; Finish creates
// every component, as loading a scene file does.
class ServiceScene {
public:
    ServiceScene() {
        scene.BeginBuild();
        scene.CreateObject("Scene Controller").AddComponent<Framework::Core::SceneController>();
    }
    template <class T>
    T& Add(const std::string& object) {
        Engine::Core::SceneObject* o = scene.Find(object);
        if (!o) o = &scene.CreateObject(object);
        return o->AddComponent<T>();
    }
    // The map: a few cells a test puts in, on a grid of its own object ("Map") at the origin
    // with the academy's cell size.
    FakeMapManager& AddMap() {
        Add<Engine::World::Grid>("Map");
        return Add<FakeMapManager>("Map");
    }
    void Finish() { scene.EndBuild(); }
    void Frames(int n) { app.StepFrames(n); }

    Engine::Core::Application app;
    Engine::Core::Scene& scene = app.CreateScene("game");
};

// The shipped interaction fragment inside a scene that gives it a save and a map (the fakes
// above, registered once by RegisterInteractionFakes), at the top level as the game scene has it.
inline constexpr const char* InteractionGameScene = R"({"name": "Game", "objects": [
  {"name": "Services", "components": [{"type": "SceneController"}, {"type": "TestSaveGame"}]},
  {"name": "Map", "components": [{"type": "Grid"}, {"type": "TestMapManager"}]},
  {"include": "Parts/Interaction.Game.json"}
]})";

// A clickable sign in the world right under the middle of the camera's screen.
inline Game::Core::Clickable::SpriteClickListener& PlaceSignUnderTheScreensMiddle(Engine::Core::Application& app,
                                                                                   const Engine::Render::Camera& camera) {
    const Vec3 centre = camera.ScreenToWorldPoint(
        {static_cast<float>(camera.PixelWidth()) / 2, static_cast<float>(camera.PixelHeight()) / 2, 0});
    auto& sign = app.CurrentScene()->CreateObject("Sign");
    sign.GetTransform().SetPosition({centre.x, centre.y, 0});
    auto& renderer = sign.AddComponent<Engine::Render::SpriteRenderer>();
    auto& listener = sign.AddComponent<Game::Core::Clickable::SpriteClickListener>();
    listener.SetSpriteRenderer(&renderer);
    return listener;
}

inline void RegisterInteractionFakes() {
    static const bool registered = [] {
        auto& registry = Engine::Assets::TypeRegistry::Instance();
        registry.RegisterComponent<FakeSaveGame>("TestSaveGame");
        registry.RegisterComponent<FakeMapManager>("TestMapManager");
        return true;
    }();
    (void)registered;
}

}  // namespace InteractionTests
