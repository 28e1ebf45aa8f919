#pragma once
// The game manager as its listeners see it: events a test raises, the list of students it
// fills, and a time scale that goes to the running application (if any) as the real one's does.
#include <cstdint>
#include <vector>

#include "Engine/Core/Application.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameManager.h"

namespace GameTestSupport {

class FakeGameManager : public Framework::Core::BaseComponent<Game::Abstraction::IGameManager>,
                        public Game::Abstraction::IGameManager {
public:
    std::vector<Game::Abstraction::Student::IStudent*> students;
    bool stopped = false;  // the stop flag of the last SetTimeScale
    Engine::Core::Event<> gameInitialized, stopChanged;
    Engine::Core::Event<int32_t> progress;
    Engine::Core::Event<bool> focusChanged;

    Engine::Core::Event<>& GameInitialized() override { return gameInitialized; }
    Engine::Core::Event<int32_t>& InitializationProgressionChanged() override { return progress; }
    Engine::Core::Event<>& GameStopChanged() override { return stopChanged; }
    Engine::Core::Event<bool>& GameFocusChanged() override { return focusChanged; }
    void SetTimeScale(float timeScale, bool stopGame) override {
        if (auto* app = Engine::Core::Application::TryCurrent()) app->SetTimeScale(timeScale);
        stopped = stopGame;
    }
    void SetTimeScale(float timeScale, float, bool stopGame) override { SetTimeScale(timeScale, stopGame); }
    const std::vector<Game::Abstraction::Student::IStudent*>& Students() const override { return students; }
    void PauseGame(bool) override {}
    bool IsPaused() const override { return false; }
    bool IsStopped() const override { return stopped; }
    Game::Abstraction::IStat<float>* StudentMovementSpeed() const override { return nullptr; }
    Game::Abstraction::IStat<float>* StudentQueuePatience() const override { return nullptr; }
};

}  // namespace GameTestSupport
