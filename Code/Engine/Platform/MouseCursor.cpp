/*
 * Turns pictures and system cursor kinds into SDL cursors and sets them as the pointer. Cursors
 * from sprites and from the system share one map under text keys, while one set from a raw image
 * sits alone in loose, since it has no name to find it by. This class owns them all and frees them
 * in the destructor, and the calls that change the look give up early when there is no usable
 * display.
 */
#include "Engine/Platform/MouseCursor.h"

#include <SDL.h>

#include <cstring>

#include "Engine/Core/Log.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/Sprite.h"

namespace Engine::Platform {

MouseCursor::~MouseCursor() {
    if (!Available()) return;  // SDL frees cursors with the video subsystem
    // The default cursor goes back first, so none of those freed below is still in use. The map
    // can hold nulls from failed attempts, which SDL_FreeCursor ignores.
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [key, c] : cursors) SDL_FreeCursor(c);
    if (loose) SDL_FreeCursor(loose);
}

bool MouseCursor::Available() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL's stand-in drivers have no pointer to dress.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

SDL_Cursor* MouseCursor::Make(const Render::Image& image, int hotspotX, int hotspotY) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    // The surface borrows the image's pixels, four bytes each in rows of width * 4, so the image
    // must outlive it. SDL's cursor keeps its own copy, which is why the surface can go right
    // after.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    SDL_Cursor* c = SDL_CreateColorCursor(s, hotspotX, hotspotY);
    SDL_FreeSurface(s);
    return c;
}

bool MouseCursor::Show(SDL_Cursor* c) {
    if (!c) return false;
    SDL_SetCursor(c);
    return true;
}

bool MouseCursor::SetImage(const Render::Image& image, int hotspotX, int hotspotY) {
    if (!Available()) return false;
    SDL_Cursor* c = Make(image, hotspotX, hotspotY);
    if (!Show(c)) return false;
    // The old cursor is freed only once the new one is showing. When making the new one fails, the
    // old one stays in place.
    if (loose) SDL_FreeCursor(loose);
    loose = c;
    return true;
}

bool MouseCursor::SetSprite(const Render::Sprite* sprite, const std::filesystem::path& dataRoot, Core::Vec2 hotspot) {
    if (!Available() || !sprite) return false;
    // The hotspot loses its fraction before it enters the key: (7.9, 3.2) on a.png gives
    // "a.png@7,3", and the same picture with another hotspot is a separate cursor.
    const int hx = static_cast<int>(hotspot.x), hy = static_cast<int>(hotspot.y);
    const std::string key = sprite->Path() + "@" + std::to_string(hx) + "," + std::to_string(hy);
    auto it = cursors.find(key);
    if (it == cursors.end()) {
        Render::Image image;
        std::string error;
        SDL_Cursor* c = nullptr;
        if (Render::ImageLoader::Load(dataRoot / sprite->Path(), image, error)) c = Make(image, hx, hy);
        if (!c) Core::Log::Warning("Cursor not made: {}", error.empty() ? SDL_GetError() : error);
        // A failure is stored as null too, so the file is not read again and the warning comes
        // once per key.
        it = cursors.emplace(key, c).first;
    }
    return Show(it->second);
}

bool MouseCursor::SetSystem(SystemCursor cursor) {
    if (!Available()) return false;
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (cursor) {
        case SystemCursor::Arrow:
            id = SDL_SYSTEM_CURSOR_ARROW;
            break;
        case SystemCursor::Hand:
            id = SDL_SYSTEM_CURSOR_HAND;
            break;
        case SystemCursor::Wait:
            id = SDL_SYSTEM_CURSOR_WAIT;
            break;
        case SystemCursor::IBeam:
            id = SDL_SYSTEM_CURSOR_IBEAM;
            break;
        case SystemCursor::Crosshair:
            id = SDL_SYSTEM_CURSOR_CROSSHAIR;
            break;
    }
    // The prefix keeps these apart from picture keys, which end in "@x,y".
    const std::string key = "system:" + std::to_string(static_cast<int>(id));
    auto it = cursors.find(key);
    if (it == cursors.end()) it = cursors.emplace(key, SDL_CreateSystemCursor(id)).first;
    return Show(it->second);
}

}  // namespace Engine::Platform
