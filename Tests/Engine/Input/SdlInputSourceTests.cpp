// The SDL source turns recorded window events into the same action phases and values as the
// scripted source gives for the same gestures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Input/InputTestSupport.h"
#include "Engine/Input/SdlInputSource.h"
#include "Support/SdlEvents.h"

using namespace InputTests;
using Engine::Core::Vec2;
using namespace SdlEvents;

namespace {

// A 400 x 800 pixel window of 200 x 400 points (two pixels a point, as on a high-DPI screen).
constexpr int Width = 400, Height = 800;

// Runs the same gesture through both sources, frame by frame, and compares the journals.
void ExpectSameActions(const std::vector<std::function<void(SdlInputSource&)>>& sdlFrames,
                       const std::vector<std::function<void(ScriptedInputSource&)>>& scriptedFrames) {
    // Both lists are walked with one index, so they must be equally long; entry i holds the input
    // given just before frame i.
    ASSERT_EQ(sdlFrames.size(), scriptedFrames.size());
    // Two separate apps, so that neither source feeds the other's actions or journal.
    InputScene fromSdl, fromScript;
    SdlInputSource sdl(fromSdl.System());
    sdl.SetScreen(Width, Height, 2);
    for (size_t i = 0; i < sdlFrames.size(); ++i) {
        sdlFrames[i](sdl);
        scriptedFrames[i](fromScript.script);
        const Lines a = fromSdl.Frame(), b = fromScript.Frame();
        EXPECT_EQ(a, b) << "frame " << i;
        // Two empty journals would also be equal, so this makes sure that the gesture reached the
        // actions in each frame.
        EXPECT_FALSE(a.empty()) << "frame " << i << " did nothing";
    }
}

}  // namespace

// The mouse events are in points from the top left, the scripted positions in pixels from the
// bottom left. (50, 350) doubles to (100, 700), and 800 - 700 gives (100, 100). In the same way
// (55, 349) becomes (110, 102) and (60, 349) becomes (120, 102).
TEST(SdlInputSource, AMouseDragIsTheScriptedDrag) {
    ExpectSameActions({[](SdlInputSource& s) { s.OnWindowEvent(Motion(50, 350)); },
                       [](SdlInputSource& s) {
                           // Press and move fall in one frame, as in the scripted list, so the
                           // journals must also agree on how both are handled within a single
                           // step.
                           s.OnWindowEvent(Button(SDL_MOUSEBUTTONDOWN, 50, 350));
                           s.OnWindowEvent(Motion(55, 349));
                           // The right button and the mouse SDL makes up from a touch are not the pointer.
                           s.OnWindowEvent(Button(SDL_MOUSEBUTTONUP, 55, 349, SDL_BUTTON_RIGHT));
                           // Were this event taken, the pointer would jump to the pixel (0, 800)
                           // and the positions of this frame would differ.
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

// A plain notch counts as +1. The true in Wheel(1, true) marks the flipped scroll direction, so
// the same 1 has to arrive as -1.
TEST(SdlInputSource, WheelNotchesAreTheScriptedScrollInEitherScrollDirection) {
    ExpectSameActions({[](SdlInputSource& s) { s.OnWindowEvent(Wheel(1)); },
                       [](SdlInputSource& s) { s.OnWindowEvent(Wheel(1, true)); },
                       [](SdlInputSource& s) {
                           // Notches of one frame add up: 2 + 1 must equal a single scripted
                           // scroll of 3.
                           s.OnWindowEvent(Wheel(2));
                           s.OnWindowEvent(Wheel(1));
                       }},
                      {[](ScriptedInputSource& s) { s.Scroll(1); }, [](ScriptedInputSource& s) { s.Scroll(-1); },
                       [](ScriptedInputSource& s) { s.Scroll(3); }});
}

TEST(SdlInputSource, PlusAndMinusKeysAreWheelNotchesAndOtherKeysNothing) {
    ExpectSameActions({[](SdlInputSource& s) { s.OnWindowEvent(Key(SDLK_PLUS)); },
                       [](SdlInputSource& s) {
                           // The two minus keys give -1 each, so -2 in all, and the letter key
                           // adds nothing to it.
                           s.OnWindowEvent(Key(SDLK_MINUS));
                           s.OnWindowEvent(Key(SDLK_KP_MINUS));
                           s.OnWindowEvent(Key(SDLK_a));
                       },
                       [](SdlInputSource& s) {
                           // The equals key shares its place with plus on a US layout and counts
                           // as a notch up, so with the keypad's plus the sum is 2.
                           s.OnWindowEvent(Key(SDLK_EQUALS));
                           s.OnWindowEvent(Key(SDLK_KP_PLUS));
                       }},
                      {[](ScriptedInputSource& s) { s.Scroll(1); }, [](ScriptedInputSource& s) { s.Scroll(-2); },
                       [](ScriptedInputSource& s) { s.Scroll(2); }});
}

TEST(SdlInputSource, ATwoFingerPinchIsTheScriptedPinch) {
    ExpectSameActions({[](SdlInputSource& s) {
                           // Fingers come as fractions of the window, so the two pixels a point
                           // play no part here: 0.25 * 400 = 100 across, and 0.875 * 800 = 700
                           // down, which is 100 from the bottom.
                           s.OnWindowEvent(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.875f));
                           s.OnWindowEvent(Finger(SDL_FINGERDOWN, 12, 0.75f, 0.875f));
                           // Touches SDL makes up from the mouse are dropped.
                           s.OnWindowEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
                       },
                       [](SdlInputSource& s) {
                           // 0.3125 * 400 = 125 and 0.6875 * 400 = 275, so each finger moves 25
                           // pixels towards the other.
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
    // The comparison above would also hold if both sources led to the same wrong value, so this
    // part checks the journal against a fixed line.
    SdlInputSource sdl(scene.System());
    sdl.SetScreen(Width, Height, 2);
    sdl.OnWindowEvent(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.875f));
    sdl.OnWindowEvent(Finger(SDL_FINGERDOWN, 12, 0.75f, 0.875f));
    // Gives the pinch a frame with the fingers at their starting distance, 300 - 100 = 200 pixels.
    // Without it there would be no earlier distance to compare with.
    scene.Frame();
    sdl.OnWindowEvent(Finger(SDL_FINGERMOTION, 11, 0.3125f, 0.875f));
    sdl.OnWindowEvent(Finger(SDL_FINGERMOTION, 12, 0.6875f, 0.875f));
    // The distance is now 275 - 125 = 150, and 200 - 150 gives 50, so fingers coming together read
    // as positive. back() relies on pinch writing the last line of the frame; it is also the last
    // action in GameActions.
    EXPECT_EQ(scene.Frame().back(), "pinch Performed 50");
}
