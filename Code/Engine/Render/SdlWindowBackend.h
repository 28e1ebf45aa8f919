#pragma once
// The game's window: resizable, 450 x 800 points (a phone held upright) unless told otherwise,
// high-DPI aware (Width/Height are drawable pixels; PixelScale is pixels per window point).
// It draws with the accelerated renderer and vsync where there is a GPU, else with SDL's
// software renderer; without vsync EndFrame sleeps so frames come at most 60 times a second.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Render/SdlRendererBackend.h"

struct SDL_Window;

namespace Engine::Render {

struct WindowOptions {
    std::string title = "Idle Academy";
    int width = 450;
    int height = 800;
    bool vsync = true;
    bool softwareOnly = false;  // skip the GPU renderer
};

class SdlWindowBackend final : public SdlRendererBackend {
public:
    // The window, or null with the reason when no display (or no renderer) is available.
    static std::unique_ptr<SdlWindowBackend> Create(const WindowOptions& options, std::string& error);
    ~SdlWindowBackend() override;

    int Width() const override { return drawableWidth; }
    int Height() const override { return drawableHeight; }
    float PixelScale() const override { return pixelScale; }
    void EndFrame() override;
    // Seconds the last EndFrame spent waiting for the frame's turn: the 60 Hz sleep without
    // vsync, the present (which blocks until the screen takes the frame) with it.
    double LastPacingWait() const { return lastPacingWait; }
    // With vsync, finish the frame's drawing before the present (a GL renderer draws when told
    // to present), so the wait measured is only the wait: for the frame log, at some cost of
    // overlap between processor and GPU.
    void SetFinishBeforePresent(bool on) { finishBeforePresent = on; }

    // The picture the system shows for the window (its title bar, the task bar): a picture
    // file (an SVG is rendered IconSize pixels square). False with the reason.
    static constexpr int IconSize = 128;
    bool SetIcon(const std::filesystem::path& file, std::string& error);

    // Reads the window's drawable size again (the window host calls it when the size changes).
    void OnResized();
    SDL_Window* Window() const { return window; }
    uint32_t WindowId() const;
    bool IsSoftware() const { return software; }
    bool HasVsync() const { return vsync; }

private:
    SdlWindowBackend() = default;

    SDL_Window* window = nullptr;
    int drawableWidth = 0;
    int drawableHeight = 0;
    float pixelScale = 1;
    bool software = false;
    bool vsync = false;
    std::chrono::steady_clock::time_point nextFrame{};
    double lastPacingWait = 0;
    bool finishBeforePresent = false;
    void (*glFinish)() = nullptr;  // the GL renderer's, when it is one
};

}  // namespace Engine::Render
