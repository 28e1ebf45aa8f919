// The academy executable: command line, data loading, backend choice and the main loop.
#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/ScriptedPointer.h"
#include "Engine/Platform/Version.h"
#include "Engine/World/MapFiles.h"
#include "Game/Autoplay/AutoplayRunner.h"
#include "Game/Autoplay/CameraLookAt.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Core/StartupProgress.h"
#include "Game/DataCheck/DataChecks.h"
#include "Game/Platform/PlatformCommandLine.h"
#include "Game/RegisterTypes.h"
#include "CommandLineChecks.h"
#include "Presentation.h"

namespace {

// Written by a signal handler and read by the main loop: volatile sig_atomic_t is the type the
// language allows for that. The handler sets the flag and does nothing else, since logging,
// allocating or saving inside a signal handler is not permitted; that work waits until the loop
// has ended.
volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) { interrupted = 1; }

// A Data folder beside the executable wins over the source tree's folder compiled in as
// ACADEMY_SOURCE_DATA: /opt/academy/bin/academy looks for /opt/academy/bin/Data. Where
// /proc/self/exe cannot be resolved, the folder comes from argv[0], and a bare "academy" there
// gives "Data" relative to the working directory. The error_code overloads turn a missing folder
// into the fallback instead of an exception; the fallback itself is returned without a check that
// it exists.
std::filesystem::path FindDataRoot(const char* argv0) {
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const auto beside = (ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path()) / "Data";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    return std::filesystem::path(ACADEMY_SOURCE_DATA);
}

}  // namespace

// Exit statuses set here: 2 for a refused command line, data, platform or scene that cannot be set
// up, or a screenshot that cannot be written; 3 for a start-up that stalls or never finishes; 4
// for failed saves in a run without a window. --check-data returns its own result, and otherwise
// the application's status stands.
int main(int argc, char** argv) {
    CLI::App cli{"Idle Academy: run a training academy for students and their dogs."};
    bool headless = false;
    bool showVersion = false;
    std::string dataDir;
    std::string sceneFile;
    std::optional<int> frames;
    cli.add_flag("--version", showVersion, "Print the version and exit");
    auto* headlessFlag = cli.add_flag("--headless", headless,
                                      "Run without a window, as fast as the machine allows, on fixed time steps");
    cli.add_option("--data-dir", dataDir, "Keep saves, preferences and logs in DIR instead of the default places")
        ->check(App::NonEmpty("a folder name"));
    cli.add_option("--scene", sceneFile, "Load this scene file instead of the start-up scene")
        ->check(App::ExistingFile());
    // Optional, so that "not given" stays distinct from a number: DefaultFrames fills in the
    // screenshot's count only when this is empty.
    auto* framesOption = cli.add_option("--frames", frames, "Step this many frames, then exit")
                             ->check(App::WholeNumber(1, std::numeric_limits<int>::max()));
    std::optional<double> minutes;
    cli.add_option("--minutes", minutes,
                   "Play this many minutes of game time after the game's initialisation with the autoplay, print "
                   "a summary and exit")
        ->check(App::PositiveNumber(1'000'000, "game minutes"))
        ->needs(headlessFlag)
        ->excludes(framesOption);
    std::optional<uint64_t> seed;
    // Zero is a valid seed, which is why the value is optional. The check reads the text as
    // uint64_t, so "-1" is refused rather than wrapped round to a huge seed.
    cli.add_option("--seed", seed, "Seed the game's random source with N (the default seed is fixed)")
        ->check(App::WholeNumber<uint64_t>(0, std::numeric_limits<uint64_t>::max()));
    std::optional<int> crowd;
    cli.add_option("--crowd", crowd,
                   "Once the game is initialised, buy every room and seat with gold given for it and hold N "
                   "students on the map (a new one for each who leaves), for measuring frame rates")
        ->check(App::WholeNumber(1, 100'000))
        ->excludes("--minutes");
    bool checkData = false;
    cli.add_flag("--check-data", checkData,
                 "Check the shipped data against every rule it must meet, naming each violation");
    double stallTimeout = 30;
    cli.add_option("--stall-timeout", stallTimeout,
                   "Stop a headless run whose start-up makes no progress for this many seconds of wall-clock time")
        ->check(App::PositiveNumber(86'400, "seconds"));
    App::Presentation::Options present;
    cli.add_option("--screenshot", present.screenshotFile,
                   "Render the frames with the software renderer (no display needed) and write the last to FILE as PNG")
        ->check(App::FileToWrite());
    std::vector<std::string> tapTexts;
    // The check copies the picture's size as it is now, before parsing, and ReadTaps uses the size
    // after parsing. They agree because no option changes the size; one that did would need this
    // check built later. needs() looks its option up by name, so --screenshot must already be
    // added. Without allow_extra_args(false) a vector option would also swallow the plain
    // arguments after its first value.
    cli.add_option("--tap", tapTexts,
                   "With --screenshot: tap the picture's pixel X,Y (from its top-left) in frame FRAME, released in "
                   "the next frame; repeatable")
        ->check(App::TapOnPicture(present.screenshotWidth, present.screenshotHeight))
        ->needs("--screenshot")
        ->allow_extra_args(false);
    std::string lookAtText;
    cli.add_option("--look-at", lookAtText,
                   "Once the game is initialised, move the camera to the map cell X,Y, zoomed to the orthographic "
                   "size ZOOM (the default zoom without it)")
        ->check(App::LookAt());
    cli.add_flag("--frame-log", present.frameLog,
                 "Log every 10 s the frames per second and the median and 99th percentile of a frame's busy part");
    Game::Platform::PlatformCommandLine platform;
    Game::Platform::AddPlatformOptions(cli, platform);
    // get_option throws for an unknown name, and this line is outside the try block, so it must
    // stay after AddPlatformOptions.
    cli.get_option("--player-id")->check(App::NonEmpty("a player id"));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help answers with status 0; every refusal is one line and status 2.
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::cerr << e.what() << "\n";
        return 2;
    }
    if (showVersion) {
        std::cout << "academy " << Engine::Platform::VersionNumber() << "\n";
        return 0;
    }

    Game::RegisterTypes();
    const auto dataRoot = FindDataRoot(argv[0]);
    if (checkData) return Game::DataCheck::RunDataCheck(dataRoot, std::cout);
    Engine::Assets::AssetDatabase assets;
    try {
        assets.LoadGameData(dataRoot, dataRoot.parent_path());
        assets.Resolve();
    } catch (const Engine::Assets::LoadError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }

    // Installed only now, so an interrupt while the data loads still ends the process at once;
    // from here on it only sets the flag the loop tests.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    present.headless = headless;
    // The constructor settles the mode, which may fall back to headless when no window opens.
    // DefaultFrames and ApplicationOptions both depend on that mode, so they come after it.
    App::Presentation presentation(present);
    presentation.DefaultFrames(frames);
    auto options = presentation.ApplicationOptions();
    // Replaces whatever source ApplicationOptions chose, so --seed also overrides the entropy seed
    // of a windowed run. It must happen before the options are moved into the application.
    if (seed) options.random = std::make_unique<Engine::Core::Random>(*seed);
    Engine::Core::Application app(std::move(options));
    Engine::World::MapFiles::Of(app).Configure(dataRoot, &assets);
    platform.dataDir = dataDir;
    if (const auto error = Game::Platform::SetUpPlatform(app, dataRoot, platform); !error.empty()) {
        std::cerr << error << "\n";
        return 2;
    }
    auto& services = Game::Platform::PlatformServices::Current();
    // The log goes into the platform's data folder, which is known only once SetUpPlatform has
    // succeeded.
    Engine::Core::Log::SetFile((services.Paths().dataFolder / "academy.log").string());
    Game::Platform::SetUpPlatformStandIns(services.Paths().dataFolder, dataRoot, assets);
    presentation.Attach(app, dataRoot);
    // A click on a reminder shown on the desktop brings the game's window to the front.
    Engine::Core::Connection reminderClicked;
    if (auto* reminders = services.Notifications())
        reminderClicked = reminders->Activated().Connect([&presentation](int32_t) { presentation.RaiseWindow(); });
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

    // Headless runs have nobody to notice a start-up that hangs (an ad service that never
    // answers, say): they stop with a message once it has made no progress for a while.
    using WallClock = std::chrono::steady_clock;
    const auto& progress = Game::Core::StartupProgress::Get();
    // The watch compares the number of reports, not the percentage, so a report that leaves the
    // percentage unchanged still counts as progress. Both starting values are taken after the
    // scene has loaded, so loading time is not held against the start-up.
    uint64_t lastReports = progress.Reports();
    auto lastProgress = WallClock::now();
    std::optional<Game::Autoplay::AutoplayRunner> autoplay;
    if (minutes) autoplay.emplace(minutes);
    std::optional<Game::Autoplay::CrowdRunner> crowdRunner;
    if (crowd) crowdRunner.emplace(static_cast<size_t>(*crowd));
    std::optional<Game::Autoplay::CameraLookAt> lookAt;
    if (!lookAtText.empty()) {
        // The parse result needs no test because the option's check has already accepted the same
        // text. A zoom of 0 means none was given, as the check refuses a written 0.
        const auto at = App::ReadLookAt(lookAtText);
        lookAt.emplace(Engine::Core::Vec3Int{at.x, at.y, 0}, at.zoom);
    }
    // Taken from the mode reached, not from --headless: a run that found no display counts as
    // headless here, with the stall limit and the failed-save status that go with it.
    const bool windowed = presentation.GetMode() == App::Presentation::Mode::Window;
    bool toldSavesFail = false;
    // An interrupt (SIGINT, SIGTERM) ends the run after the frame under way, as a quit does.
    long frame = 0;
    // --tap: each press before its frame is stepped, its release before the next.
    const auto taps = App::ReadTaps(tapTexts, present.screenshotWidth, present.screenshotHeight);
    std::vector<Engine::Platform::ScriptedPointer> fingers(taps.size(), {app, present.screenshotHeight});
    while (!app.QuitRequested() && !interrupted) {
        // Tested before the step, so --frames 60 steps exactly 60 frames. A tap in frame 60 is
        // then pressed but not released, and one in frame 61 never comes.
        if (frames && frame >= *frames) break;
        // Here frame counts the frames already stepped. For "100,200@1" the press comes while it
        // is 0, before the first step, and the release while it is 1, before the second. Each tap
        // has its own pointer at the same index, so overlapping taps do not disturb each other.
        for (size_t i = 0; i < taps.size(); ++i) {
            if (taps[i].frame == frame + 1)
                fingers[i].Press({static_cast<float>(taps[i].x), static_cast<float>(taps[i].y)});
            else if (taps[i].frame == frame)
                fingers[i].Release();
        }
        // A window in the background steps no frame (Step waited for its events instead).
        if (!presentation.Step(app)) {
            // Reminders still fall due while the window is away.
            services.UpdateNotifications();
            // Skips the frame count and all the work after a frame, then tests the quit and
            // interrupt conditions again. Only a window gets here, so a scripted tap, which needs
            // --screenshot, cannot be pressed twice for one frame.
            continue;
        }
        ++frame;
        if (crowdRunner) crowdRunner->AfterFrame(app);
        if (lookAt) lookAt->AfterFrame(app);
        if (autoplay) {
            autoplay->AfterFrame(app);
            if (autoplay->Finished()) break;
        }
        // The player is told once that progress cannot be saved; the autosave goes on trying.
        if (windowed && !toldSavesFail) {
            if (const auto* saves = services.SaveWrites(); saves && saves->failed > 0) {
                // Set before the message box opens, so the warning is not repeated even if the box
                // cannot be shown.
                toldSavesFail = true;
                presentation.ShowWarning(app, "Progress cannot be saved",
                                         "Your progress cannot be saved: " + saves->lastFailure +
                                             "\n\nThe game goes on and keeps trying to save.");
            }
        }
        // The stall watch below is for runs without a window, and ends for good once start-up is
        // complete.
        if (windowed || progress.IsComplete()) continue;
        const auto now = WallClock::now();
        // Any new report restarts the full allowance: with the default 30 s, a report at second 12
        // moves the limit to second 42.
        if (progress.Reports() != lastReports) {
            lastReports = progress.Reports();
            lastProgress = now;
        } else if (std::chrono::duration<double>(now - lastProgress).count() >= stallTimeout) {
            app.Fail(fmt::format("The start-up made no progress for {} s of wall-clock time (held at {}%); stopping",
                                 stallTimeout, progress.Percent()),
                     3);
        }
    }
    // However the run ends, the game's last work runs now: the save service saves.
    Engine::Core::Log::Info("The run ends after {} frames, {:.3f} s of game time", frame, app.GetTime().time);
    // Must come before the save results are read below, so that a failure of this last save counts
    // too.
    app.NotifyExit();
    // Succeeds at once unless a screenshot was asked for. A failure returns 2 ahead of the summary
    // and of every later status, for example when an interrupt arrives before the first frame.
    if (std::string error; !presentation.Finish(error)) {
        std::cerr << error << "\n";
        return 2;
    }
    if (!app.QuitMessage().empty() && app.ExitStatus() != 0) std::cerr << app.QuitMessage() << "\n";
    // A headless run whose saves failed lost its progress: its summary (or, without one, its
    // last line) says so, and its status is not success.
    const auto* saves = services.SaveWrites();
    // A windowed run is left out because its player has the message box; a missing save record
    // counts as no failure.
    const bool savesFailed = !windowed && saves && saves->failed > 0;
    if (autoplay && app.ExitStatus() == 0) {
        // Also reached when --minutes is interrupted during start-up: the application's status is
        // still 0, but there is no play to sum up. An interrupt after the autoplay has started
        // still prints the summary.
        if (!autoplay->Started()) {
            std::cerr << "The game never finished its initialisation; the autoplay did not start\n";
            return 3;
        }
        Game::Autoplay::WriteSummary(std::cout, autoplay->Summary(app));
    } else if (savesFailed) {
        std::cerr << "Saves: " << saves->Describe() << "\n";
    }
    // The application's own failure status takes precedence; 4 only replaces a success.
    if (savesFailed && app.ExitStatus() == 0) return 4;
    return app.ExitStatus();
}
