// The academy executable: command line, data loading, backend choice and the main loop.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Platform/PlatformCommandLine.h"
#include "Game/RegisterTypes.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) { interrupted = 1; }

std::filesystem::path FindDataRoot(const char* argv0) {
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const auto beside = (ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path()) / "Data";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return std::filesystem::path(ACADEMY_SOURCE_DATA);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Idle Academy: run a training academy for students and their dogs."};
    bool headless = false;
    bool showVersion = false;
    std::string dataDir;
    std::string sceneFile;
    std::optional<int> frames;
    cli.add_flag("--version", showVersion, "Print the version and exit");
    cli.add_flag("--headless", headless, "Run without a window, as fast as the machine allows, on fixed time steps");
    cli.add_option("--data-dir", dataDir, "Keep saves, preferences and logs in DIR instead of the default places");
    cli.add_option("--scene", sceneFile, "Load this scene file instead of the start-up scene")->check(CLI::ExistingFile);
    cli.add_option("--frames", frames, "Step this many frames, then exit")->check(CLI::PositiveNumber);
    Game::Platform::PlatformCommandLine platform;
    Game::Platform::AddPlatformOptions(cli, platform);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (showVersion) {
        std::cout << "academy " << ACADEMY_VERSION << "\n";
        return 0;
    }

    Game::RegisterTypes();
    const auto dataRoot = FindDataRoot(argv[0]);
    Engine::Assets::AssetDatabase assets;
    try {
        assets.LoadDirectory(dataRoot / "Assets", dataRoot.parent_path());
        assets.Resolve();
    } catch (const Engine::Assets::LoadError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine::Core::Application app;
    platform.dataDir = dataDir;
    if (const auto error = Game::Platform::SetUpPlatform(app, dataRoot, platform); !error.empty()) {
        std::cerr << error << "\n";
        return 2;
    }
    Engine::Assets::SceneLoader loader(assets, dataRoot / "Scenes");
    loader.Install(app);
    try {
        if (!sceneFile.empty())
            app.AdoptScene(loader.LoadFile(app, sceneFile));
        else
            app.AdoptScene(loader.LoadByName(app, "Startup"));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }

    if (!headless) Engine::Core::Log::Info("No window backend yet; running headless");
    const double dt = 1.0 / 60.0;
    for (long frame = 0; !app.QuitRequested() && !interrupted; ++frame) {
        if (frames && frame >= *frames) break;
        app.Step(dt);
    }
    if (!app.QuitMessage().empty() && app.ExitStatus() != 0) std::cerr << app.QuitMessage() << "\n";
    return app.ExitStatus();
}
