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
    // Writes RGBA pixels as a PNG file (replacing it).
    static bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);
};

}  // namespace Engine::Render
