#pragma once
// Reads pictures into RGBA pixels: PNG and JPEG through SDL_image, SVG through librsvg
// (rendered at the size asked for, or at its own size).
#include <filesystem>
#include <string>

#include "Engine/Render/IRenderBackend.h"

namespace Engine::Render {

class ImageLoader {
public:
    // False, with a message naming the file, when it cannot be read.
    static bool Load(const std::filesystem::path& file, Image& out, std::string& error, int svgWidth = 0,
                     int svgHeight = 0);
    struct Size {
        int width = 0, height = 0;
    };
    // An SVG rendered at its own size times svgScale, a bitmap at its own size; authored is the
    // size before scaling (the bitmap's own).
    static bool LoadScaled(const std::filesystem::path& file, float svgScale, Image& out, Size& authored,
                           std::string& error);
    // Writes RGBA pixels as a PNG file (replacing it).
    static bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);

private:
    static bool LoadBitmap(const std::filesystem::path& file, Image& out, std::string& error);
};

}  // namespace Engine::Render
