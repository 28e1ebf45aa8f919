#pragma once
// A point that pulls particles toward itself: a particle system lists the fields that act on it
// (ParticleSystem::AddInfluence). Inside `range` world units (0: everywhere) a particle is
// accelerated toward the field's world position by `strength` units per second squared and its
// speed damped by `drag` per second, so a strong pull with some drag gathers the particles on
// the point instead of swinging them through it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine::Render {

class ParticleForceField : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("strength", strength)("range", range)("drag", drag);
    }

    float Strength() const { return strength; }
    void SetStrength(float s) { strength = s; }
    float Range() const { return range; }
    void SetRange(float r) { range = r; }
    float Drag() const { return drag; }
    void SetDrag(float d) { drag = d; }

    // Changes a particle's velocity for dt seconds at a world position.
    void Apply(Core::Vec3 fieldPosition, Core::Vec3 position, Core::Vec3& velocity, float dt) const;

private:
    float strength = 10;
    float range = 0;
    float drag = 0;
};

}  // namespace Engine::Render
