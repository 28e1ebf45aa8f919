// The window's icon: the game's own picture (an SVG below Data) rendered and handed to the
// window, here under SDL's dummy video driver; a missing picture is refused with its name, and
// the window keeps the system's icon.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/SdlWindowBackend.h"

using Engine::Render::SdlWindowBackend;

TEST(WindowIcon, TheShippedIconIsSetAndAMissingOneIsRefusedWithItsName) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    Engine::Render::WindowOptions options;
    options.softwareOnly = true;
    auto window = SdlWindowBackend::Create(options, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(window->SetIcon(ACADEMY_SOURCE_DATA "/Art/UI/App/window_icon.svg", error)) << error;
    EXPECT_FALSE(window->SetIcon(ACADEMY_SOURCE_DATA "/Art/UI/App/no_such_icon.svg", error));
    EXPECT_NE(error.find("no_such_icon.svg"), std::string::npos) << error;
}
