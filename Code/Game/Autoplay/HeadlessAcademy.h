#pragma once
// The shipped academy in one process without a window, as `academy --headless` starts it: the
// game's data read from a Data folder, the player's files in a data folder of their own, the
// platform stand-ins, the UI documents without pictures, the simulated clock and the fixed
// seed, and the start-up scene, which goes on into the game scene. For tests and benchmarks
// that need the whole game; frames are fixed steps of 1/60 s.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Core/GameManager.h"

namespace Engine::Render {
class TextureCache;
}

namespace Game::Autoplay {

class HeadlessAcademy {
public:
    static constexpr double Frame = 1.0 / 60.0;

    // Throws what a broken data file or a refused folder throws at the executable. With pictures,
    // the UI documents load their pictures into that cache (to be drawn); it must outlive this.
    HeadlessAcademy(const std::filesystem::path& gameData, const std::filesystem::path& dataDir,
                    Engine::Render::TextureCache* pictures = nullptr);

    Engine::Core::Application& App() { return app; }
    void Step() { app.Step(Frame); }
    // Steps until done() or the application quits, at most maxFrames; whether done() held.
    bool StepUntil(const std::function<bool()>& done, long maxFrames);
    // Steps until the game scene has finished its initialisation; whether it did.
    bool StartGame(long maxFrames = 60 * 60);

    // The game scene's game manager; null before the game scene.
    Core::GameManager* Game();
    // A service of the game scene; throws when there is none.
    template <class T>
    T& Service() {
        auto* game = Game();
        auto* service = game ? static_cast<T*>(game->ResolveService(T::TypeName)) : nullptr;
        if (!service) throw std::runtime_error("the game scene has no " + std::string(T::TypeName));
        return *service;
    }
    // The tuition resource (the Registration Desk's reward).
    Abstraction::IResource* Gold();
    // Credits gold, as a gift outside the game's economy.
    void GiveGold(uint64_t amount);

private:
    // The assets outlive the application, whose scenes refer to them.
    Engine::Assets::AssetDatabase assets;
    Engine::Core::Application app;
    Engine::Assets::SceneLoader loader;
};

}  // namespace Game::Autoplay
