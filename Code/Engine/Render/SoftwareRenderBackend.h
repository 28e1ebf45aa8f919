#pragma once
// Draws into pixels in memory with SDL's software renderer: no display, no video driver, the
// same pixels for the same draw lists on every machine. Used by `academy --screenshot FILE`
// and by tests. ReadPixels returns what has been drawn so far (after EndFrame: the frame).
#include <filesystem>
#include <string>

#include "Engine/Render/SdlRendererBackend.h"

struct SDL_Surface;

namespace Engine::Render {

class SoftwareRenderBackend final : public SdlRendererBackend {
public:
    SoftwareRenderBackend(int width = 720, int height = 1280);
    ~SoftwareRenderBackend() override;

    int Width() const override { return width; }
    int Height() const override { return height; }
    void EndFrame() override;
    bool ReadPixels(Image& out) override;
    // ReadPixels, written as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

private:
    int width, height;
    SDL_Surface* surface = nullptr;
};

}  // namespace Engine::Render
