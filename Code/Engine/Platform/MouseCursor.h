#pragma once
// The mouse pointer's look: a picture with a hotspot (pixels from the picture's top-left), or
// one of the system's cursors. Cursors made from pictures are kept for reuse, so switching
// between a few looks (default, clickable, loading) makes each only once. Without a display
// (headless, tests) every call does nothing and returns false.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "Engine/Core/Math.h"
#include "Engine/Render/IRenderBackend.h"

struct SDL_Cursor;

namespace Engine::Render {
class Sprite;
}

namespace Engine::Platform {

enum class SystemCursor { Arrow, Hand, Wait, IBeam, Crosshair };

class MouseCursor {
public:
    MouseCursor() = default;
    ~MouseCursor();
    MouseCursor(const MouseCursor&) = delete;
    MouseCursor& operator=(const MouseCursor&) = delete;

    // Whether there is a display to show a cursor on.
    static bool Available();

    bool SetImage(const Render::Image& image, int hotspotX, int hotspotY);
    // A picture below the data root (loaded once per picture and hotspot).
    bool SetSprite(const Render::Sprite* sprite, const std::filesystem::path& dataRoot, Core::Vec2 hotspot);
    bool SetSystem(SystemCursor cursor);

private:
    SDL_Cursor* Make(const Render::Image& image, int hotspotX, int hotspotY);
    bool Show(SDL_Cursor* cursor);

    std::unordered_map<std::string, SDL_Cursor*> cursors;
    SDL_Cursor* loose = nullptr;  // from SetImage, freed when replaced
};

}  // namespace Engine::Platform
