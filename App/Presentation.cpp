#include "Presentation.h"

#include <SDL.h>

#include <chrono>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SystemRandom.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Platform/LinkOpener.h"
#include "Engine/Platform/WindowSession.h"
#include "Engine/Render/FrameLog.h"
#include "Engine/Render/SdlWindowBackend.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiRuntime.h"

namespace App {

namespace {
constexpr double FixedFrame = 1.0 / 60.0;
constexpr const char* WindowIcon = "Art/UI/App/window_icon.svg";
}

Presentation::Presentation(const Options& o) : options(o) {
    if (options.frameLog) frameLog = std::make_unique<Engine::Render::FrameLog>();
    if (!options.screenshotFile.empty()) {
        mode = Mode::Screenshot;
        software =
            std::make_unique<Engine::Render::SoftwareRenderBackend>(options.screenshotWidth, options.screenshotHeight);
        backend = software.get();
        return;
    }
    if (options.headless) return;
    std::string error;
    window = Engine::Render::SdlWindowBackend::Create({}, error);
    if (!window) {
        Engine::Core::Log::Info("No window ({}); running headless", error);
        return;
    }
    mode = Mode::Window;
    backend = window.get();
    window->SetFinishBeforePresent(options.frameLog);
}

Presentation::~Presentation() = default;

Engine::Core::Application::Options Presentation::ApplicationOptions() const {
    Engine::Core::Application::Options o;
    if (mode != Mode::Window) return o;
    o.clock = std::make_unique<Engine::Core::SystemClock>();
    // A player's sessions differ; a headless run repeats itself unless --seed says otherwise.
    o.random = std::make_unique<Engine::Core::Random>(Engine::Core::SystemRandom().NextU64());
    return o;
}

void Presentation::DefaultFrames(std::optional<int>& frames) const {
    if (mode == Mode::Screenshot && !frames) frames = DefaultScreenshotFrames;
}

void Presentation::Attach(Engine::Core::Application& app, const std::filesystem::path& dataRoot) {
    app.Global<Engine::Audio::AudioSystem>().SetDataRoot(dataRoot);
    if (backend) {
        textures = std::make_unique<Engine::Render::TextureCache>(*backend, dataRoot);
        presenter = std::make_unique<Engine::Platform::FramePresenter>(*backend, *textures);
    }
    app.Global<Engine::UI::UiRuntime>().Configure(dataRoot, textures.get());
    if (mode != Mode::Window) return;
    app.Global<Engine::Audio::AudioSystem>().SetBackend(Engine::Audio::SdlAudioBackend::Create());
    if (std::string error; !window->SetIcon(dataRoot / WindowIcon, error))
        Engine::Core::Log::Warning("The window keeps the system's icon: {}", error);
    session = std::make_unique<Engine::Platform::WindowSession>(app, *window);
    // Only a window has a browser to show a page in; everything else records the link.
    Engine::Platform::SetLinkOpener(std::make_unique<Engine::Platform::DesktopLinkOpener>());
    lastRealtime = app.Clock().RealtimeSinceStartup();
}

bool Presentation::Step(Engine::Core::Application& app) {
    if (!frameLog) return StepFrame(app);
    // The busy part: the whole step and draw less the window's wait for its turn.
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const bool stepped = StepFrame(app);
    if (!stepped) return false;
    const auto end = clock::now();
    const double wait = window ? window->LastPacingWait() : 0;
    frameLog->AddFrame(std::chrono::duration<double>(end.time_since_epoch()).count(),
                       std::chrono::duration<double>(end - start).count() - wait);
    return true;
}

bool Presentation::StepFrame(Engine::Core::Application& app) {
    if (mode != Mode::Window) {
        app.Step(FixedFrame);
        if (presenter) presenter->Present(app);
        framed = true;
        return true;
    }
    session->PollEvents();
    if (app.InBackground()) {
        // Minimised or hidden: nothing to see, so nothing is drawn or stepped; the event that
        // brings the window back returns the game from the background (its OnBackgroundChanged).
        session->WaitForEvents(BackgroundWaitMs);
        wasInBackground = true;
        return false;
    }
    const double now = app.Clock().RealtimeSinceStartup();
    // The first frame back is an ordinary one: the game accounts for the time away itself.
    if (wasInBackground) lastRealtime = now - FixedFrame;
    wasInBackground = false;
    app.Step(now - lastRealtime);
    lastRealtime = now;
    // The window paces the loop: vsync, or EndFrame's own 60 Hz wait.
    presenter->Present(app);
    framed = true;
    return true;
}

void Presentation::ShowWarning(Engine::Core::Application& app, const std::string& title, const std::string& text) {
    if (mode != Mode::Window) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window->Window()) != 0)
        Engine::Core::Log::Warning("The message box cannot be shown: {}", SDL_GetError());
    lastRealtime = app.Clock().RealtimeSinceStartup();
}

void Presentation::RaiseWindow() {
    if (mode != Mode::Window) return;
    SDL_RestoreWindow(window->Window());
    SDL_RaiseWindow(window->Window());
}

bool Presentation::Finish(std::string& error) {
    if (mode != Mode::Screenshot) return true;
    if (!framed) {
        error = "no frame was drawn for the screenshot";
        return false;
    }
    return software->SaveScreenshot(options.screenshotFile, error);
}

}  // namespace App
