/*
 * Sorts SDL events by type, converts their coordinates and queues at most one InputEvent for each,
 * so the system receives them in SDL's order. SetScreen must follow a change of the drawable,
 * because the stored height flips y for mouse and touch alike.
 */
#include "Engine/Input/SdlInputSource.h"

#include <SDL.h>

#include "Engine/Input/InputSystem.h"

namespace Engine::Input {

void SdlInputSource::SetScreen(int pixelWidth, int pixelHeight, float pixelsPerPoint) {
    // Sizes and scales of zero or less become 1, so positions can't collapse to zero or change
    // sign.
    width = static_cast<float>(pixelWidth > 0 ? pixelWidth : 1);
    height = static_cast<float>(pixelHeight > 0 ? pixelHeight : 1);
    scale = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

void SdlInputSource::OnWindowEvent(const SDL_Event& e) {
    using K = InputEvent::Kind;
    const auto mouse = [&](int x, int y) {
        // Points are scaled before the flip because height is in pixels: at height 1600 and scale
        // 2, (100, 200) becomes (200, 1200).
        return Core::Vec2{static_cast<float>(x) * scale, height - static_cast<float>(y) * scale};
    };
    const auto finger = [&](float x, float y) { return Core::Vec2{x * width, (1.0f - y) * height}; };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            input.Queue(InputEvent::Pointer(K::PointerMove, mouse(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            input.Queue(InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp,
                                            mouse(e.button.x, e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // preciseY keeps the fractions of a smooth wheel; the whole-notch y serves when it is
            // 0.
            float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            // A purely horizontal scroll leaves 0 here and queues nothing.
            if (notches != 0) input.Queue(InputEvent::Wheel(notches));
            break;
        }
        case SDL_KEYDOWN: {
            // The keyboard's zoom: + and - are a wheel notch each (held, they repeat).
            const SDL_Keycode key = e.key.keysym.sym;
            // On common layouts = is the + key without Shift, so zooming in needs no modifier.
            if (key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_KP_PLUS)
                input.Queue(InputEvent::Wheel(1));
            else if (key == SDLK_MINUS || key == SDLK_KP_MINUS)
                input.Queue(InputEvent::Wheel(-1));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            const K kind = e.type == SDL_FINGERDOWN ? K::TouchDown : e.type == SDL_FINGERUP ? K::TouchUp : K::TouchMove;
            input.Queue(
                InputEvent::Touch(kind, static_cast<int64_t>(e.tfinger.fingerId), finger(e.tfinger.x, e.tfinger.y)));
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine::Input
