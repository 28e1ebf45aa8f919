#pragma once
// The game loop service: initialisation progress and completion, time scale, pause and stop,
// focus, the live students, and the movement-speed and queue-patience stats.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IStat.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction {

class IGameManager {
public:
    static constexpr std::string_view TypeName = "IGameManager";
    virtual ~IGameManager() = default;
    virtual Engine::Core::Event<>& GameInitialized() = 0;
    // Percent of the game initialisation.
    virtual Engine::Core::Event<int32_t>& InitializationProgressionChanged() = 0;
    virtual Engine::Core::Event<>& GameStopChanged() = 0;
    // Whether the application has focus.
    virtual Engine::Core::Event<bool>& GameFocusChanged() = 0;
    virtual void SetTimeScale(float timeScale, bool stopGame) = 0;
    virtual void SetTimeScale(float timeScale, float delay, bool stopGame) = 0;
    virtual const std::vector<Student::IStudent*>& Students() const = 0;
    virtual void PauseGame(bool pause) = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsStopped() const = 0;
    virtual IStat<float>* StudentMovementSpeed() const = 0;
    virtual IStat<float>* StudentQueuePatience() const = 0;
};

}  // namespace Game::Abstraction
