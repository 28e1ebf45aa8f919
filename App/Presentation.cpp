#include "Presentation.h"

#include <chrono>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Platform/PointerRouter.h"
#include "Engine/Platform/WindowHost.h"
#include "Engine/Render/FrameLog.h"
#include "Engine/Render/SdlWindowBackend.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiRuntime.h"

namespace App {

namespace {
constexpr double FixedFrame = 1.0 / 60.0;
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
    if (mode == Mode::Window) o.clock = std::make_unique<Engine::Core::SystemClock>();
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
    host = std::make_unique<Engine::Platform::WindowHost>(app, window.get());
    Engine::Render::SdlWindowBackend* w = window.get();
    router = std::make_unique<Engine::Platform::PointerRouter>(
        app,
        [w] {
            return Engine::Core::Vec2Int{w->Width(), w->Height()};
        },
        [w] { return w->PixelScale(); });
    host->AddListener(router.get());
    lastRealtime = app.Clock().RealtimeSinceStartup();
}

void Presentation::Step(Engine::Core::Application& app) {
    if (!frameLog) return StepFrame(app);
    // The busy part: the whole step and draw less the window's wait for its turn.
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    StepFrame(app);
    const auto end = clock::now();
    const double wait = window ? window->LastPacingWait() : 0;
    frameLog->AddFrame(std::chrono::duration<double>(end.time_since_epoch()).count(),
                       std::chrono::duration<double>(end - start).count() - wait);
}

void Presentation::StepFrame(Engine::Core::Application& app) {
    if (mode != Mode::Window) {
        app.Step(FixedFrame);
        if (presenter) presenter->Present(app);
        framed = true;
        return;
    }
    host->PollEvents();
    const double now = app.Clock().RealtimeSinceStartup();
    app.Step(now - lastRealtime);
    lastRealtime = now;
    // The window paces the loop: vsync, or EndFrame's own 60 Hz wait.
    presenter->Present(app);
    framed = true;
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
