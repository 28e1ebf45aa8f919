#pragma once
// A finger from code, for taps a test or the command line makes: a press and a release at a
// pixel of the picture (from its top-left), delivered as the window delivers a real one. The
// UI gets it as the window's pointer router gives it (the sprite UI first, then the UI
// documents; the release goes where the press went), and the game's own input gets it as well,
// through the scripted input source (whose pixels count from the bottom-left), as the window's
// input source gets every event: the game itself tells a tap on the UI from one on the world.
#include "Engine/Core/Math.h"

namespace Engine::Core {
class Application;
}

namespace Engine::Platform {

class ScriptedPointer {
public:
    ScriptedPointer(Core::Application& app, int pictureHeight) : app(app), height(pictureHeight) {}

    void Press(Core::Vec2 pixel);
    // At the pixel of the press.
    void Release();

    // The last press was taken by the sprite UI or the UI documents.
    bool PressTakenByUi() const { return owner != Owner::None; }

private:
    enum class Owner { None, SpriteUi, Documents };

    Core::Application& app;
    int height = 0;
    Owner owner = Owner::None;
    Core::Vec2 at{};
    bool pressed = false;
};

}  // namespace Engine::Platform
