/*
 * Gives the shell's tests scene components behind the game's interfaces, with no game logic
 * running. Control goes two ways: the camera writes down the calls made to it for a test to
 * inspect, while the start-up and the game manager hold events that a test raises to drive the
 * screens. The remaining members do nothing or return fixed values, so a screen gets an answer but
 * no effect.
 */
#pragma once
// Stand-ins for the services the UI shell follows that other parts of the game provide: the
// camera controller, the start-up sequence and the game manager, each reduced to what the
// shell uses of it.
#include <vector>

#include "Engine/Render/Camera.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IStartup.h"

namespace ShellTest {

class FakeCamera : public Framework::Core::BaseComponent<Game::Abstraction::ICamera>,
                   public Game::Abstraction::ICamera {
public:
    // The three lists keep repeats and call order, so a test can check how often a screen called
    // as well as the last value.
    std::vector<bool> enableControl;                    // every EnableControl call
    std::vector<Engine::Core::Vec3> focused;            // every Focus position
    std::vector<std::pair<uint32_t, uint32_t>> bounds;  // every SetBounds
    // Null until a test sets it; MainCamera() has no such field and returns null throughout.
    Engine::Render::Camera* vfx = nullptr;

    Engine::Core::Event<Engine::Core::Vec3>& OnMove() override { return moved; }
    Engine::Core::Event<float>& OnZoom() override { return zoomed; }
    void EnableControl(bool enable) override { enableControl.push_back(enable); }
    void Zoom() override {}
    void Zoom(float) override {}
    void ResetZoom(bool) override {}
    // Keeps the position and drops the other two arguments, so a test cannot check them here.
    void Focus(Engine::Core::Vec3 position, float, bool) override { focused.push_back(position); }
    void FollowTarget(Engine::Core::Transform*, float) override {}
    void ClearTarget(bool) override {}
    void SetBounds(uint32_t width, uint32_t height) override { bounds.emplace_back(width, height); }
    void SetMoveSensitivity(float) override {}
    float CameraMoveSensitivity() const override { return 1; }
    Engine::Core::Vec3 CameraPosition() const override { return {}; }
    Engine::Render::Camera* MainCamera() const override { return nullptr; }
    Engine::Render::Camera* VfxCamera() const override { return vfx; }

private:
    Engine::Core::Event<Engine::Core::Vec3> moved;
    Engine::Core::Event<float> zoomed;
};

class FakeStartup : public Framework::Core::BaseComponent<Game::Abstraction::IStartup>,
                    public Game::Abstraction::IStartup {
public:
    // Returns the event itself by reference, so a test raises progress through the same accessor
    // that a screen subscribes to.
    Engine::Core::Event<int32_t>& ProgressionChanged() override { return progress; }

private:
    Engine::Core::Event<int32_t> progress;
};

class FakeGameManager : public Framework::Core::BaseComponent<Game::Abstraction::IGameManager>,
                        public Game::Abstraction::IGameManager {
public:
    Engine::Core::Event<>& GameInitialized() override { return initialized; }
    // A separate event from the one in FakeStartup: raising one does not reach the subscribers of
    // the other.
    Engine::Core::Event<int32_t>& InitializationProgressionChanged() override { return progress; }
    Engine::Core::Event<>& GameStopChanged() override { return stopChanged; }
    Engine::Core::Event<bool>& GameFocusChanged() override { return focus; }
    void SetTimeScale(float, bool) override {}
    void SetTimeScale(float, float, bool) override {}
    const std::vector<Game::Abstraction::Student::IStudent*>& Students() const override { return students; }
    // Pausing changes nothing: IsPaused() stays false afterwards, and GameStopChanged is raised
    // only if a test does so.
    void PauseGame(bool) override {}
    bool IsPaused() const override { return false; }
    bool IsStopped() const override { return false; }
    // Both stats are null, so code run against this fake must not read through them.
    Game::Abstraction::IStat<float>* StudentMovementSpeed() const override { return nullptr; }
    Game::Abstraction::IStat<float>* StudentQueuePatience() const override { return nullptr; }

private:
    Engine::Core::Event<> initialized, stopChanged;
    Engine::Core::Event<int32_t> progress;
    Engine::Core::Event<bool> focus;
    std::vector<Game::Abstraction::Student::IStudent*> students;
};

}  // namespace ShellTest
