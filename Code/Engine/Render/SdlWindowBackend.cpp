/*
 * Opens the game's window, picks a renderer for it and paces its frames. Create starts the video
 * subsystem, makes the window, tries the accelerated renderer unless told not to, falls back to
 * the software one, then hands the result to the base class through Attach. What the renderer
 * really offers, not what was asked for, decides how EndFrame waits. OnResized refreshes the
 * drawable size and pixel scale, first from Create and again after a size change.
 */
#include "Engine/Render/SdlWindowBackend.h"

#include <SDL.h>

#include <string_view>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Render/ImageLoader.h"

namespace Engine::Render {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowOptions& o, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend());
    b->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window) {
        error = std::string("no window: ") + SDL_GetError();
        // The destructor leaves the video subsystem alone when there is no window, so it is given
        // back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* r = nullptr;
    if (!o.softwareOnly)
        r = SDL_CreateRenderer(b->window, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!r) {
        if (!o.softwareOnly) Core::Log::Info("No GPU renderer ({}); drawing in software", SDL_GetError());
        r = SDL_CreateRenderer(b->window, -1, SDL_RENDERER_SOFTWARE);
        b->software = true;
    }
    if (!r) {
        error = std::string("no renderer: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // Vsync may have been asked for and not granted. EndFrame chooses between the blocking present
    // and its own sleep by this flag.
    b->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (info.name && std::string_view(info.name).starts_with("opengl"))
        b->glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    b->Attach(r);
    b->OnResized();
    Core::Log::Info("Window {}x{} pixels (scale {}), renderer {}{}", b->drawableWidth, b->drawableHeight, b->pixelScale,
                    info.name ? info.name : "?", b->vsync ? ", vsync" : "");
    return b;
}

SdlWindowBackend::~SdlWindowBackend() {
    // Runs while the window still exists, since an SDL renderer belongs to its window.
    DestroyAll();
    if (window) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

uint32_t SdlWindowBackend::WindowId() const {
    return window ? SDL_GetWindowID(window) : 0;
}

bool SdlWindowBackend::SetIcon(const std::filesystem::path& file, std::string& error) {
    Image icon;
    if (!ImageLoader::Load(file, icon, error, IconSize, IconSize)) return false;
    // The surface borrows icon.rgba instead of copying it, so icon must outlive the surface.
    // RGBA32 means the bytes R, G, B, A in memory on either byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("no surface for the icon: ") + SDL_GetError();
        return false;
    }
    // SDL copies the pixels.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
    return true;
}

void SdlWindowBackend::OnResized() {
    if (!renderer || !window) return;
    SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // 900 drawable pixels across a 450-point window give 2. A width of 0 gives 1 rather than a
    // division by zero.
    pixelScale = w > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(w) : 1.0f;
}

void SdlWindowBackend::EndFrame() {
    if (!renderer) return;
    using clock = std::chrono::steady_clock;
    if (vsync && finishBeforePresent) {
        // SDL batches draw calls; the flush hands them to the driver, and glFinish then blocks
        // until they are drawn.
        SDL_RenderFlush(renderer);
        if (glFinish) glFinish();
    }
    const auto presented = clock::now();
    SDL_RenderPresent(renderer);
    if (vsync) {
        lastPacingWait = std::chrono::duration<double>(clock::now() - presented).count();
        return;
    }
    // No vsync: pace to 60 frames a second. A frame that ran late starts the count again
    // rather than rushing the next ones.
    const auto frame = std::chrono::microseconds(16667);
    const auto now = clock::now();
    // nextFrame still holds the previous deadline here. With a deadline of 100 ms, arriving at 110
    // keeps the rhythm and sleeps until 116.667; arriving at 120 is more than a frame late, so the
    // next deadline is 136.667.
    if (nextFrame == clock::time_point{} || now > nextFrame + frame) nextFrame = now;
    nextFrame += frame;
    std::this_thread::sleep_until(nextFrame);
    lastPacingWait = std::chrono::duration<double>(clock::now() - now).count();
}

}  // namespace Engine::Render
