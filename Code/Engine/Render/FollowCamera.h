#pragma once
// Drives a camera after the frame's other work: keeps it over a followed transform, easing
// towards it with a damping per axis, and gives it the lens size (orthographic size) set here.
// Damping d means that after d seconds 1% of the distance is left (0 snaps at once); the
// camera moves on real time, so it still settles while the game is paused. The lens size is
// given to the camera at once, so whoever zooms can read the camera's new size right away.
#include <limits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine::Core {
class Transform;
}

namespace Engine::Render {

class Camera;

class FollowCamera : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("camera", camera)("follow", follow)("damping", damping)("orthographicSize", orthographicSize);
    }

    Camera* GetCamera() const { return camera; }
    void SetCamera(Camera* c) { camera = c; }
    Core::Transform* Follow() const { return follow; }
    void SetFollow(Core::Transform* t) { follow = t; }
    Core::Vec2 Damping() const { return damping; }
    void SetDamping(Core::Vec2 d) { damping = d; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);

    // Moves the camera onto its target now.
    void SnapToTarget();
    // One step of `seconds` (the frame calls it with the real delta).
    void Step(float seconds);

protected:
    void OnAfterFrame() override;

private:
    Camera* camera = nullptr;
    Core::Transform* follow = nullptr;
    Core::Vec2 damping{0.2f, 0.2f};
    // Approach() of the last step's seconds and damping (NaN at first: equal to nothing).
    float approachSeconds = std::numeric_limits<float>::quiet_NaN();
    Core::Vec2 approachDamping{};
    Core::Vec2 approach{};
    float orthographicSize = 5;
};

}  // namespace Engine::Render
