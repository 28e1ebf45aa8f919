#pragma once
// Turns the window's mouse, touch and wheel events into pointer input of the sprite UI and the
// UI documents. The sprite UI draws on top, so it is asked first; a press goes to whichever
// took it, and its moves and release follow it there. Only one pointer drives the UI at a
// time (the mouse, or the first finger down). The mouse events SDL makes up from touches are
// ignored, since the touches themselves arrive too. Window points are turned into drawable
// pixels with the window's pixel scale.
//
// Taps that neither takes belong to the world: OverUi() tells the world's input whether the
// pointer's last press was taken.
#include <cstdint>
#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Platform/IWindowEventListener.h"

namespace Engine::Core {
class Application;
}

namespace Engine::Platform {

class PointerRouter final : public IWindowEventListener {
public:
    // drawableSize: the window's drawable size in pixels; pixelScale: pixels per window point.
    PointerRouter(Core::Application& app, std::function<Core::Vec2Int()> drawableSize,
                  std::function<float()> pixelScale);

    void OnWindowEvent(const SDL_Event& event) override;
    bool LastPressTaken() const { return lastPressTaken; }

private:
    enum class Owner { None, SpriteUi, Documents };
    void Down(Core::Vec2 pixels, int button);
    void Move(Core::Vec2 pixels);
    void Up(Core::Vec2 pixels, int button);
    Core::Vec2 FromPoints(int x, int y) const;
    Core::Vec2 FromTouch(float x, float y) const;

    Core::Application& app;
    std::function<Core::Vec2Int()> drawableSize;
    std::function<float()> pixelScale;
    Owner owner = Owner::None;
    bool pressed = false;
    bool lastPressTaken = false;
    int64_t finger = -1;     // the finger that drives the UI, or -1
    Core::Vec2 lastPointer;  // where the wheel scrolls
};

}  // namespace Engine::Platform
