#pragma once
// Position, scale and z rotation of a scene object, local to its parent. The matrices to and
// from the world are kept and computed again only after this transform or one of its
// ancestors changed (a change marks the transform and its descendants; a marked transform
// has only marked descendants, so marking stops at the first one already marked).
#include "Engine/Core/Math.h"

namespace Engine::Core {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}

    SceneObject& Object() const { return *owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) {
        localPosition = p;
        Changed();
    }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) {
        localScale = s;
        Changed();
    }
    float LocalRotationZ() const { return localRotationZ; }
    void SetLocalRotationZ(float degrees) {
        localRotationZ = degrees;
        Changed();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float RotationZ() const;
    Vec3 LossyScale() const;
    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition, localRotationZ, localScale); }
    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }

private:
    friend class SceneObject;
    // This transform or an ancestor changed (or the parent did): the kept matrices are stale.
    void Changed();
    // The inverse of LocalToWorld, and whether there is one.
    bool WorldInverse(Matrix4x4& out) const;
    // The kept inverse of LocalToWorld, brought up to date, or null when there is none.
    const Matrix4x4* KeptWorldInverse() const;

    SceneObject* owner;
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;
    mutable Matrix4x4 world;
    mutable Matrix4x4 worldInverse;
    mutable bool worldStale = true;
    mutable bool inverseStale = true;
    mutable bool invertible = false;
};

}  // namespace Engine::Core
