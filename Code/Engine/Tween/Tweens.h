#pragma once
// Making tweens. Every tween is played by the TweenManager of Application::Current() from the
// moment it is made (game time, ease OutQuad, one pass, unless set otherwise on its handle).
//
//   Tweens::To(getter, setter, end, seconds)   any value reached through a setter (floats, 2- and
//                                              3-vectors, colours): the UI hooks its styles here
//   Tweens::FromTo(setter, from, to, seconds)  the same from a given start value
//   Tweens::Move/MoveY/LocalMove/.../Scale/RotateZ(transform, ...)
//                                              scene transforms (targeted at and linked to them)
//   Tweens::Shake / ShakeRotation              a shake about the current value
//   Tweens::NewSequence()                      an empty sequence to fill
//
// Shakes: over `duration` the value visits n = max(1, round(vibrato × duration)) swings in
// equal steps and comes back to rest. Swing i has the size strength × d_i × u_i, where d_i is
// (n − i)/n with fadeOut and 1 without, the sign alternates (+ for even i), and δ_i is drawn
// uniformly in [−randomness, +randomness] degrees from the application's random source when the
// shake is made: Full gives u_i = ±cos(δ_i) (above 90 degrees of randomness the sign may flip),
// Harmonic gives u_i = ±(1 + cos δ_i)/2, so every swing keeps its side and at least half its
// size. Shakes ease linearly unless set otherwise.
#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

namespace Engine::Core {
class Transform;
}

namespace Engine::Tween {

class Tweens {
public:
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Core::Vec2()> get, std::function<void(Core::Vec2)> set, Core::Vec2 end,
                    float duration);
    static Tween To(std::function<Core::Vec3()> get, std::function<void(Core::Vec3)> set, Core::Vec3 end,
                    float duration);
    static Tween To(std::function<Core::Color()> get, std::function<void(Core::Color)> set, Core::Color end,
                    float duration);

    static Tween FromTo(std::function<void(float)> set, float from, float to, float duration);
    static Tween FromTo(std::function<void(Core::Vec2)> set, Core::Vec2 from, Core::Vec2 to, float duration);
    static Tween FromTo(std::function<void(Core::Vec3)> set, Core::Vec3 from, Core::Vec3 to, float duration);
    static Tween FromTo(std::function<void(Core::Color)> set, Core::Color from, Core::Color to, float duration);

    static Sequence NewSequence();
    // Calls fn after `seconds` (game time unless SetUpdate(true)).
    static Tween DelayedCall(float seconds, std::function<void()> fn);

    // World position, and its parts.
    static Tween Move(Core::Transform& t, Core::Vec3 end, float duration);
    static Tween MoveX(Core::Transform& t, float end, float duration);
    static Tween MoveY(Core::Transform& t, float end, float duration);
    static Tween LocalMove(Core::Transform& t, Core::Vec3 end, float duration);
    static Tween LocalMoveX(Core::Transform& t, float end, float duration);
    static Tween LocalMoveY(Core::Transform& t, float end, float duration);
    // Local scale: all three axes, one value for all three, or one axis.
    static Tween Scale(Core::Transform& t, Core::Vec3 end, float duration);
    static Tween Scale(Core::Transform& t, float end, float duration);
    static Tween ScaleX(Core::Transform& t, float end, float duration);
    static Tween ScaleY(Core::Transform& t, float end, float duration);
    // Local rotation about the view axis, in degrees (not wrapped: 0 to 360 turns once).
    static Tween RotateZ(Core::Transform& t, float endDegrees, float duration);
    // World position to `end` in `count` hops (at least one) of `height` above the straight line
    // (y is up the screen, a negative height dips); each hop is a parabola over an equal share of
    // the way and of the time. Linear unless eased otherwise: an ease bends the hops and the way
    // together. The end of the tween is `end`, exactly; `end` at the start position hops in place.
    static Tween Jump(Core::Transform& t, Core::Vec3 end, float height, int count, float duration);

    static Tween Shake(std::function<float()> get, std::function<void(float)> set, float duration, float strength,
                       int vibrato = 10, float randomness = 90, bool fadeOut = true,
                       ShakeRandomness mode = ShakeRandomness::Full);
    // Shakes the local rotation about the view axis by up to `strength` degrees.
    static Tween ShakeRotation(Core::Transform& t, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true,
                               ShakeRandomness mode = ShakeRandomness::Full);

    // Kills the tweens of a target (SetTarget or a transform shortcut's transform) or linked object.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    // Runs every tween to its end with its callbacks (tests use it to skip animations).
    static void CompleteAll();
};

}  // namespace Engine::Tween
