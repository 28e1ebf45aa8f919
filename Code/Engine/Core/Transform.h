#pragma once
// Position, scale and z rotation of a scene object, local to its parent.
#include "Engine/Core/Math.h"

namespace Engine::Core {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}

    SceneObject& Object() const { return *owner; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p) { localPosition = p; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; }
    float LocalRotationZ() const { return localRotationZ; }
    void SetLocalRotationZ(float degrees) { localRotationZ = degrees; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float RotationZ() const;
    Vec3 LossyScale() const;
    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(localPosition, localRotationZ, localScale); }
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }

private:
    SceneObject* owner;
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;
};

}  // namespace Engine::Core
