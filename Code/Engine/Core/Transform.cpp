#include "Engine/Core/Transform.h"

#include "Engine/Core/SceneObject.h"

namespace Engine::Core {

Transform* Transform::Parent() const {
    SceneObject* p = owner->Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::Changed() {
    if (worldStale) return;  // its descendants are marked already
    worldStale = true;
    inverseStale = true;
    for (const auto& child : owner->Children()) child->GetTransform().Changed();
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (worldStale) {
        const Transform* p = Parent();
        world = p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldStale = false;
    }
    return world;
}

bool Transform::WorldInverse(Matrix4x4& out) const {
    if (worldStale || inverseStale) {
        invertible = LocalToWorld().Inverse(worldInverse);
        inverseStale = false;
    }
    if (invertible) out = worldInverse;
    return invertible;
}

Matrix4x4 Transform::WorldToLocal() const {
    Matrix4x4 inv;
    WorldInverse(inv);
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
        SetLocalPosition(world);
        return;
    }
    Matrix4x4 inv;
    if (p->WorldInverse(inv)) SetLocalPosition(inv.MultiplyPoint(world));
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
