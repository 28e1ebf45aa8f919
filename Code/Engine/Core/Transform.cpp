#include "Engine/Core/Transform.h"

#include "Engine/Core/SceneObject.h"

namespace Engine::Core {

Transform* Transform::Parent() const {
    SceneObject* p = owner->Parent();
    return p ? &p->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalToWorld() const {
    const Transform* p = Parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocal() const {
    Matrix4x4 inv;
    LocalToWorld().Inverse(inv);
    return inv;
}

Vec3 Transform::Position() const {
    const Transform* p = Parent();
    if (!p) return localPosition;
    return p->LocalToWorld().MultiplyPoint(localPosition);
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    if (!p) {
        localPosition = world;
        return;
    }
    Matrix4x4 inv;
    if (p->LocalToWorld().Inverse(inv)) localPosition = inv.MultiplyPoint(world);
}

float Transform::RotationZ() const {
    const Transform* p = Parent();
    return p ? p->RotationZ() + localRotationZ : localRotationZ;
}

Vec3 Transform::LossyScale() const {
    const Transform* p = Parent();
    if (!p) return localScale;
    const Vec3 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

}  // namespace Engine::Core
