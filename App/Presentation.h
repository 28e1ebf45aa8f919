#pragma once
// Where the academy's frames go, and how its loop is paced:
//   a window (when a display is there and --headless is not given): SDL's window with the
//     game's icon, its events through the window session (focus, background, resize, quit,
//     then the pointer to the UI and the pointer, wheel, touches and keys to the game's
//     input), the system clock, a random source seeded from the system's entropy, real-time
//     steps, SDL_mixer sound, and a drawn frame after every step; in the background
//     (minimised or hidden) nothing is stepped or drawn and the loop sleeps in SDL's event wait;
//   a screenshot (--screenshot FILE): fixed 1/60 s steps, each frame drawn by the software
//     renderer, the last one written to FILE as a PNG; no display is needed;
//   nothing (--headless, or no display): fixed 1/60 s steps as fast as the machine allows.
// In every case the UI documents are set up before the first scene is made, so layouts, styles
// and pointer routing work headless too.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"

namespace Engine::Platform {
class FramePresenter;
class WindowSession;
}  // namespace Engine::Platform
namespace Engine::Render {
class FrameLog;
class IRenderBackend;
class SdlWindowBackend;
class SoftwareRenderBackend;
class TextureCache;
}  // namespace Engine::Render

namespace App {

class Presentation {
public:
    enum class Mode { Headless, Window, Screenshot };
    struct Options {
        bool headless = false;
        std::string screenshotFile;
        int screenshotWidth = 720;
        int screenshotHeight = 1280;
        // Logs every 10 s the frames per second and the busy part of a frame (--frame-log).
        bool frameLog = false;
    };
    static constexpr int DefaultScreenshotFrames = 60;

    // Opens the window here when one is wanted and a display is available.
    explicit Presentation(const Options& options);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    Mode GetMode() const { return mode; }
    // A window in the background waits this long for an event before the loop looks at its
    // interrupt flag again.
    static constexpr int BackgroundWaitMs = 250;

    // The system clock and a random source seeded from the system's entropy for a window;
    // the simulated clock and the fixed seed otherwise.
    Engine::Core::Application::Options ApplicationOptions() const;
    // A screenshot without --frames renders this many.
    void DefaultFrames(std::optional<int>& frames) const;
    // Before the first scene: the UI documents, the sound's data folder and backend, the
    // window's event handling.
    void Attach(Engine::Core::Application& app, const std::filesystem::path& dataRoot);
    // One frame of the main loop; false when the window is in the background, where it
    // waited for events (at most BackgroundWaitMs) instead of stepping and drawing.
    bool Step(Engine::Core::Application& app);
    // A window shows the player a message box with this warning and waits until it is closed;
    // the time it was up is not played. Without a window it does nothing.
    void ShowWarning(Engine::Core::Application& app, const std::string& title, const std::string& text);
    // Brings the window to the front (restored when minimised); without a window nothing.
    void RaiseWindow();
    // After the loop: writes the screenshot. False with the reason.
    bool Finish(std::string& error);

private:
    bool StepFrame(Engine::Core::Application& app);

    Mode mode = Mode::Headless;
    Options options;
    std::unique_ptr<Engine::Render::SdlWindowBackend> window;
    std::unique_ptr<Engine::Render::SoftwareRenderBackend> software;
    Engine::Render::IRenderBackend* backend = nullptr;
    std::unique_ptr<Engine::Render::TextureCache> textures;
    std::unique_ptr<Engine::Platform::FramePresenter> presenter;
    std::unique_ptr<Engine::Platform::WindowSession> session;
    double lastRealtime = 0;
    bool wasInBackground = false;
    bool framed = false;
    std::unique_ptr<Engine::Render::FrameLog> frameLog;
};

}  // namespace App
