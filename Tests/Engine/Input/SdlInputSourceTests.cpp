// The SDL source turns recorded window events into the same action phases and values as the
// scripted source gives for the same gestures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Input/InputTestSupport.h"
#include "Engine/Input/SdlInputSource.h"

using namespace InputTests;
using Engine::Core::Vec2;

namespace {

// A 400 x 800 pixel window of 200 x 400 points (two pixels a point, as on a high-DPI screen).
constexpr int Width = 400, Height = 800;

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Wheel(int y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// x and y are fractions of the window from its top-left, as SDL reports fingers.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Runs the same gesture through both sources, frame by frame, and compares the journals.
void ExpectSameActions(const std::vector<std::function<void(SdlInputSource&)>>& sdlFrames,
                       const std::vector<std::function<void(ScriptedInputSource&)>>& scriptedFrames) {
    ASSERT_EQ(sdlFrames.size(), scriptedFrames.size());
    InputScene fromSdl, fromScript;
    SdlInputSource sdl(fromSdl.System());
    sdl.SetScreen(Width, Height, 2);
    for (size_t i = 0; i < sdlFrames.size(); ++i) {
        sdlFrames[i](sdl);
        scriptedFrames[i](fromScript.script);
        const Lines a = fromSdl.Frame(), b = fromScript.Frame();
        EXPECT_EQ(a, b) << "frame " << i;
        EXPECT_FALSE(a.empty()) << "frame " << i << " did nothing";
    }
}

}  // namespace

TEST(SdlInputSource, AMouseDragIsTheScriptedDrag) {
    ExpectSameActions({[](SdlInputSource& s) { s.OnWindowEvent(Motion(50, 350)); },
                       [](SdlInputSource& s) {
                           s.OnWindowEvent(Button(SDL_MOUSEBUTTONDOWN, 50, 350));
                           s.OnWindowEvent(Motion(55, 349));
                           // The right button and the mouse SDL makes up from a touch are not the pointer.
                           s.OnWindowEvent(Button(SDL_MOUSEBUTTONUP, 55, 349, SDL_BUTTON_RIGHT));
                           s.OnWindowEvent(Motion(0, 0, SDL_TOUCH_MOUSEID));
                       },
                       [](SdlInputSource& s) { s.OnWindowEvent(Motion(60, 349)); },
                       [](SdlInputSource& s) { s.OnWindowEvent(Button(SDL_MOUSEBUTTONUP, 60, 349)); }},
                      {[](ScriptedInputSource& s) {
                           s.MovePointer({100, 100});
                       },
                       [](ScriptedInputSource& s) {
                           s.PressPointer({100, 100});
                           s.MovePointer({110, 102});
                       },
                       [](ScriptedInputSource& s) {
                           s.MovePointer({120, 102});
                       },
                       [](ScriptedInputSource& s) {
                           s.ReleasePointer({120, 102});
                       }});
}

TEST(SdlInputSource, WheelNotchesAreTheScriptedScrollInEitherScrollDirection) {
    ExpectSameActions({[](SdlInputSource& s) { s.OnWindowEvent(Wheel(1)); },
                       [](SdlInputSource& s) { s.OnWindowEvent(Wheel(1, true)); },
                       [](SdlInputSource& s) {
                           s.OnWindowEvent(Wheel(2));
                           s.OnWindowEvent(Wheel(1));
                       }},
                      {[](ScriptedInputSource& s) { s.Scroll(1); }, [](ScriptedInputSource& s) { s.Scroll(-1); },
                       [](ScriptedInputSource& s) { s.Scroll(3); }});
}

TEST(SdlInputSource, PlusAndMinusKeysAreWheelNotchesAndOtherKeysNothing) {
    ExpectSameActions({[](SdlInputSource& s) { s.OnWindowEvent(Key(SDLK_PLUS)); },
                       [](SdlInputSource& s) {
                           s.OnWindowEvent(Key(SDLK_MINUS));
                           s.OnWindowEvent(Key(SDLK_KP_MINUS));
                           s.OnWindowEvent(Key(SDLK_a));
                       },
                       [](SdlInputSource& s) {
                           s.OnWindowEvent(Key(SDLK_EQUALS));
                           s.OnWindowEvent(Key(SDLK_KP_PLUS));
                       }},
                      {[](ScriptedInputSource& s) { s.Scroll(1); }, [](ScriptedInputSource& s) { s.Scroll(-2); },
                       [](ScriptedInputSource& s) { s.Scroll(2); }});
}

TEST(SdlInputSource, ATwoFingerPinchIsTheScriptedPinch) {
    ExpectSameActions({[](SdlInputSource& s) {
                           s.OnWindowEvent(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.875f));
                           s.OnWindowEvent(Finger(SDL_FINGERDOWN, 12, 0.75f, 0.875f));
                           // Touches SDL makes up from the mouse are dropped.
                           s.OnWindowEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
                       },
                       [](SdlInputSource& s) {
                           s.OnWindowEvent(Finger(SDL_FINGERMOTION, 11, 0.3125f, 0.875f));
                           s.OnWindowEvent(Finger(SDL_FINGERMOTION, 12, 0.6875f, 0.875f));
                       },
                       [](SdlInputSource& s) { s.OnWindowEvent(Finger(SDL_FINGERUP, 12, 0.6875f, 0.875f)); },
                       [](SdlInputSource& s) { s.OnWindowEvent(Finger(SDL_FINGERUP, 11, 0.3125f, 0.875f)); }},
                      {[](ScriptedInputSource& s) {
                           s.TouchDown(11, {100, 100});
                           s.TouchDown(12, {300, 100});
                       },
                       [](ScriptedInputSource& s) {
                           s.TouchMove(11, {125, 100});
                           s.TouchMove(12, {275, 100});
                       },
                       [](ScriptedInputSource& s) {
                           s.TouchUp(12, {275, 100});
                       },
                       [](ScriptedInputSource& s) {
                           s.TouchUp(11, {125, 100});
                       }});

    // And the pinch itself read what the fingers did: they came 50 pixels closer.
    InputScene scene;
    SdlInputSource sdl(scene.System());
    sdl.SetScreen(Width, Height, 2);
    sdl.OnWindowEvent(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.875f));
    sdl.OnWindowEvent(Finger(SDL_FINGERDOWN, 12, 0.75f, 0.875f));
    scene.Frame();
    sdl.OnWindowEvent(Finger(SDL_FINGERMOTION, 11, 0.3125f, 0.875f));
    sdl.OnWindowEvent(Finger(SDL_FINGERMOTION, 12, 0.6875f, 0.875f));
    EXPECT_EQ(scene.Frame().back(), "pinch Performed 50");
}
