/*
 * Derives world-space values from local ones by walking up the parent chain. Setters call Changed
 * to mark the cached matrices stale down the subtree, and the const getters rebuild them on
 * demand.
 */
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

// Bringing the parent up to date first keeps the rule Changed relies on: a fresh transform has
// only fresh ancestors.
const Matrix4x4& Transform::LocalToWorld() const {
    if (worldStale) {
        const Transform* p = Parent();
        world = p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldStale = false;
    }
    return world;
}

const Matrix4x4* Transform::KeptWorldInverse() const {
    if (worldStale || inverseStale) {
        // The outcome is cached too, so a matrix without an inverse is not tried again until
        // something changes.
        invertible = LocalToWorld().Inverse(worldInverse);
        inverseStale = false;
    }
    return invertible ? &worldInverse : nullptr;
}

bool Transform::WorldInverse(Matrix4x4& out) const {
    const Matrix4x4* inverse = KeptWorldInverse();
    if (inverse) out = *inverse;
    return inverse != nullptr;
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

// Leaves the position as it was when the parent's matrix has no inverse.
void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    // Read in place: moving actors set their positions every frame.
    if (const Matrix4x4* inverse = p->KeptWorldInverse()) SetLocalPosition(inverse->MultiplyPoint(world));
}

// Sums degrees without wrapping: 350 under a parent at 20 gives 370.
float Transform::RotationZ() const {
    const Transform* p = Parent();
    return p ? p->RotationZ() + localRotationZ : localRotationZ;
}

// Multiplies scales axis by axis, leaving rotation out of account.
Vec3 Transform::LossyScale() const {
    const Transform* p = Parent();
    if (!p) return localScale;
    const Vec3 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

}  // namespace Engine::Core
