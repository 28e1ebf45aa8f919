#pragma once
// Every canvas of one application (Application::Global): draws them, lowest sortingOrder
// first, and routes the pointer to their buttons, topmost canvas first.
//
// Pointer positions are screen pixels from the bottom-left, y up (as for the camera). Each
// call returns whether the sprite UI took the pointer (something that takes hits was under it),
// so world taps can be ignored there.
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/DrawList.h"

namespace Engine::Render {
class IRenderBackend;
class TextureCache;
}  // namespace Engine::Render

namespace Engine::UI::SpriteUI {

class Button;
class Canvas;
class Graphic;

class SpriteUISystem {
public:
    static SpriteUISystem& Current();

    // Tells every canvas the screen size, then draws the root canvases.
    void Emit(Render::DrawList& list, Render::TextureCache& textures, int screenWidth, int screenHeight);

    Graphic* HitTest(Core::Vec2 screen, Button** button = nullptr) const;
    bool PointerDown(Core::Vec2 screen);
    bool PointerUp(Core::Vec2 screen);
    bool PointerMove(Core::Vec2 screen);
    Button* Hovered() const { return hovered; }

    void Add(Canvas* c);
    void Remove(Canvas* c);
    void Forget(Button* b);
    // A texture of a graphic that is gone. It is destroyed at the next Emit on that backend
    // (by then certainly alive), never at once: the backend may already be gone.
    void DiscardTexture(const Render::IRenderBackend* backend, Render::TextureId texture);

private:
    void SortCanvases() const;

    mutable std::vector<Canvas*> canvases;
    Button* pressed = nullptr;
    Button* hovered = nullptr;
    std::vector<std::pair<const Render::IRenderBackend*, Render::TextureId>> discarded;
};

}  // namespace Engine::UI::SpriteUI
