/*
 * Builds the whole game without a window and steps it frame by frame until a condition holds. The
 * constructor sets up assets, map files, platform, audio and interface in turn, and adopts the
 * start-up scene last, since loading it draws on what came before. The game manager is looked up
 * in the current scene at each call, never stored, because the scene changes during a run.
 */
#include "Game/Autoplay/HeadlessAcademy.h"

#include <stdexcept>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/World/MapFiles.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Platform/PlatformSetup.h"
#include "Game/RegisterTypes.h"

namespace Game::Autoplay {

HeadlessAcademy::HeadlessAcademy(const std::filesystem::path& gameData, const std::filesystem::path& dataDir,
                                 Engine::Render::TextureCache* pictures)
    : loader(assets, gameData / "Scenes") {
    Game::RegisterTypes();
    assets.LoadGameData(gameData, gameData.parent_path());
    assets.Resolve();
    Engine::World::MapFiles::Of(app).Configure(gameData, &assets);
    Platform::PlatformCommandLine line;
    line.dataDir = dataDir.string();
    if (const auto error = Platform::SetUpPlatform(app, gameData, line); !error.empty())
        throw std::runtime_error(error);
    Platform::SetUpPlatformStandIns(Platform::PlatformServices::Current().Paths().dataFolder, gameData, assets);
    app.Global<Engine::Audio::AudioSystem>().SetDataRoot(gameData);
    app.Global<Engine::UI::UiRuntime>().Configure(gameData, pictures);
    loader.Install(app);
    app.AdoptScene(loader.LoadByName(app, "Startup"));
}

// The condition is tested before each step and once more after the last, so one met by the final
// frame still counts. It also wins over a quit request, and with maxFrames 0 it is tested without
// a step.
bool HeadlessAcademy::StepUntil(const std::function<bool()>& done, long maxFrames) {
    for (long i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (app.QuitRequested()) return false;
        Step();
    }
    return done();
}

bool HeadlessAcademy::StartGame(long maxFrames) {
    return StepUntil(
        [this] {
            auto* game = Game();
            return game && game->IsInitialized();
        },
        maxFrames);
}

Core::GameManager* HeadlessAcademy::Game() {
    auto* scene = app.CurrentScene();
    return scene ? scene->FindFirst<Core::GameManager>() : nullptr;
}

Abstraction::IResource* HeadlessAcademy::Gold() {
    auto* game = Game();
    return game ? GoldOf(*game) : nullptr;
}

// Before the game scene exists this does nothing and reports nothing.
void HeadlessAcademy::GiveGold(uint64_t amount) {
    if (auto* game = Game()) Autoplay::GiveGold(*game, amount);
}

}  // namespace Game::Autoplay
