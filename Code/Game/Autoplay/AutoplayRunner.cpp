/*
 * Puts one autoplay into the first scene whose game manager is initialised, then checks after each
 * frame whether the wanted minutes are played. The scene is kept beside the player, and the
 * player's pointer is handed out only while that scene is still the current one. The run ends at
 * the time limit or when the scene goes.
 */
#include "Game/Autoplay/AutoplayRunner.h"

#include "Game/Core/GameManager.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Autoplay {

namespace {
// Half a frame, so a run of N minutes stops after exactly N × 3,600 frames of 1/60 s.
constexpr double HalfFrame = 0.5 / 60.0;
}  // namespace

Autoplay* AutoplayRunner::Player(Engine::Core::Application& app) const {
    return player && app.CurrentScene() == scene ? player : nullptr;
}

void AutoplayRunner::AfterFrame(Engine::Core::Application& app) {
    if (finished) return;
    if (!player) {
        Engine::Core::Scene* current = app.CurrentScene();
        auto* game = current ? current->FindFirst<Core::GameManager>() : nullptr;
        if (!game || !game->IsInitialized()) return;
        scene = current;
        player = &current->CreateObject("Autoplay").AddComponent<Autoplay>();
        player->SetPurchasing(purchasing);
        wallStart = std::chrono::steady_clock::now();
        return;
    }
    Autoplay* p = Player(app);
    if (!p) {
        // With the scene gone before the limit, no summary was kept, so a later call of Summary
        // returns an empty one.
        finished = true;
        return;
    }
    if (minutes && p->GameSeconds() + HalfFrame >= *minutes * 60) {
        // Kept before the run is marked finished, so later calls return these same figures and the
        // wall clock stops here.
        last = Summary(app);
        finished = true;
    }
}

AutoplaySummary AutoplayRunner::Summary(Engine::Core::Application& app) const {
    if (last) return *last;
    Autoplay* p = Player(app);
    if (!p) return {};
    AutoplaySummary s = p->Summary();
    s.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (const auto* saves = Platform::PlatformServices::Current().SaveWrites()) s.saves = saves->Describe();
    return s;
}

}  // namespace Game::Autoplay
