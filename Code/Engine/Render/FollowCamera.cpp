#include "Engine/Render/FollowCamera.h"

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

namespace Engine::Render {

namespace {

// The share of the remaining distance covered in `dt` with damping `d`.
float Approach(float dt, float d) {
    return d <= 0 ? 1.0f : 1.0f - std::pow(0.01f, dt / d);
}

}  // namespace

void FollowCamera::SetOrthographicSize(float size) {
    orthographicSize = size;
    if (camera) camera->SetOrthographicSize(size);
}

void FollowCamera::SnapToTarget() {
    if (!camera) return;
    camera->SetOrthographicSize(orthographicSize);
    if (!follow) return;
    Core::Transform& t = camera->GetTransform();
    const Core::Vec3 target = follow->Position();
    t.SetPosition({target.x, target.y, t.Position().z});
}

void FollowCamera::Step(float seconds) {
    if (!camera) return;
    camera->SetOrthographicSize(orthographicSize);
    if (!follow) return;
    Core::Transform& t = camera->GetTransform();
    Core::Vec3 p = t.Position();
    const Core::Vec3 target = follow->Position();
    // The frame's step rarely changes, so the two powers are kept until it or the damping does.
    if (seconds != approachSeconds || damping.x != approachDamping.x || damping.y != approachDamping.y) {
        approachSeconds = seconds;
        approachDamping = damping;
        approach = {Approach(seconds, damping.x), Approach(seconds, damping.y)};
    }
    p.x += (target.x - p.x) * approach.x;
    p.y += (target.y - p.y) * approach.y;
    t.SetPosition(p);
}

void FollowCamera::OnAfterFrame() {
    Step(GetScene().App().GetTime().unscaledDeltaTime);
}

}  // namespace Engine::Render
