/*
 * Turns a list of waypoints into a tween of one number, the distance travelled, and maps it back
 * to a position on each step. Play builds the tween from the stored origin when no live one
 * exists, so OnCreated records the origin before it may play. Pause and Rewind act on that same
 * tween through its handle.
 */
#include "Engine/Tween/PathTween.h"

#include <memory>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Engine::Tween {

float PathTween::LengthOf(const std::vector<Core::Vec3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Core::Vec3::Distance(points[i - 1], points[i]);
    return length;
}

Core::Vec3 PathTween::PointAt(const std::vector<Core::Vec3>& points, float distance) {
    if (points.empty()) return {};
    for (size_t i = 1; i < points.size(); ++i) {
        const float leg = Core::Vec3::Distance(points[i - 1], points[i]);
        if (distance <= leg) {
            if (leg <= 0) return points[i];
            // For points at x = 0, 3 and 7, a distance of 5 uses up the first leg and leaves 2 of
            // the second leg's 4, so f is 0.5 and x is 5.
            const float f = distance < 0 ? 0 : distance / leg;
            return points[i - 1] + (points[i] - points[i - 1]) * f;
        }
        distance -= leg;
    }
    return points.back();
}

Tween PathTween::Along(Core::Transform& t, std::vector<Core::Vec3> points, float duration) {
    const float length = LengthOf(points);
    // The tween runs the distance travelled; back and elastic eases may overshoot either end,
    // where the object waits at that end.
    auto path = std::make_shared<const std::vector<Core::Vec3>>(std::move(points));
    return Tweens::FromTo([&t, path](float d) { t.SetLocalPosition(PointAt(*path, d)); }, 0.0f, length, duration)
        .SetTarget(&t)
        .KillWith(t.Object());
}

void PathTween::OnCreated() {
    origin = GetTransform().LocalPosition();
    if (autoPlay) Play();
}

void PathTween::Play() {
    // A finished or killed tween is inactive and gets replaced; a paused one is kept and goes on.
    if (!tween.IsActive()) {
        std::vector<Core::Vec3> points;
        points.reserve(waypoints.size() + 1);
        points.push_back(origin);
        for (const auto& w : waypoints) points.push_back(origin + w);
        tween = Along(GetTransform(), std::move(points), duration).SetEase(ease).SetLoops(loops, loopType);
    }
    tween.Play();
}

void PathTween::Pause() {
    tween.Pause();
}

void PathTween::Rewind() {
    if (tween.IsActive()) {
        tween.Goto(0);
        tween.Pause();
    }
    GetTransform().SetLocalPosition(origin);
}

}  // namespace Engine::Tween
