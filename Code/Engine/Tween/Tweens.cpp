/*
 * Makes tweens by filling a core in the current application's manager and returning a handle of
 * manager and slot. To and FromTo go through MakeValue, which packs their value type into floats;
 * the transform shortcuts build on To or Shake with lambdas around one transform, and OnTransform
 * then targets and links the result. Jump and Shake fill their core directly. No value moves here:
 * getters and setters are stored for the manager to run later. Killing and completing are passed
 * on to that same manager.
 */
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine::Tween {

namespace {

// Values travel through a tween as up to four floats.
template <class T>
struct Packing;
// In each packing, Pack and Unpack use the same index for the same component, and N is the number
// of floats in use. The primary template has no body, so tweening another type does not compile
// until it gets a specialisation.
template <>
struct Packing<float> {
    static constexpr int N = 1;
    static void Pack(float v, float* o) { o[0] = v; }
    static float Unpack(const float* o) { return o[0]; }
};
template <>
struct Packing<Core::Vec2> {
    static constexpr int N = 2;
    static void Pack(Core::Vec2 v, float* o) {
        o[0] = v.x;
        o[1] = v.y;
    }
    static Core::Vec2 Unpack(const float* o) { return {o[0], o[1]}; }
};
template <>
struct Packing<Core::Vec3> {
    static constexpr int N = 3;
    static void Pack(Core::Vec3 v, float* o) {
        o[0] = v.x;
        o[1] = v.y;
        o[2] = v.z;
    }
    static Core::Vec3 Unpack(const float* o) { return {o[0], o[1], o[2]}; }
};
// Alpha takes the last float and is tweened like the other channels.
template <>
struct Packing<Core::Color> {
    static constexpr int N = 4;
    static void Pack(Core::Color v, float* o) {
        o[0] = v.r;
        o[1] = v.g;
        o[2] = v.b;
        o[3] = v.a;
    }
    static Core::Color Unpack(const float* o) { return {o[0], o[1], o[2], o[3]}; }
};

// Builds the core behind every To and FromTo. With `from` null the start has to come from the
// getter; otherwise it is copied at once, so the pointer need only be valid during this call.
template <class T>
Tween MakeValue(std::function<T()> get, std::function<void(T)> set, const T* from, T end, float duration) {
    TweenManager& m = TweenManager::Current();
    const uint32_t slot = m.Make(TweenKind::Value);
    TweenCore& c = m.At(slot);
    c.components = Packing<T>::N;
    // A negative or NaN duration fails the comparison and becomes 0.
    c.duration = duration > 0 ? duration : 0;
    Packing<T>::Pack(end, c.end);
    if (from) {
        c.hasFrom = true;
        Packing<T>::Pack(*from, c.from);
    }
    // An empty function is left out, not wrapped: the wrapper would count as set, yet throw
    // std::bad_function_call when run.
    if (get) c.get = [get = std::move(get)](float* o) { Packing<T>::Pack(get(), o); };
    if (set) c.set = [set = std::move(set)](const float* o) { set(Packing<T>::Unpack(o)); };
    return Tween(&m, slot);
}

// The shortcuts' lambdas hold the transform by reference, so their tween must not outlive it; the
// link to the owning object ends them together. The target is the transform's address, which is
// what Kill has to be given to match.
Tween OnTransform(Tween t, Core::Transform& transform) {
    return t.SetTarget(&transform).KillWith(transform.Object());
}

}  // namespace

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeValue<float>(std::move(get), std::move(set), nullptr, end, duration);
}
Tween Tweens::To(std::function<Core::Vec2()> get, std::function<void(Core::Vec2)> set, Core::Vec2 end, float duration) {
    return MakeValue<Core::Vec2>(std::move(get), std::move(set), nullptr, end, duration);
}
Tween Tweens::To(std::function<Core::Vec3()> get, std::function<void(Core::Vec3)> set, Core::Vec3 end, float duration) {
    return MakeValue<Core::Vec3>(std::move(get), std::move(set), nullptr, end, duration);
}
Tween Tweens::To(std::function<Core::Color()> get, std::function<void(Core::Color)> set, Core::Color end,
                 float duration) {
    return MakeValue<Core::Color>(std::move(get), std::move(set), nullptr, end, duration);
}

// `from` is a parameter of this call, so its address lives just long enough for MakeValue to copy
// the value.
Tween Tweens::FromTo(std::function<void(float)> set, float from, float to, float duration) {
    return MakeValue<float>(nullptr, std::move(set), &from, to, duration);
}
Tween Tweens::FromTo(std::function<void(Core::Vec2)> set, Core::Vec2 from, Core::Vec2 to, float duration) {
    return MakeValue<Core::Vec2>(nullptr, std::move(set), &from, to, duration);
}
Tween Tweens::FromTo(std::function<void(Core::Vec3)> set, Core::Vec3 from, Core::Vec3 to, float duration) {
    return MakeValue<Core::Vec3>(nullptr, std::move(set), &from, to, duration);
}
Tween Tweens::FromTo(std::function<void(Core::Color)> set, Core::Color from, Core::Color to, float duration) {
    return MakeValue<Core::Color>(nullptr, std::move(set), &from, to, duration);
}

Sequence Tweens::NewSequence() {
    TweenManager& m = TweenManager::Current();
    return Sequence(&m, m.Make(TweenKind::Sequence));
}

// The wait is an interval inside a sequence and the callback is appended behind it, so with 2
// seconds fn sits at time 2 of the timeline.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn) {
    return NewSequence().AppendInterval(seconds).AppendCallback(std::move(fn));
}

Tween Tweens::Move(Core::Transform& t, Core::Vec3 end, float duration) {
    return OnTransform(To([&t] { return t.Position(); }, [&t](Core::Vec3 v) { t.SetPosition(v); }, end, duration), t);
}
// Tweens x alone. The setter reads the position afresh on each step and replaces one part, so 5
// written over (1, 2, 3) gives (5, 2, 3), and a MoveY tween can run beside it. Keeping a copy of
// the start position instead would undo the other tween's steps.
Tween Tweens::MoveX(Core::Transform& t, float end, float duration) {
    return OnTransform(To([&t] { return t.Position().x; },
                          [&t](float v) {
                              Core::Vec3 p = t.Position();
                              p.x = v;
                              t.SetPosition(p);
                          },
                          end, duration),
                       t);
}
Tween Tweens::MoveY(Core::Transform& t, float end, float duration) {
    return OnTransform(To([&t] { return t.Position().y; },
                          [&t](float v) {
                              Core::Vec3 p = t.Position();
                              p.y = v;
                              t.SetPosition(p);
                          },
                          end, duration),
                       t);
}
Tween Tweens::LocalMove(Core::Transform& t, Core::Vec3 end, float duration) {
    return OnTransform(
        To([&t] { return t.LocalPosition(); }, [&t](Core::Vec3 v) { t.SetLocalPosition(v); }, end, duration), t);
}
Tween Tweens::LocalMoveX(Core::Transform& t, float end, float duration) {
    return OnTransform(To([&t] { return t.LocalPosition().x; },
                          [&t](float v) {
                              Core::Vec3 p = t.LocalPosition();
                              p.x = v;
                              t.SetLocalPosition(p);
                          },
                          end, duration),
                       t);
}
Tween Tweens::LocalMoveY(Core::Transform& t, float end, float duration) {
    return OnTransform(To([&t] { return t.LocalPosition().y; },
                          [&t](float v) {
                              Core::Vec3 p = t.LocalPosition();
                              p.y = v;
                              t.SetLocalPosition(p);
                          },
                          end, duration),
                       t);
}
Tween Tweens::Scale(Core::Transform& t, Core::Vec3 end, float duration) {
    return OnTransform(To([&t] { return t.LocalScale(); }, [&t](Core::Vec3 v) { t.SetLocalScale(v); }, end, duration),
                       t);
}
// Each axis still starts from its own value: a scale of (1, 2, 1) sent to 3 is not uniform until
// the end.
Tween Tweens::Scale(Core::Transform& t, float end, float duration) {
    return Scale(t, Core::Vec3{end, end, end}, duration);
}
// Re-reads the vector like MoveX, so ScaleX and ScaleY can overlap; Scale writes all three axes
// and would overwrite both.
Tween Tweens::ScaleX(Core::Transform& t, float end, float duration) {
    return OnTransform(To([&t] { return t.LocalScale().x; },
                          [&t](float v) {
                              Core::Vec3 s = t.LocalScale();
                              s.x = v;
                              t.SetLocalScale(s);
                          },
                          end, duration),
                       t);
}
Tween Tweens::ScaleY(Core::Transform& t, float end, float duration) {
    return OnTransform(To([&t] { return t.LocalScale().y; },
                          [&t](float v) {
                              Core::Vec3 s = t.LocalScale();
                              s.y = v;
                              t.SetLocalScale(s);
                          },
                          end, duration),
                       t);
}
// The angle is tweened as a plain number, so a start of 350 and an end of 10 turn back through 340
// degrees, not forward by 20.
Tween Tweens::RotateZ(Core::Transform& t, float endDegrees, float duration) {
    return OnTransform(
        To([&t] { return t.LocalRotationZ(); }, [&t](float v) { t.SetLocalRotationZ(v); }, endDegrees, duration), t);
}

Tween Tweens::Jump(Core::Transform& t, Core::Vec3 end, float height, int count, float duration) {
    // The position and the progress of the way (0 to 1) travel together as four values, so the
    // setter knows how far into its hops the tween stands whatever the ease.
    TweenManager& m = TweenManager::Current();
    const uint32_t slot = m.Make(TweenKind::Value);
    TweenCore& c = m.At(slot);
    c.components = 4;
    c.duration = duration > 0 ? duration : 0;
    // Replaces the OutQuad default, under which the hops would take unequal times.
    c.ease = Ease::Linear;
    c.end[0] = end.x;
    c.end[1] = end.y;
    c.end[2] = end.z;
    // Progress starts at 0, so it still ends at 1 when SetRelative adds the start to the end
    // values.
    c.end[3] = 1;
    c.get = [&t](float* o) {
        const Core::Vec3 p = t.Position();
        o[0] = p.x;
        o[1] = p.y;
        o[2] = p.z;
        o[3] = 0;
    };
    // A count of zero or less still makes one hop.
    const float hops = static_cast<float>(std::max(count, 1));
    c.set = [&t, height, hops](const float* o) {
        // With 2 hops and height 3, progress 0.25 gives along 0.5 and f 0.5, so the lift is 3 × 4
        // × 0.25 = 3, the top of the first hop. Progress 1 gives along 2 and f 0, so no lift
        // remains.
        const float along = o[3] * hops;
        const float f = along - std::floor(along);
        // A whole number of hops stands on the line (the last one at the end).
        t.SetPosition({o[0], o[1] + height * 4 * f * (1 - f), o[2]});
    };
    return OnTransform(Tween(&m, slot), t);
}

// Works out every swing now and stores it as a signed offset in the core, drawing one random
// number per swing in either mode.
Tween Tweens::Shake(std::function<float()> get, std::function<void(float)> set, float duration, float strength,
                    int vibrato, float randomness, bool fadeOut, ShakeRandomness mode) {
    TweenManager& m = TweenManager::Current();
    Core::IRandom& random = Core::Application::Current().Random();
    const uint32_t slot = m.Make(TweenKind::Shake);
    TweenCore& c = m.At(slot);
    c.components = 1;
    c.duration = duration > 0 ? duration : 0;
    if (get) c.get = [get = std::move(get)](float* o) { o[0] = get(); };
    if (set) c.set = [set = std::move(set)](const float* o) { set(o[0]); };
    // Half a swing rounds away from zero: vibrato 10 over 0.25 seconds is 2.5, so 3 swings. A zero
    // duration or a vibrato of zero or less still leaves one.
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * c.duration)));
    c.shake.resize(static_cast<size_t>(swings));
    for (int i = 0; i < swings; ++i) {
        // Five fading swings of strength 10 with no random angle give 10, -8, 6, -4 and 2; the
        // last one is small but not zero. The casts matter, as integer division would give 0 for
        // all but the first.
        const float decay = fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        const float side = (i % 2 == 0) ? 1.0f : -1.0f;
        const float delta = random.Range(-randomness, randomness) * Core::Deg2Rad;
        // At 60 degrees Full keeps 0.5 of the swing and Harmonic 0.75. At 90 Full drops to about 0
        // and Harmonic to 0.5; beyond that Full turns negative and swaps the side, while Harmonic
        // never falls below 0.
        const float u = mode == ShakeRandomness::Harmonic ? (1.0f + std::cos(delta)) * 0.5f : std::cos(delta);
        c.shake[static_cast<size_t>(i)] = strength * decay * side * u;
    }
    return Tween(&m, slot);
}

// Writes the same angle as RotateZ, so the two compete when run together on one transform.
Tween Tweens::ShakeRotation(Core::Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut, ShakeRandomness mode) {
    return OnTransform(Shake([&t] { return t.LocalRotationZ(); }, [&t](float v) { t.SetLocalRotationZ(v); }, duration,
                             strength, vibrato, randomness, fadeOut, mode),
                       t);
}

// Matches by address and reaches only tweens of the current application's manager. The result
// counts top-level tweens, so a killed sequence counts once, whatever it holds.
int Tweens::Kill(const void* target, bool complete) {
    return TweenManager::Current().KillTarget(target, complete);
}
void Tweens::KillAll(bool complete) {
    TweenManager::Current().KillAll(complete);
}
void Tweens::CompleteAll() {
    TweenManager::Current().CompleteAll();
}

}  // namespace Engine::Tween
