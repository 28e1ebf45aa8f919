#pragma once
// Stand-ins for the services the camera, the pointer input, the world clicks, the doggy bank
// and the evaluation use but do not own: the save service (records kept as JSON text), the map
// (a few cells), the UI shell, the sound service and the pointer input.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/SceneController.h"
#include "Game/Abstraction/IInputManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/IUiManager.h"

namespace InteractionTests {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;

class FakeSaveGame final : public Framework::Core::BaseComponent<Game::Abstraction::ISaveGame>,
                           public Game::Abstraction::ISaveGame {
public:
    std::map<std::string, std::string> records;

    void Initialize(const std::string&) override {}
    void SaveGame(float) override {}
    Engine::Core::Routine SaveGame() override { co_return; }
    Engine::Core::Routine LoadGame() override { co_return; }
    bool SaveStateJson(const std::string& id, const std::string& json) override {
        records[id] = json;
        return true;
    }
    bool RestoreStateJson(const std::string& id, std::string& json) override {
        auto it = records.find(id);
        if (it == records.end()) return false;
        json = it->second;
        return true;
    }
    void RestoreAllState() override {}
    void PauseSaveGame(bool, const std::string&) override {}
    Engine::Core::Routine ResetSave() override { co_return; }
    Engine::Core::DateTime LastSaveDate() const override { return {}; }
    Engine::Core::TimeSpan PlayTime() const override { return {}; }
};

class FakeMapManager final : public Framework::Core::BaseComponent<Game::Abstraction::IMapManager>,
                             public Game::Abstraction::IMapManager {
public:
    std::unordered_map<Vec3Int, Game::Abstraction::MapCell> cells;

    Engine::Core::Routine Initialize() override { co_return; }
    Engine::World::Grid* Grid() const override { return nullptr; }
    const std::unordered_map<Vec3Int, Game::Abstraction::MapCell>& MapCells() const override { return cells; }
};

class FakeUiManager final : public Framework::Core::BaseComponent<Game::Abstraction::IUiManager>,
                            public Game::Abstraction::IUiManager {
public:
    int32_t activeMenus = 0;
    Engine::Core::Event<> uiClick;
    Engine::Core::Event<bool> menuCount;

    Engine::Core::Event<>& UiClick() override { return uiClick; }
    Engine::Core::Event<bool>& MenuCountStateChanged() override { return menuCount; }
    void Initialize() override {}
    void RegisterOpenScreen(const std::string&) override {}
    void ClearOpenScreen(const std::string&) override {}
    Engine::UI::Document* MainDocument() const override { return nullptr; }
    int32_t ActiveMenus() const override { return activeMenus; }
    bool ClickIsValid(Vec2) override { return activeMenus == 0; }
};

class FakeAudioManager final : public Framework::Core::BaseComponent<Framework::Abstraction::IAudioManager>,
                               public Framework::Abstraction::IAudioManager {
public:
    std::vector<Framework::Abstraction::UiSfxEnum> uiSounds;

    void PlaySfx(Framework::Abstraction::ISoundClip*) override {}
    void PlaySfx(Framework::Abstraction::SfxEnum, float) override {}
    void PlayUiSfx(Framework::Abstraction::ISoundClip*) override {}
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum sfx) override { uiSounds.push_back(sfx); }
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum sfx, float) override { uiSounds.push_back(sfx); }
    void PlayMusic(Framework::Abstraction::ISoundClip*) override {}
    void StartMusic() override {}
    void StopMusic() override {}
    void MuteMasterTrack(bool, bool) override {}
    void MuteMusicTrack(bool, bool) override {}
    void MuteSfxTrack(bool, bool) override {}
    void MuteUiTrack(bool, bool) override {}
};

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
    void Finish() { scene.EndBuild(); }
    void Frames(int n) { app.StepFrames(n); }

    Engine::Core::Application app;
    Engine::Core::Scene& scene = app.CreateScene("game");
};

}  // namespace InteractionTests
