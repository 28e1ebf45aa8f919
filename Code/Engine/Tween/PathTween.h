#pragma once
// Carries its object along a path of waypoints in a given time, on game time: a dog running a
// course, a figure walking a round. The waypoints are offsets from the object's local position
// when it is created and the run moves that local position, so the copies of a template each run
// their course wherever their parent is placed. The run starts there and visits the waypoints in
// order at an even speed (each leg takes its share of the duration by its length), the ease
// shaping the whole run.
//
// Play starts the run (or goes on after Pause); Pause stops it where it stands; Rewind puts the
// object back at the start and leaves the run paused, so the next Play starts it from the
// beginning. `loops` (−1: endless) and `loopType` repeat the run like any tween; a finished run
// starts again on the next Play. The tween is made on the first Play and dies with the object.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Tween/Tween.h"

namespace Engine::Core {
class Transform;
}

namespace Engine::Tween {

class PathTween final : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("waypoints", waypoints)("duration", duration)("ease", ease)("loops", loops)("loopType", loopType)(
            "autoPlay", autoPlay);
    }

    // A tween moving t's local position through `points` (the first is where it starts) at an
    // even speed over `duration`; targeted at and linked to t like the transform shortcuts.
    static Tween Along(Core::Transform& t, std::vector<Core::Vec3> points, float duration);
    // The point `distance` along the polyline (clamped to its ends).
    static Core::Vec3 PointAt(const std::vector<Core::Vec3>& points, float distance);
    static float LengthOf(const std::vector<Core::Vec3>& points);

    void Play();
    void Pause();
    void Rewind();
    bool IsPlaying() const { return tween.IsPlaying(); }
    // Where the run starts (the object's local position at creation).
    Core::Vec3 Start() const { return origin; }
    const std::vector<Core::Vec3>& Waypoints() const { return waypoints; }
    float Duration() const { return duration; }

protected:
    void OnCreated() override;

private:
    std::vector<Core::Vec3> waypoints;
    float duration = 1;
    Ease ease = Ease::Linear;
    int loops = -1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = false;

    Core::Vec3 origin{};
    Tween tween;
};

}  // namespace Engine::Tween
