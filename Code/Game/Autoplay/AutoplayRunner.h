#pragma once
// Drives a headless run of the autoplay: after every frame it looks for the game scene, puts
// the autoplay into it once the game has finished its initialisation (100 %), and tells when
// the wanted game time has been played.
#include <chrono>
#include <optional>

#include "Engine/Core/Application.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Autoplay/AutoplaySummary.h"

namespace Game::Autoplay {

class AutoplayRunner {
public:
    // minutes: the game time to play after the initialisation; none runs on until stopped.
    explicit AutoplayRunner(std::optional<double> minutes, bool purchasing = true)
        : minutes(minutes), purchasing(purchasing) {}

    void AfterFrame(Engine::Core::Application& app);
    bool Started() const { return player != nullptr; }
    bool Finished() const { return finished; }
    // Null before the start, and once the scene that held it has gone.
    Autoplay* Player(Engine::Core::Application& app) const;
    // The summary of the run so far (with the wall-clock time since the start).
    AutoplaySummary Summary(Engine::Core::Application& app) const;

private:
    std::optional<double> minutes;
    bool purchasing;
    Autoplay* player = nullptr;
    Engine::Core::Scene* scene = nullptr;
    bool finished = false;
    std::chrono::steady_clock::time_point wallStart;
    std::optional<AutoplaySummary> last;
};

}  // namespace Game::Autoplay
